#pragma once
// The keyboard's place on the board, kept in the window's model: the keys and the part the cursor
// stands on.
#include "Part.h"

namespace tavorin {

enum class Key {
    Left,  // along a row, wrapping at its ends
    Right,
    Up,    // to the top row (13 to 24); on the dice, the upper die
    Down,  // to the bottom row (12 to 1); on the dice, the lower die
    Home,  // the first point of the row
    End,   // the last point of the row
    Next,  // every part in reading order: 13..24, 12..1, the bar, the two dice
    Previous,
    Bar,       // jump to the player's bar
    Dice,      // jump to the dice; again, the other die
    Activate,  // a click on what the cursor is on
    Pass,      // the double-click on the dice: hands the turn over
    // The review keys: they only tell, through the screen reader, and answer in every phase.
    Repeat,     // the last message again
    ComTurn,    // the whole of COM's last turn
    DiceState,  // the dice, the moves left and the die the next move plays
    Position,   // both sides' checkers, bars, trays and pip counts
    Help,       // the board's keys
};

constexpr bool isReviewKey(int key) {
    return key >= static_cast<int>(Key::Repeat) && key <= static_cast<int>(Key::Help);
}

// Where the cursor stands; `used` from the first key on, so a mouse player sees no ring.
struct Cursor {
    Part at;  // a clickable part
    bool used = false;
};

}  // namespace tavorin
