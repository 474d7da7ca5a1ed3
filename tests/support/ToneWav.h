/*
 * Writes a 16-bit mono PCM WAV of a 440 Hz sine tone built one segment at a time. Each segment
 * adds seconds times rate samples scaled by its amplitude, and then the header and the samples are
 * written little-endian.
 */
#pragma once
// Test sound files: a 440 Hz tone in stretches of given loudness, as 16-bit mono WAV.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vector>

namespace tavorin::test {

// One stretch of the tone; amplitude 0 is silence.
struct Segment {
    double seconds;
    int amplitude;
};

// Writes the low `bytes` bytes of value, least significant first, as RIFF requires.
inline void putLe(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

inline void writeWav(const std::filesystem::path& path, int rate,
                     const std::vector<Segment>& segments) {
    std::vector<int16_t> samples;
    for (const Segment& seg : segments) {
        // The count truncates: at rate 8000, 0.25 s gives 2000 samples. The phase restarts at zero
        // in each segment.
        const auto count = static_cast<size_t>(seg.seconds * rate);
        for (size_t i = 0; i < count; ++i) {
            const double phase = 2 * std::numbers::pi * 440.0 * static_cast<double>(i) / rate;
            samples.push_back(static_cast<int16_t>(seg.amplitude * std::sin(phase)));
        }
    }
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size counts everything after this field: 4 bytes for WAVE, 24 for the fmt chunk, 8
    // for the data header, then the data.
    putLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLe(out, 16, 4);
    putLe(out, 1, 2);  // PCM
    putLe(out, 1, 2);  // mono
    putLe(out, static_cast<uint32_t>(rate), 4);
    // The byte rate and block align assume 2 bytes per frame, one 16-bit channel.
    putLe(out, static_cast<uint32_t>(rate * 2), 4);
    putLe(out, 2, 2);
    putLe(out, 16, 2);
    out.write("data", 4);
    putLe(out, dataBytes, 4);
    for (int16_t s : samples) {
        // The uint16_t cast keeps the two's-complement bits of negative samples.
        putLe(out, static_cast<uint16_t>(s), 2);
    }
}

}  // namespace tavorin::test
