#pragma once
// The window's dice: values from a 64-bit Mersenne twister, seeded anew from the clock before
// every frame of a roll.
#include <cstdint>
#include <random>

namespace tavorin {

class RealDice {
public:
    // A value uniform in [0, 1), from the generator's top 53 bits.
    double random();
    // Seeds from a reading of the clock in its own ticks. Every bit of the reading counts, so
    // readings moments apart (the frames of one roll) give unrelated dice.
    void seed(uint64_t clockTicks);
    void seedFromClock() { seed(clockNow()); }
    // The high-resolution clock's reading, in its own ticks (nanoseconds on Linux).
    static uint64_t clockNow();

private:
    std::mt19937_64 rng_;
};

}  // namespace tavorin
