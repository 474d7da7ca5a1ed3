// The window's dice are fair: every face as likely, each roll independent of the one before,
// and a seed taken anew from the clock for every frame of a roll gives unrelated dice.
// Each chi-square limit is the one a fair source exceeds once in a million runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "ui/RealDice.h"

namespace tavorin {
namespace {

constexpr double kLimitFaces = 35.888;  // 5 degrees of freedom: six faces
constexpr double kLimitPairs = 89.947;  // 35 degrees of freedom: 36 pairs of faces

// A face as the game reads a value: the whole part of r * 6 + 1.
int face(double r) {
    return std::clamp(static_cast<int>(r * 6 + 1), 1, 6);
}

double chiSquare(const std::vector<int>& counts) {
    double total = 0;
    for (int c : counts)
        total += c;
    const double expected = total / static_cast<double>(counts.size());
    double sum = 0;
    for (int c : counts)
        sum += (c - expected) * (c - expected) / expected;
    return sum;
}

// The faces of `rolls` rolls, and unless told otherwise the pairs each two rolls in turn make,
// against fair dice.
void expectFair(int rolls, const std::function<int()>& roll, bool pairsToo = true) {
    std::vector<int> faces(6), pairs(36);
    int previous = 0;
    for (int i = 0; i < rolls; ++i) {
        const int f = roll();
        ASSERT_TRUE(f >= 1 && f <= 6);
        ++faces[static_cast<size_t>(f - 1)];
        if (i % 2 == 1) ++pairs[static_cast<size_t>((previous - 1) * 6 + f - 1)];
        previous = f;
    }
    EXPECT_LT(chiSquare(faces), kLimitFaces) << "faces 1..6: " << ::testing::PrintToString(faces);
    if (pairsToo) {
        EXPECT_LT(chiSquare(pairs), kLimitPairs) << "pairs: " << ::testing::PrintToString(pairs);
    }
}

TEST(RealDice, ValuesLieInZeroToOneAndTheFacesAndPairsAreFair) {
    RealDice dice;
    dice.seed(20160310);
    expectFair(72'000, [&] {
        const double r = dice.random();
        EXPECT_TRUE(r >= 0 && r < 1) << r;
        return face(r);
    });
}

// The game seeds before every frame of a roll, frames 50 ms apart and rolls a moment apart:
// readings of the clock that differ in their low bits only must give unrelated dice.
TEST(RealDice, SeedsFromNearbyClockReadingsGiveFairDice) {
    const uint64_t start = 1'781'000'000'000'000'000;  // nanoseconds since 1970, in 2026
    for (uint64_t step : {1ull, 1'000ull, 50'000'000ull}) {
        SCOPED_TRACE(step);
        uint64_t reading = start;
        RealDice dice;
        expectFair(7'200, [&] {
            dice.seed(reading += step);
            return face(dice.random());
        });
    }
}

// The same from the real clock: the frames of a run, and two runs started moments apart. The
// seeds differ from run to run here, so the faces alone are tested: one limit, one chance in a
// million of a false alarm.
TEST(RealDice, TheClockSeedsEveryFrameAfresh) {
    const auto nextReading = [] {
        const uint64_t now = RealDice::clockNow();
        while (RealDice::clockNow() == now) {
        }
    };
    RealDice dice;
    expectFair(
        3'600,
        [&] {
            nextReading();
            dice.seedFromClock();
            return face(dice.random());
        },
        false);

    RealDice first, second;
    first.seedFromClock();
    nextReading();
    second.seedFromClock();
    std::array<int, 20> a{}, b{};
    for (size_t i = 0; i < a.size(); ++i) {
        a[i] = face(first.random());
        b[i] = face(second.random());
    }
    EXPECT_NE(a, b);  // equal by chance once in 6^20
}

}  // namespace
}  // namespace tavorin
