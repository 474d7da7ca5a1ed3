#pragma once
// The tests' way into the form: a position to set a scene with, the window's model to mark
// before an action, and the private procedures played alone (the redraw, COM's move choice,
// the travelling checker).
#include <array>
#include <cstdint>
#include <optional>

#include "Boards.h"
#include "game/MainForm.h"

namespace tavorin::test {

// A side's checkers on its points, written as for points(): "0:2 11:5".
struct Board {
    std::array<int16_t, 24> counts{};
    Board() = default;
    Board(const char* text) : counts(points(text)) {}       // NOLINT: a board is written as text
    Board(std::string_view text) : counts(points(text)) {}  // NOLINT
    Board(const std::array<int16_t, 24>& c) : counts(c) {}  // NOLINT
};

// A position of a game under way. What a side has not on its points or its bar is off, unless
// the off count is given. No roll runs unless one is named.
struct Position {
    Board mine{}, coms{};  // each side in its own numbering
    int myBar = 0, comBar = 0;
    std::optional<int> myOff{}, comOff{};
    std::array<int16_t, 4> dice{};     // diceMoves: [0] plays next
    int moves = 2;                     // movesLeft
    int16_t turn = PlayerTurn;         // turnState
    std::optional<TimerId> rolling{};  // Timer1, Timer2 or Timer3 keeps running

    // The position the game holds now, with the roll that runs, to change a part of it.
    static Position of(const MainForm& f) {
        const GameState& s = f.state();
        Position p{s.myBoard, s.comBoard,  s.myBar,     s.comBar,    s.myOff,
                   s.comOff,  s.diceMoves, s.movesLeft, s.turnState, std::nullopt};
        for (TimerId t : {TimerId::Timer1, TimerId::Timer2, TimerId::Timer3})
            if (f.model().timer(t).enabled()) p.rolling = t;
        return p;
    }
};

struct FormProbe {
    // Writes the position into the record and sets the turn timers; the board is redrawn only
    // by refreshBoard, so a test can also look at a stale board.
    static void setPosition(MainForm& f, const Position& p) {
        GameState& s = f.st;
        s.myBoard = p.mine.counts;
        s.comBoard = p.coms.counts;
        s.myBar = static_cast<int16_t>(p.myBar);
        s.comBar = static_cast<int16_t>(p.comBar);
        s.myOff = static_cast<int16_t>(p.myOff.value_or(15 - total(s.myBoard) - p.myBar));
        s.comOff = static_cast<int16_t>(p.comOff.value_or(15 - total(s.comBoard) - p.comBar));
        s.diceMoves = p.dice;
        s.movesLeft = static_cast<int16_t>(p.moves);
        s.turnState = p.turn;
        for (TimerId t : {TimerId::Timer1, TimerId::Timer2, TimerId::Timer3})
            f.ui.timer(t).setEnabled(p.rolling == t);
    }
    // The window's controls, for a test to mark (a label's text, an outline) before it acts.
    static MainModel& window(MainForm& f) { return f.ui; }

    static void refreshBoard(MainForm& f) { f.refreshBoard(); }
    static void comMove(MainForm& f, int mode) { f.comMove(mode); }
    static void animateMove(MainForm& f, int from, int to) { f.animateMove(from, to); }
};

// Changes a part of the position the game holds now.
template <class Change>
void changePosition(MainForm& f, Change change) {
    Position p = Position::of(f);
    change(p);
    FormProbe::setPosition(f, p);
}

}  // namespace tavorin::test
