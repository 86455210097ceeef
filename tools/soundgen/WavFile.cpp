/*
 * Writes the header and then the samples in one forward pass, since the sample count gives both
 * size fields beforehand.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace soundgen {

namespace {

// Sends the low byte first, as RIFF needs, whatever the host's byte order: 0x1234 in 2 bytes goes
// out as 34 12.
void Put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>(value >> (8 * i) & 0xFF));
}

}  // namespace

bool WriteWav(const std::filesystem::path& file, const std::vector<float>& samples,
              int sampleRate) {
    std::ofstream out(file, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // 36 is the header after this field: 4 for WAVE, 24 for the format chunk, 8 for the data
    // chunk's head.
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);  // format chunk size
    Put(out, 1, 2);   // PCM
    Put(out, 1, 2);   // mono
    Put(out, static_cast<std::uint32_t>(sampleRate), 4);
    Put(out, static_cast<std::uint32_t>(sampleRate) * 2, 4);  // bytes per second
    Put(out, 2, 2);                                           // bytes per frame
    Put(out, 16, 2);                                          // bits per sample
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (float s : samples) {
        // Unclamped, 1.5 would overflow 16 bits.
        const long value = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)) & 0xFFFF, 2);
    }
    // A failed open stays set in the stream, so it shows here.
    return static_cast<bool>(out);
}

}  // namespace soundgen
