/*
 * Works out how long a sound lasts from its container's header fields, without decoding any audio.
 * ReadClipLength loads the whole file, chooses the WAV or Ogg reader by the first four bytes, and
 * puts the file's path in front of whatever reason a reader gives for failing. Both readers check
 * bounds against the bytes actually loaded.
 */
#include "engine/audio/detail/ClipFile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {

namespace {

// Starts at the highest byte and shifts down: 44 AC 00 00 in hex becomes 44100. The caller makes
// sure that the bytes exist.
std::uint64_t LittleEndian(const unsigned char* p, int bytes) {
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | p[i];
    return value;
}

std::optional<double> WavLength(const std::vector<unsigned char>& data, std::string& problem) {
    if (data.size() < 12 || std::memcmp(data.data() + 8, "WAVE", 4) != 0) {
        problem = "not a WAVE file";
        return std::nullopt;
    }
    // Stays zero until a usable format chunk is met, so sound data that comes before its format is
    // reported as a problem.
    std::uint64_t byteRate = 0;
    for (std::size_t at = 12; at + 8 <= data.size();) {
        const unsigned char* chunk = data.data() + at;
        const std::uint64_t size = LittleEndian(chunk + 4, 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16 && at + 8 + 16 <= data.size()) {
            byteRate = LittleEndian(chunk + 8 + 8, 4);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (byteRate == 0)
                break;
            // A writer that was cut off leaves a size past the end: count what is there.
            const std::uint64_t present = std::min<std::uint64_t>(size, data.size() - at - 8);
            // For example, 176400 bytes at 88200 bytes per second last 2 seconds.
            return static_cast<double>(present) / static_cast<double>(byteRate);
        }
        // Chunks are padded to an even length, so a size of 5 advances by 8 + 5 + 1 = 14 bytes.
        // Skipping by size also passes over chunks of other kinds.
        at += 8 + size + (size & 1);
    }
    problem = "no sound format or sound data in the WAVE file";
    return std::nullopt;
}

// Ogg Vorbis: the sample rate is in the first packet; the last page's granule position is the
// number of samples.
std::optional<double> OggLength(const std::vector<unsigned char>& data, std::string& problem) {
    constexpr std::size_t PAGE_HEADER = 27;
    if (data.size() < PAGE_HEADER + 1) {
        problem = "truncated Ogg file";
        return std::nullopt;
    }
    // Byte 26 holds the number of entries in the segment table, which lies between the fixed
    // header and the first packet.
    const std::size_t packet = PAGE_HEADER + data[26];
    // The 16 bytes cover the packet type, the "vorbis" mark, and the sample rate at offset 12.
    if (data.size() < packet + 16 || data[packet] != 1 ||
        std::memcmp(data.data() + packet + 1, "vorbis", 6) != 0) {
        problem = "not an Ogg Vorbis file";
        return std::nullopt;
    }
    const std::uint64_t rate = LittleEndian(data.data() + packet + 12, 4);
    // Searches backwards for the last page. The first position tried is 27 bytes before the end,
    // so the granule position at offset 6 always lies within the data.
    for (std::size_t at = data.size() - PAGE_HEADER + 1; at-- > 0;) {
        if (std::memcmp(data.data() + at, "OggS", 4) == 0) {
            const std::uint64_t samples = LittleEndian(data.data() + at + 6, 8);
            if (rate == 0)
                break;
            return static_cast<double>(samples) / static_cast<double>(rate);
        }
    }
    problem = "no sample rate or length in the Ogg file";
    return std::nullopt;
}

}  // namespace

std::optional<double> ReadClipLength(const std::filesystem::path& file, std::string& problem) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        problem = "cannot open " + file.string();
        return std::nullopt;
    }
    // Read in one go: the game reads every clip's length as its scene loads.
    std::vector<unsigned char> data(
        static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)));
    // The file was opened at its end to learn its size, so reading must go back to the start.
    in.seekg(0);
    in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
    // A short read leaves unfilled bytes at the tail, which must not be taken for content.
    data.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    std::optional<double> length;
    if (data.size() >= 4 && std::memcmp(data.data(), "RIFF", 4) == 0) {
        length = WavLength(data, problem);
    } else if (data.size() >= 4 && std::memcmp(data.data(), "OggS", 4) == 0) {
        length = OggLength(data, problem);
    } else {
        problem = "neither a WAVE nor an Ogg file";
    }
    if (!length)
        problem = file.string() + ": " + problem;
    return length;
}

}  // namespace engine
