#pragma once
// Two saved games, byte for byte, and the states they hold: right after New Game, and in the
// middle of a game with hand-edited negatives and fields without a value.
#include <string>

#include "core/GameState.h"

namespace tavorin {

inline GameState newGameBeforeOpeningRoll() {
    GameState s;
    for (auto* board : {&s.comBoard, &s.myBoard}) {
        (*board)[0] = 2;
        (*board)[11] = 5;
        (*board)[16] = 3;
        (*board)[18] = 5;
    }
    s.movesLeft = 2;
    s.comBar = 0;
    return s;
}

inline const std::string kNewGameFile =
    " 2  2 \r\n"  // 1
    " 0  0 \r\n"
    " 0  0 \r\n"
    " 0  0 \r\n"
    " 0  0 \r\n"
    " 0  0 \r\n"
    " 0  0 \r\n"
    " 0  0 \r\n"
    " 0  0 \r\n"
    " 0  0 \r\n"
    " 0  0 \r\n"
    " 5  5 \r\n"  // 12
    " 0  0 \r\n"
    " 0  0 \r\n"
    " 0  0 \r\n"
    " 0  0 \r\n"
    " 3  3 \r\n"  // 17
    " 0  0 \r\n"
    " 5  5 \r\n"  // 19
    " 0  0 \r\n"
    " 0  0 \r\n"
    " 0  0 \r\n"
    " 0  0 \r\n"
    " 0  0 \r\n"  // 24
    " 0 \r\n"     // 25 rollTicks
    " 0 \r\n"     // 26 turnState
    " 0 \r\n"     // 27 diceMoves[0]
    " 0 \r\n"
    " 0 \r\n"
    " 0 \r\n"   // 30 diceMoves[3]
    " 2 \r\n"   // 31 movesLeft
    " 0 \r\n"   // 32 comBar
    " 0 \r\n"   // 33 myBar
    "\r\n"      // 34 comOff: no value
    " 0 \r\n"   // 35 myOff
    "\r\n"      // 36 comCanBearOff: no value
    "\r\n"      // 37 myCanBearOff: no value
    "\r\n"      // 38 comBestFrom: no value
    "\r\n"      // 39 comScore: no value
    "\r\n"      // 40 comBestDie: no value
    " 0 \r\n"   // 41 comBestScore
    " 0 \r\n"   // 42 comEntryState
    " 0 \r\n";  // 43 comBearOffDone

// Mid-game, with hand-edited negatives and the extremes of the range in the unused dice entries.
inline GameState midGame() {
    GameState s;
    s.comBoard = {1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 3, 0, 3, 0, 2, 0, 0, -1};
    s.myBoard = {0, 0, 0, 1, 0, -12, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 4, 2, 0, 0, 2, 1};
    s.rollTicks = 3;
    s.turnState = ComTurn;
    s.die1 = 5;
    s.die2 = 2;
    s.diceMoves = {5, 2, -32768, 32767};
    s.movesLeft = 1;
    s.comBar = 1;
    s.myBar = 1;
    s.comOff = 0;
    s.myOff = 1;
    s.comCanBearOff = 0;
    s.comExcess = 1;
    s.comBestFrom = 11;
    s.comScore = -3;
    s.comBestScore = 7;
    s.comEntryState = 6;
    s.comBearOffDone = 1;
    s.bgmFile = "bgm2.mp3";
    return s;
}

inline const std::string kMidGameFile =
    " 1  0 \r\n"
    " 0  0 \r\n"
    " 0  0 \r\n"
    " 0  1 \r\n"
    " 0  0 \r\n"
    " 2 -12 \r\n"  // 6
    " 0  0 \r\n"
    " 0  0 \r\n"
    " 0  0 \r\n"
    " 0  0 \r\n"
    " 0  0 \r\n"
    " 4  3 \r\n"  // 12
    " 0  0 \r\n"
    " 0  0 \r\n"
    " 0  0 \r\n"
    " 0  0 \r\n"
    " 3  0 \r\n"  // 17
    " 0  0 \r\n"
    " 3  4 \r\n"
    " 0  2 \r\n"
    " 2  0 \r\n"
    " 0  0 \r\n"
    " 0  2 \r\n"
    "-1  1 \r\n"  // 24
    " 3 \r\n"     // 25 rollTicks
    " 1 \r\n"     // 26 turnState
    " 5 \r\n"     // 27
    " 2 \r\n"
    "-32768 \r\n"
    " 32767 \r\n"  // 30
    " 1 \r\n"      // 31 movesLeft
    " 1 \r\n"      // 32 comBar
    " 1 \r\n"      // 33 myBar
    " 0 \r\n"      // 34 comOff: 0, not no value
    " 1 \r\n"      // 35 myOff
    " 0 \r\n"      // 36 comCanBearOff
    "\r\n"         // 37 myCanBearOff: no value
    " 11 \r\n"     // 38 comBestFrom
    "-3 \r\n"      // 39 comScore
    "\r\n"         // 40 comBestDie: no value
    " 7 \r\n"      // 41
    " 6 \r\n"
    " 1 \r\n";  // 43

// Every field set, Opt16 ones included, and none equal to the fixtures: a load must overwrite
// each saved field and leave the others alone.
inline GameState scratch() {
    GameState s;
    s.comBoard.fill(9);
    s.myBoard.fill(9);
    s.rollTicks = s.turnState = s.myBar = s.myOff = 9;
    s.comBestScore = s.comEntryState = s.comBearOffDone = 9;
    s.diceMoves.fill(9);
    for (Opt16* f : {&s.die1, &s.die2, &s.movesLeft, &s.comBar, &s.comOff, &s.comCanBearOff,
                     &s.myCanBearOff, &s.comBestFrom, &s.comScore, &s.comBestDie}) {
        *f = 9;
    }
    s.comExcess = 9;
    s.bgmFile = "keep.mp3";
    return s;
}

}  // namespace tavorin
