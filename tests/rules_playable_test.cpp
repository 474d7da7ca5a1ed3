#include <gtest/gtest.h>

#include <string>

#include "rules/Playable.h"
#include "support/SavedGames.h"
#include "support/TextSet.h"

namespace tavorin {
namespace {

// A playable position in the middle of a game: 15 checkers a side, with bars and trays.
GameState playable() {
    GameState s = newGameBeforeOpeningRoll();
    // The 12 on the points, 1 on the bar and 2 off make 15.
    s.myBoard = {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 4, 2, 0, 0, 2, 0};  // 12
    s.myBar = 1;
    s.myOff = 2;
    // Likewise 10 on the points, 2 on the bar and 3 off make 15, and no occupied COM index i faces
    // an occupied player index 23 - i.
    s.comBoard = {1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 4, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0};  // 10
    s.comBar = 2;
    s.comOff = 3;
    s.diceMoves = {6, 1, 0, 0};
    return s;
}

TEST(PlayablePosition, PositionsThePlayCanReachPass) {
    GameState noComOff = newGameBeforeOpeningRoll();  // comOff and comBar without a value
    noComOff.comBar.reset();
    GameState allOnOnePoint = playable();
    allOnOnePoint.myBoard = {};
    allOnOnePoint.myBoard[22] = 15;
    allOnOnePoint.myBar = allOnOnePoint.myOff = 0;
    GameState allOnTheBar = playable();
    allOnTheBar.comBoard = {};
    allOnTheBar.comBar = 15;
    allOnTheBar.comOff = 0;
    GameState allButOneOff = playable();
    allButOneOff.comBoard = {};
    allButOneOff.comBoard[23] = 1;
    allButOneOff.comBar = 0;
    // With 14 off and one left, COM has not yet won, so the position still plays.
    allButOneOff.comOff = 14;
    GameState dice = playable();
    dice.diceMoves = {0, 6, 6, 0};
    // The start position's mirror image: each side's index 0 faces the other's index 23.
    GameState facing = playable();
    facing.comBoard = {};
    facing.comBoard[23] = 10;
    facing.myBoard[0] = 0;  // the player's index 0 is COM's index 23
    for (const GameState& s : {newGameBeforeOpeningRoll(), noComOff, playable(), allOnOnePoint,
                               allOnTheBar, allButOneOff, dice, facing}) {
        const auto error = findUnplayable(s);
        // gtest evaluates the streamed message only when the check fails, so error is dereferenced
        // only when it holds a value.
        EXPECT_FALSE(error) << "line " << error->line << ": " << error->message;
    }
}

TEST(PlayablePosition, PositionsThatTrapTheGameAreNamed) {
    const test::TextSetScope english(Language::English);  // the words of the messages
    const struct {
        const char* name;
        void (*edit)(GameState&);
        int line;
        const char* message;
    } cases[] = {
        {"negative point", [](GameState& s) { s.myBoard[5] = -1; }, 6,
         "your checkers on point 6 number -1, but a count is 0 to 15"},
        {"16 on a point", [](GameState& s) { s.comBoard[0] = 16; }, 1,
         "COM's checkers on point 24 number 16, but a count is 0 to 15"},
        {"COM's last point", [](GameState& s) { s.comBoard[23] = -2; }, 24,
         "COM's checkers on point 1 number -2"},
        {"player's last point", [](GameState& s) { s.myBoard[23] = 16; }, 24,
         "your checkers on point 24 number 16"},
        {"negative bar", [](GameState& s) { s.myBar = -1; }, 33,
         "your checkers on the bar number -1"},
        {"COM's bar", [](GameState& s) { s.comBar = 16; }, 32,
         "COM's checkers on the bar number 16"},
        {"player's tray", [](GameState& s) { s.myOff = 16; }, 35,
         "your checkers borne off number 16"},
        {"COM's tray", [](GameState& s) { s.comOff = -1; }, 34,
         "COM's checkers borne off number -1"},
        {"die 7", [](GameState& s) { s.diceMoves[0] = 7; }, 27, "the die 7 is not 0 to 6"},
        {"negative unused die", [](GameState& s) { s.diceMoves[3] = -1; }, 30,
         "the die -1 is not 0 to 6"},
        {"14 of the player's", [](GameState& s) { s.myBoard[18] = 3; }, 0,
         "The file gives you 14 checkers on the points, the bar and borne off, but each side has "
         "exactly 15"},
        {"16 of COM's", [](GameState& s) { s.comBoard[16] = 4; }, 0,
         "The file gives COM 16 checkers on the points, the bar and borne off, but each side has "
         "exactly 15"},
        {"16 of the player's", [](GameState& s) { s.myBar = 2; }, 0,
         "The file gives you 16 checkers"},
        {"both sides on a point",
         [](GameState& s) {
             s.comBoard[16] = 2;
             // COM's index 16 drops from 3 to 2 so COM still counts 15, and the freed checker
             // lands on index 20, facing the player's single checker on index 3, which is point 4.
             s.comBoard[23 - 3] = 1;  // the player's index 3 holds 1
         },
         0, "Point 4 holds checkers of both sides: yours on line 4, COM's on line 21"},
        {"both on the player's start",
         [](GameState& s) {
             s.myBoard[0] = 1;
             // The player's checker moves from index 3 to 0 and COM's to index 23, so both sides
             // keep 15 and the clash falls on point 1.
             s.myBoard[3] = 0;
             s.comBoard[16] = 2;
             s.comBoard[23] = 1;
         },
         0, "Point 1 holds checkers of both sides: yours on line 1, COM's on line 24"},
        {"COM has borne off 15",
         [](GameState& s) {
             s.comBoard = {};
             s.comBar = 0;
             s.comOff = 15;
         },
         0, "COM has borne off all 15 checkers: this game is already over"},
        {"the player has borne off 15",
         [](GameState& s) {
             s.myBoard = {};
             s.myBar = 0;
             s.myOff = 15;
         },
         0, "You have borne off all 15 checkers: this game is already over"},
        {"15 off and a full board", [](GameState& s) { s.comOff = 15; }, 0,
         "The file gives COM 27 checkers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameState s = playable();
        c.edit(s);
        const auto error = findUnplayable(s);
        // ASSERT ends the whole test here before error is dereferenced, so cases after a failing
        // one are not run.
        ASSERT_TRUE(error);
        EXPECT_EQ(error->line, c.line);
        // Only the start of the message is compared, so a case may give just its opening words, as
        // in "The file gives COM 27 checkers": 10 on the points, 2 on the bar and 15 off.
        EXPECT_EQ(error->message.substr(0, std::string(c.message).size()), c.message);
    }
}

}  // namespace
}  // namespace tavorin
