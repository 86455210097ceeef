// The game's sounds, as the build makes them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "../platform/TempFolder.h"
#include "engine/audio/Audio.h"
#include "game/shared/GameEnums.h"

namespace {

// Binary mode keeps the bytes as they are on disk, so two files can be compared byte for byte. A
// file that cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GameSounds, EveryEffectAndTrackHasItsOwnClip) {
    std::set<std::string> contents;
    for (const auto& [name, value] : engine::EnumNames<SoundEffect>::values) {
        auto clip = engine::Audio::Clip(std::string(name));
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->length(), 0.05) << name;
        EXPECT_LT(clip->length(), 3.0) << name << " is an effect: it should be short";
        // Whole file contents go into the set, so two clips with identical bytes collapse into one
        // entry and the count at the end comes out too low.
        contents.insert(ReadFile(clip->file()));
    }
    for (const auto& [name, value] : engine::EnumNames<BGM>::values) {
        auto clip = engine::Audio::Clip(std::string(name));
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->length(), 15.0) << name << " is a music loop";
        EXPECT_EQ(clip->file().extension(), ".ogg") << name << " is kept compressed";
        contents.insert(ReadFile(clip->file()));
    }
    // Effects and tracks share the one set, so this also catches an effect with the same bytes as
    // a track.
    EXPECT_EQ(contents.size(), std::size(engine::EnumNames<SoundEffect>::values) +
                                   std::size(engine::EnumNames<BGM>::values))
        << "two sounds came out the same";
}

TEST(GameSounds, TheToolMakesTheSameFilesEveryTime) {
    const char* bin = std::getenv("FLICKBOARD_TEST_BIN");
    if (!bin)
        GTEST_SKIP() << "FLICKBOARD_TEST_BIN is not set (run through ctest)";
    TempFolder folder;
    // Sounds with noise in them, where unseeded randomness would show, and an encoded loop.
    const std::string command = std::string(bin) + "/tools/soundgen/soundgen " +
                                folder.path().string() + " BreakWall GetKey Click Title";
    // The named sounds are written into the temporary folder. A non-zero exit ends the test here,
    // before any file is compared.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const char* file : {"BreakWall.wav", "GetKey.wav", "Click.wav", "Title.ogg"}) {
        SCOPED_TRACE(file);
        // The freshly made file must match the one in the clip folder byte for byte, so both the
        // samples and the encoding have to repeat.
        EXPECT_EQ(ReadFile(folder / file), ReadFile(engine::Audio::ClipFolder() / file));
    }
}

}  // namespace
