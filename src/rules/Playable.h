#pragma once
// Whether a position can be played on: a loaded file may hold anything.
#include <optional>
#include <string>

#include "core/GameState.h"

namespace tavorin {

// A position no rule could reach, with the line of the saved game that holds the field at
// fault, where a user who edited the file looks (0 when no one line holds it).
struct PositionProblem {
    int line;
    std::string message;
};

// Whether the loaded position can be played: every count on a point, a bar or a tray 0..15,
// each side's checkers on points, bar and tray exactly 15, no physical point held by both
// sides, the dice entries 0..6, and no side that has already borne off all 15. The first
// problem found, with its line (0 when no one line holds it). Every file the game writes
// passes: a save while a checker travels writes the position from before the move.
std::optional<PositionProblem> findUnplayable(const GameState& s);

}  // namespace tavorin
