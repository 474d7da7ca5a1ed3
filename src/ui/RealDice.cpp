/*
 * Turns the 64-bit Mersenne twister's output into dice values, and reseeds it from the
 * high-resolution clock's reading.
 */
#include "RealDice.h"

#include <chrono>

namespace tavorin {

double RealDice::random() {
    return static_cast<double>(rng_() >> 11) * 0x1.0p-53;
}

void RealDice::seed(uint64_t clockTicks) {
    // std::seed_seq keeps only 32 bits of each value, so the clock reading goes in as its low half
    // and its high half.
    std::seed_seq seq{static_cast<uint32_t>(clockTicks), static_cast<uint32_t>(clockTicks >> 32)};
    rng_.seed(seq);
}

uint64_t RealDice::clockNow() {
    return static_cast<uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace tavorin
