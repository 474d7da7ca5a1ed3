#pragma once
// The keyboard's way over the board: a cursor on what a click can reach (the 24 points, the
// player's bar and the two dice), moved in the order the eye reads the board, and the keys
// that turn into the clicks a mouse gives there.
#include <optional>

#include "Cursor.h"
#include "Event.h"

namespace tavorin {

// Where a key that moves the cursor takes it from `s`; any other key leaves it.
Part step(Part s, Key k);

// A key pressed on the board, taken by the form's single entry: moves the cursor and gives what
// a mouse would give there (the move over the part, the click, the double-click), for the form
// to deliver.
std::optional<Event> pressKey(Cursor& c, int key);

}  // namespace tavorin
