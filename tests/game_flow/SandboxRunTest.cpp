// Whole runs of the development sandbox through the headless runner: input scripts in, state
// dumps out, exactly as `flickboard --headless --input ... --state ...` does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/Runner.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"

namespace {

namespace fs = std::filesystem;
using engine::Json;

// All files of a test live in one scratch directory: scripts, recordings and the state dump. Its
// name depends on the process id alone, so test processes running side by side stay apart, while
// the tests of one process use the same path in turn.
class SandboxRun : public ::testing::Test {
  protected:
    SandboxRun() : dir_(fs::temp_directory_path() / ("sandbox-run-" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
        engine::Log::SetEcho(false);
    }
    // Turns the log echo back on for the tests that follow and removes the directory, so the next
    // test starts with an empty one.
    ~SandboxRun() override {
        engine::Log::SetEcho(true);
        fs::remove_all(dir_);
    }

    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the path is handed to the runner.
    std::string Write(const std::string& name, const std::string& text) {
        fs::path path = dir_ / name;
        std::ofstream(path) << text;
        return path.string();
    }

    // Runs the sandbox headless with the given script; returns the state dump.
    Json Run(const std::string& steps, const std::string& record = "",
             const std::string& replay = "") {
        app::Options options;
        options.scene = "data/scenes/sandbox.json";
        options.headless = true;
        options.statePath = (dir_ / "state.json").string();
        if (!replay.empty()) {
            options.replayPath = replay;
        } else {
            // The steps are pasted in as raw JSON and must already form a list, as Steps()
            // returns. With a replay they are ignored and no script is written.
            options.inputPath = Write("script.json", R"({"steps": )" + steps + "}");
        }
        options.recordPath = record;
        engine::Log::Clear();
        // EXPECT and not ASSERT, because the fatal form can't be used in a function that returns a
        // value.
        EXPECT_EQ(app::Run(options), 0);
        std::ifstream in(options.statePath);
        return Json::parse(in);
    }

    std::string Read(const std::string& path) {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir_;
};

// Screen pixels: the carrom is drawn at the centre of the 540 x 960 screen when play starts.
constexpr const char* SHOT_UP = R"({"drag": {"from": [270, 480], "to": [270, 440], "frames": 8}})";
// Screen y grows upwards and the shot goes against the pull: 30 pixels right and 50 down sends the
// carrom left and up the board.
constexpr const char* SHOT_LEFT =
    R"({"drag": {"from": [270, 480], "to": [300, 430], "frames": 8}})";
constexpr const char* SHOT_RIGHT =
    R"({"drag": {"from": [270, 480], "to": [235, 440], "frames": 8}})";
constexpr const char* REST = R"({"wait": 400})";

// The fixed first wait lets every given step be added with a leading comma: Steps({REST}) gives
// [{"wait": 5}, {"wait": 400}].
std::string Steps(std::initializer_list<const char*> steps) {
    std::string out = "[{\"wait\": 5}";
    for (const char* s : steps)
        out += std::string(", ") + s;
    return out + "]";
}

TEST_F(SandboxRun, APullDownTheScreenShootsUpTheBoardAndSpendsAMove) {
    Json dump = Run(Steps({SHOT_UP, R"({"wait": 20})"}));
    const Json& piece = dump["pieces"][0];
    EXPECT_GT(piece["velocity"][2].get<double>(), 5.0);  // +z, up the board
    EXPECT_NEAR(piece["velocity"][0].get<double>(), 0.0, 1e-3);
    EXPECT_TRUE(piece["isMoving"].get<bool>());
    EXPECT_EQ(dump["moveLeft"], 1);
    EXPECT_EQ(dump["carromCountText"], "x2");
}

TEST_F(SandboxRun, TheQueueRunsDryIntoOneLoss) {
    Json dump = Run(Steps({SHOT_LEFT, REST, SHOT_RIGHT, REST}));
    // The first carrom's two moves are spent: the second spawns with the counter at x1.
    EXPECT_EQ(dump["pieces"].size(), 2u);
    EXPECT_EQ(dump["carromCountText"], "x1");
    EXPECT_EQ(dump["moveLeft"], 1);
    EXPECT_EQ(dump["outcome"], "none");

    // Each Run starts the sandbox afresh, so the first two shots are repeated before the third
    // spends the second carrom's only move.
    dump = Run(Steps({SHOT_LEFT, REST, SHOT_RIGHT, REST,
                      R"({"drag": {"from": [270, 480], "to": [270, 450], "frames": 8}})", REST}));
    EXPECT_EQ(dump["outcome"], "lost");
    EXPECT_EQ(dump["pages"], Json::parse(R"(["Play", "Lose"])"));
    EXPECT_FALSE(dump["pieces"][0]["isActive"].get<bool>());
    EXPECT_TRUE(dump["pieces"][1]["isActive"].get<bool>());
}

// The shot of the first test, now left to roll out. That test shows a move still left after it, so
// the win comes from where the carrom stops and not from an empty queue.
TEST_F(SandboxRun, AMainCarromStoppingOnTheTwoStarEndPointWinsTwoStars) {
    Json dump = Run(Steps({SHOT_UP, REST}));
    EXPECT_EQ(dump["outcome"], "won");
    EXPECT_EQ(dump["stars"], 2);
    EXPECT_EQ(dump["pages"], Json::parse(R"(["Play", "Win"])"));
}

// Every run writes the same state.json, so the first dump is read into a string before the next
// run replaces it. The dumps are compared as text, which also holds the order and number format of
// the output fixed.
TEST_F(SandboxRun, TheSameScriptGivesTheSameDumpAndARecordingReplaysIt) {
    std::string steps = Steps({SHOT_LEFT, R"({"wait": 120})"});
    std::string record = (dir_ / "recording.json").string();
    Run(steps, record);
    std::string first = Read((dir_ / "state.json").string());
    Run(steps);
    EXPECT_EQ(Read((dir_ / "state.json").string()), first);
    Run("", "", record);
    EXPECT_EQ(Read((dir_ / "state.json").string()), first);
}

}  // namespace

namespace {

// Calls the runner directly because Run() is tied to the sandbox scene. The press names the button
// by its object path, so the script needs no pixel position, and the argument 5 that the button
// passes to ShowPage appears in the dump as "Pause".
TEST_F(SandboxRun, APressStepPressesTheButtonAtItsPath) {
    // The sandbox's carrom badge is no button; a scene with one is built here.
    Write("pressable.json", R"({"name": "pressable", "objects": [
        {"name": "Services", "components": [{"type": "PageManager"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "Pause", "components": [
            {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
             "anchoredPosition": [-40, 40], "sizeDelta": [200, 120]},
            {"type": "Image"},
            {"type": "Button", "onClick": [{"target": {"ref": "Services", "component": "PageManager"},
                                            "method": "ShowPage", "argument": 5}]}]}]}]})");
    app::Options options;
    options.scene = (dir_ / "pressable.json").string();
    options.headless = true;
    options.inputPath =
        Write("press.json", R"({"steps": [{"wait": 2}, {"press": "Canvas/Pause"}, {"wait": 2}]})");
    options.statePath = (dir_ / "state.json").string();
    EXPECT_EQ(app::Run(options), 0);
    std::ifstream in(options.statePath);
    EXPECT_EQ(Json::parse(in)["pages"], Json::parse(R"(["Pause"])"));
}

}  // namespace
