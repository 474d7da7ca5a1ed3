/*
 * Checks a loaded GameState in a fixed order and returns the first failure: every field count in
 * 0..15, then each dice entry in 0..6, then each side's total of 15, then points held by both
 * sides, then a finished game. Messages are filled from texts() with fillText.
 */
#include "Playable.h"

#include <array>

#include "core/Texts.h"

namespace tavorin {
namespace {

constexpr int kBoardLineCount = 24;

// The lines of the fields checked for a playable position.
constexpr int kFirstDiceLine = 27;
constexpr int kComBarLine = 32;
constexpr int kMyBarLine = 33;
constexpr int kComOffLine = 34;
constexpr int kMyOffLine = 35;

std::optional<PositionProblem> badCount(int line, std::string_view what, int count) {
    // Both ends are inclusive: 15 passes, while 16 or -1 fails. The message names the field and
    // its count.
    if (count >= 0 && count <= 15) return std::nullopt;
    return PositionProblem{line,
                           fillText(texts().badCount, {std::string(what), std::to_string(count)})};
}

std::string onPoint(std::string_view pattern, int shown) {
    return fillText(pattern, {std::to_string(shown)});
}

std::optional<PositionProblem> firstBadCount(const GameState& s) {
    // Line i + 1 holds COM's index i, then the player's index i.
    for (int i = 0; i < kBoardLineCount; ++i) {
        if (auto e = badCount(i + 1, onPoint(texts().comsOnPoint, shownFromCom(i)), s.comBoard[i]))
            return e;
        if (auto e =
                badCount(i + 1, onPoint(texts().yoursOnPoint, shownFromPlayer(i)), s.myBoard[i]))
            return e;
    }
    // The bar and tray fields, each paired with the fixed line of the saved game that holds it.
    const struct {
        int line;
        std::string_view what;
        int count;
    } others[] = {{kComBarLine, texts().comsOnBar, s.comBar},
                  {kMyBarLine, texts().yoursOnBar, s.myBar},
                  {kComOffLine, texts().comsOff, s.comOff},
                  {kMyOffLine, texts().yoursOff, s.myOff}};
    for (const auto& o : others) {
        if (auto e = badCount(o.line, o.what, o.count)) return e;
    }
    return std::nullopt;
}

// Reached only after every count passed 0..15, so the sum is at most 26 × 15 = 390.
int sideTotal(const std::array<int16_t, 24>& board, int bar, int off) {
    int n = bar + off;
    for (int v : board)
        n += v;
    return n;
}

}  // namespace

std::optional<PositionProblem> findUnplayable(const GameState& s) {
    if (auto e = firstBadCount(s)) return e;
    for (int k = 0; k < 4; ++k) {
        if (s.diceMoves[k] < 0 || s.diceMoves[k] > 6)
            return PositionProblem{kFirstDiceLine + k,
                                   fillText(texts().badDie, {std::to_string(s.diceMoves[k])})};
    }
    const int mine = sideTotal(s.myBoard, s.myBar, s.myOff);
    if (mine != 15) return PositionProblem{0, fillText(texts().yourTotal, {std::to_string(mine)})};
    const int coms = sideTotal(s.comBoard, s.comBar, s.comOff);
    if (coms != 15) return PositionProblem{0, fillText(texts().comTotal, {std::to_string(coms)})};
    for (int j = 0; j < kBoardLineCount; ++j) {
        // mirror(j) gives COM's index for the same physical point. The message names the point as
        // shown, then j + 1 (the line of the player's count) and mirror(j) + 1 (the line of COM's
        // count).
        if (s.myBoard[j] > 0 && s.comBoard[mirror(j)] > 0)
            return PositionProblem{
                0, fillText(texts().bothSides,
                            {std::to_string(shownFromPlayer(j)), std::to_string(j + 1),
                             std::to_string(mirror(j) + 1)})};
    }
    // Checked last, so a finished game is reported only for an otherwise consistent position.
    if (s.myOff == 15) return PositionProblem{0, std::string(texts().youWon)};
    if (s.comOff == 15) return PositionProblem{0, std::string(texts().comWon)};
    return std::nullopt;
}

}  // namespace tavorin
