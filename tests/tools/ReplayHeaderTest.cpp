// Recordings say what they were made against: the game version, the seed and the first level
// with a hash of its data. A replay on a changed level stops; another version only warns.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "RunFolder.h"
#include "app/ReplayCheck.h"
#include "engine/input/InputRecording.h"

namespace {

using engine::Json;

// Every test starts from a newly made recording: `recorded` holds the end state of the original
// run, `recording` the file it wrote. The tests edit a copy of the recording, replay it and
// compare the new end state with `recorded`.
class ReplayHeader : public ::testing::Test {
  protected:
    // Alpha 1 played from its kept solution, recorded.
    void SetUp() override {
        app::Options options;
        options.level = app::ParseLevelId("Alpha/1");
        options.inputPath = "data/solutions/Alpha/1.json";
        options.recordPath = folder / "recording.json";
        options.seed = 7;
        recorded = folder.Run(options);
        // A fatal failure in SetUp makes gtest skip the test's body, so no test goes on with a
        // recording that was not made.
        ASSERT_EQ(folder.exitCode, 0);
        std::ifstream in(options.recordPath);
        recording = Json::parse(in);
    }

    // Plays `file` as a recording on Alpha/1 and returns the dump, leaving the exit status in
    // folder.exitCode. No seed is set in the options, so the recorded one has to take effect by
    // itself. RunFolder removes the previous dump first, so a null result means this replay wrote
    // none.
    Json Replay(const Json& file) {
        std::ofstream(folder / "replay.json") << file.dump();
        app::Options options;
        options.level = app::ParseLevelId("Alpha/1");
        options.replayPath = folder / "replay.json";
        return folder.Run(options);
    }

    RunFolder folder;
    Json recorded;
    Json recording;
};

TEST_F(ReplayHeader, ARecordingCarriesVersionSeedAndLevel) {
    auto header = engine::InputRecording::ReadHeader(recording);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->gameVersion, app::GameVersion());
    EXPECT_FALSE(header->gameVersion.empty());
    EXPECT_EQ(header->seed, 7u);
    EXPECT_EQ(header->level, "Alpha 1");
    EXPECT_EQ(header->levelHash.size(), 16u);
    EXPECT_EQ(recording.begin().key(), "game");  // where a reader looks first
}

TEST_F(ReplayHeader, AHeaderWhoseSeedIsNoWholeNumberIsNotRead) {
    // One too large for any 64-bit integer, one negative, one fractional and one a string; each is
    // valid JSON, so the refusal has to come from reading the header.
    for (const char* seed : {"8e50", "-1", "2.5", "\"7\""}) {
        Json header = recording;
        header["game"]["seed"] = Json::parse(seed);
        EXPECT_FALSE(engine::InputRecording::ReadHeader(header)) << seed;
    }
}

// Compares how the level ended and where the pieces are, not the whole dump.
TEST_F(ReplayHeader, TheSameLevelReplaysToTheSameEnd) {
    Json replayed = Replay(recording);
    EXPECT_EQ(folder.exitCode, 0);
    EXPECT_EQ(replayed["outcome"], recorded["outcome"]);
    EXPECT_EQ(replayed["stars"], recorded["stars"]);
    EXPECT_EQ(replayed["pieces"], recorded["pieces"]);
}

TEST_F(ReplayHeader, AChangedLevelSaysSoAndStops) {
    Json changed = recording;
    // The level's data stays as it was; a hash that differs from it is enough to stop the replay.
    changed["game"]["levelHash"] = "0000000000000000";
    Json replayed = Replay(changed);
    EXPECT_EQ(folder.exitCode, 1);
    EXPECT_TRUE(replayed.is_null());  // stopped: no dump of something else played
    bool said = false;
    // The log is cleared at the start of each run, so these lines belong to this replay alone.
    // Part of the message is matched, at whatever log level it was written.
    for (const engine::LogLine& line : engine::Log::Lines())
        said = said || line.text.find("the level has changed, stopping") != std::string::npos;
    EXPECT_TRUE(said);
}

TEST_F(ReplayHeader, AnotherGameVersionOnlyWarns) {
    Json older = recording;
    // Level hash and seed are kept, so the replay still reaches the same stars and the version is
    // the one difference to report.
    older["game"]["version"] = "0.0";
    Json replayed = Replay(older);
    EXPECT_EQ(folder.exitCode, 0);
    EXPECT_EQ(replayed["stars"], recorded["stars"]);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning,
                                      std::string("replay: recorded with game version 0.0, "
                                                  "this is ") +
                                          app::GameVersion()));
}

TEST_F(ReplayHeader, TheRecordedSeedIsTheReplaysSeed) {
    Json other = recording;
    other["game"]["seed"] = 99;
    Replay(other);
    EXPECT_EQ(folder.exitCode, 0);
    // The seed reaches the next recording made from this replay.
    app::Options options;
    // Plays replay.json, still in the folder from the call above, and records it this time. The
    // options name no seed, so 99 in the new header has come through the replayed file.
    options.level = app::ParseLevelId("Alpha/1");
    options.replayPath = folder / "replay.json";
    options.recordPath = folder / "again.json";
    folder.Run(options);
    std::ifstream in(options.recordPath);
    EXPECT_EQ(engine::InputRecording::ReadHeader(Json::parse(in))->seed, 99u);
}

}  // namespace
