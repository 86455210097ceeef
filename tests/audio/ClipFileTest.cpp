/*
 * Writes small WAV and Ogg files byte by byte and checks the length that ReadClipLength works out
 * from them. LittleEndian() lays out the numbers, Wav() and OggPage() assemble the containers, and
 * a table of ClipCase feeds one parameterised test. A case without a length must fail with a
 * reason that names the file.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "../platform/TempFolder.h"
#include "engine/audio/detail/ClipFile.h"

namespace {

// Puts the lowest byte first: 22050 is 0x5622, so in four bytes it becomes 22 56 00 00.
std::string LittleEndian(std::uint64_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
}

// Describes mono 16-bit PCM. The 36 counts what follows the RIFF size besides the samples: 4 for
// WAVE, 24 for the format chunk and 8 for the data chunk's header. Giving fewer dataBytes than
// declaredBytes makes a file that was cut short.
std::string Wav(std::uint32_t sampleRate, std::uint32_t dataBytes, std::uint32_t declaredBytes) {
    return "RIFF" + LittleEndian(36 + declaredBytes, 4) + "WAVE" + "fmt " + LittleEndian(16, 4) +
           LittleEndian(1, 2) + LittleEndian(1, 2) + LittleEndian(sampleRate, 4) +
           LittleEndian(sampleRate * 2, 4) + LittleEndian(2, 2) + LittleEndian(16, 2) + "data" +
           LittleEndian(declaredBytes, 4) + std::string(dataBytes, '\0');
}

// The packet's size goes into a single segment byte, so it must stay below 255. The checksum is
// left at 0 and not computed.
std::string OggPage(int type, std::uint64_t granule, const std::string& packet) {
    return "OggS" + std::string(1, '\0') + std::string(1, static_cast<char>(type)) +
           LittleEndian(granule, 8) + LittleEndian(7, 4) + LittleEndian(0, 4) + LittleEndian(0, 4) +
           std::string(1, '\1') + std::string(1, static_cast<char>(packet.size())) + packet;
}

// The identification packet of a mono 22050 Hz stream, then a last page at 2.5 s of samples.
std::string Ogg() {
    const std::string id = "\x01vorbis" + LittleEndian(0, 4) + "\x01" + LittleEndian(22050, 4) +
                           std::string(12, '\0') + "\xb8\x01";
    // The length is the last page's position over the rate, 55125 / 22050 = 2.5 s; stopping at the
    // middle page would give about 1.36 s.
    return OggPage(2, 0, id) + OggPage(0, 30000, "audio") + OggPage(4, 55125, "audio");
}

struct ClipCase {
    const char* name;
    std::string bytes;
    std::optional<double> length;
    const char* problem;  // part of the reason when there is no length
};

// GoogleTest prints a parameter through this, so a report shows the case's name and not its raw
// bytes.
void PrintTo(const ClipCase& c, std::ostream* os) {
    *os << c.name;
}

class ClipFiles : public testing::TestWithParam<ClipCase> {};

TEST_P(ClipFiles, LengthComesFromTheHeaders) {
    TempFolder folder;
    // The name has no extension, so the kind of file has to be told from its contents.
    const auto file = folder / "clip";
    std::ofstream(file, std::ios::binary) << GetParam().bytes;
    std::string problem;
    auto length = engine::ReadClipLength(file, problem);
    if (GetParam().length) {
        ASSERT_TRUE(length.has_value()) << problem;
        EXPECT_DOUBLE_EQ(*length, *GetParam().length);
    } else {
        EXPECT_FALSE(length.has_value());
        EXPECT_NE(problem.find(file.string()), std::string::npos) << problem;
        EXPECT_NE(problem.find(GetParam().problem), std::string::npos) << problem;
    }
}

// At 8000 samples of 2 bytes a second, 16000 bytes last 1 s. The file cut short declares as many
// but holds 8000, and the bytes present decide: 0.5 s. The names become part of the test names, so
// they keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ClipFiles,
    testing::Values(ClipCase{"wav", Wav(8000, 16000, 16000), 1.0, ""},
                    ClipCase{"wav_cut_short", Wav(8000, 8000, 16000), 0.5, ""},
                    ClipCase{"ogg", Ogg(), 2.5, ""},
                    ClipCase{"wav_without_format",
                             "RIFF" + LittleEndian(12, 4) + "WAVEdata" + LittleEndian(0, 4),
                             std::nullopt, "no sound format"},
                    ClipCase{"ogg_of_another_codec", OggPage(2, 0, std::string(30, 'x')),
                             std::nullopt, "not an Ogg Vorbis"},
                    ClipCase{"text", "hello, world", std::nullopt, "neither"},
                    ClipCase{"empty", "", std::nullopt, "neither"}),
    [](const testing::TestParamInfo<ClipCase>& info) { return std::string(info.param.name); });

TEST(ClipFiles, AMissingFileIsNamed) {
    std::string problem;
    EXPECT_FALSE(engine::ReadClipLength("no/such/clip.wav", problem).has_value());
    EXPECT_NE(problem.find("no/such/clip.wav"), std::string::npos);
}

}  // namespace
