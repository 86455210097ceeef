// A run driven one frame at a time, as the browser's frame callback drives it, is the same run
// as the desktop loop's: the same frames, the same end, the same dump.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameSession.h"
#include "app/Runner.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"

namespace {

namespace fs = std::filesystem;

class GameSessionTest : public testing::Test {
  protected:
    GameSessionTest() {
        fs::create_directories(dir_);
        engine::Log::SetEcho(false);
    }
    ~GameSessionTest() override {
        engine::Log::SetEcho(true);
        fs::remove_all(dir_);
    }

    // The log is the process's, and the dump holds it: each run starts it afresh.
    app::Options Demo(const std::string& dump) const {
        engine::Log::Clear();
        app::Options options;
        options.headless = true;
        options.scene = "data/scenes/main.json";
        options.inputPath = "data/demo/main_demo.json";
        options.statePath = (dir_ / dump).string();
        return options;
    }

    static std::string Read(const std::string& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path dir_ = fs::temp_directory_path() / ("session-" + std::to_string(::getpid()));
};

TEST_F(GameSessionTest, FrameByFrameItIsTheDesktopLoopsRun) {
    app::Options looped = Demo("looped.json");
    ASSERT_EQ(app::Run(looped), 0);

    app::Options stepped = Demo("stepped.json");
    auto session = app::GameSession::Start(stepped);
    ASSERT_TRUE(session);
    int frames = 0;
    while (session->Frame(0.5f))  // wall time is not the headless run's clock
        ++frames;
    EXPECT_FALSE(session->Frame(0.5f)) << "a finished run ran on";
    EXPECT_EQ(session->Finish(), 0);

    const std::string dump = Read(stepped.statePath);
    ASSERT_FALSE(dump.empty());
    EXPECT_EQ(dump, Read(looped.statePath));
    EXPECT_EQ(engine::Json::parse(dump)["frame"].get<int>(), frames);
}

TEST_F(GameSessionTest, StopsAtTheFramesAsked) {
    app::Options options = Demo("short.json");
    options.inputPath.clear();
    options.frames = 5;
    auto session = app::GameSession::Start(options);
    ASSERT_TRUE(session);
    int frames = 0;
    while (session->Frame(0.f))
        ++frames;
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(session->Finish(), 0);
    EXPECT_EQ(engine::Json::parse(Read(options.statePath))["frame"].get<int>(), 5);
}

TEST_F(GameSessionTest, ASceneThatDoesNotLoadStartsNothing) {
    app::Options options = Demo("none.json");
    options.scene = "data/scenes/no-such-scene.json";
    EXPECT_FALSE(app::GameSession::Start(options));
    EXPECT_FALSE(fs::exists(options.statePath));
}

}  // namespace
