#pragma once
// The board in words and places, read from what the window shows: every part a player may ask
// about, what it holds and where it lies. The focus ring and assistive technology use it.
#include <string>
#include <vector>

#include "Model.h"

namespace tavorin {

// In reading order: the points 13..24, then 12..1, the player's bar and COM's, the two trays,
// the two dice and the three labels.
const std::vector<Part>& boardParts();
// A part's place in boardParts, or -1.
int partIndex(Part p);

// Its name: for a label its text, for the rest what it shows ("Point 6: 5 COM checkers").
std::string partName(const MainModel& m, Part p);
// The board's own name: at the title, what to do next.
std::string boardName(const MainModel& m);
// What Enter does on the part the cursor is on, as its description: where a move from a point
// lands or that the landing is blocked, where an entry from the bar lands or that it is
// blocked, whether a die exchanges the dice. Quiet ("") where the window shows no landing.
std::string focusHint(const MainModel& m);
// Where it lies in the client area; for the cursor's parts, the place of the focus ring.
Rect partRect(const MainModel& m, Part p);

}  // namespace tavorin
