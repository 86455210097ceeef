/*
 * Runs the whole application in-process, from command-line arguments to exit code, and judges it
 * by what it leaves behind: image files, a state dump, log lines and the frame counter. ParseArgs
 * fills the options and gives nullopt when the run may go ahead, or an exit code when it may not;
 * app::Run then does the work. Tests that need a picture first try for an offscreen GL context and
 * skip without one. The log and its echo switch are shared by the whole process, so tests clear
 * the log before searching it and turn the echo back on.
 */
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Runner.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "engine/render/OffscreenContext.h"
#include "support/ParseArgs.h"

namespace {

using testing_support::ParseArgs;

// Runs the game with its log kept off the test's output; its exit code.
int RunQuietly(const app::Options& options) {
    engine::Log::SetEcho(false);
    int code = app::Run(options);
    engine::Log::SetEcho(true);
    return code;
}

TEST(CommandLineSize, IsWidthByHeightInPositivePixels) {
    app::Options options;
    EXPECT_EQ(ParseArgs({"--size", "300x400"}, options), std::nullopt);
    EXPECT_EQ(options.width, 300);
    EXPECT_EQ(options.height, 400);
    // In turn: no height, a zero width, a negative height, and no numbers at all.
    for (const char* bad : {"300", "0x400", "300x-1", "wide"}) {
        app::Options rejected;
        std::optional<int> exitCode = ParseArgs({"--size", bad}, rejected);
        // Stops the test here when the size was accepted, since the next line reads the optional's
        // value.
        ASSERT_TRUE(exitCode.has_value()) << bad;
        EXPECT_NE(*exitCode, 0) << bad;
    }
}

TEST(HeadlessRun, WritesAScreenshotOfTheShowcaseAtTheAskedSize) {
    std::string error;
    // Opened just to learn whether this machine can draw; the context is not kept, and the run has
    // to open its own.
    if (!engine::OpenOffscreenContext(engine::GraphicsApi::OpenGL33, error))
        GTEST_SKIP() << "no offscreen GL context on this machine: " << error;
    // The process id keeps test processes running at the same time from overwriting each other's
    // files.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("headless-run-showcase-" + std::to_string(::getpid()) + ".png"))
                                 .string();
    const std::string state = (std::filesystem::temp_directory_path() /
                               ("headless-run-showcase-" + std::to_string(::getpid()) + ".json"))
                                  .string();
    app::Options options;
    ASSERT_EQ(ParseArgs({"--headless", "--frames", "3", "--size", "108x192", "--scene",
                         FLICKBOARD_DATA_DIR "/scenes/showcase.json", "--screenshot", path,
                         "--state", state},
                        options),
              std::nullopt);
    EXPECT_EQ(RunQuietly(options), 0);

    int w = 0, h = 0, channels = 0;
    // Reads the size from the image's header without decoding the pixels.
    ASSERT_TRUE(stbi_info(path.c_str(), &w, &h, &channels)) << path;
    EXPECT_EQ(w, 108);
    EXPECT_EQ(h, 192);
    // Only the frame written was drawn.
    const engine::Json dump = engine::Json::parse(std::ifstream(state));
    EXPECT_EQ(dump["frame"], 3);
    // Three frames were simulated but one drawn, so frames that nobody will see cost no rendering.
    EXPECT_EQ(dump["framesDrawn"], 1);
    std::filesystem::remove(path);
    std::filesystem::remove(state);
}

// Screenshots keep smooth edges whatever the rasterizer: a red diamond on a blue board shows
// blended pixels along its edges (drawn without multisampling, every pixel is red or blue).
TEST(HeadlessRun, AScreenshotIsDrawnWithSmoothEdges) {
    std::string error;
    if (!engine::OpenOffscreenContext(engine::GraphicsApi::OpenGL33, error))
        GTEST_SKIP() << "no offscreen GL context on this machine: " << error;
    const auto dir = std::filesystem::temp_directory_path();
    const std::string scene = (dir / "headless-run-diamond.json").string();
    const std::string path = (dir / "headless-run-diamond.png").string();
    // The stream is a temporary, destroyed at the end of this statement, so the scene is flushed
    // and closed before the run loads it. The zero light intensity and white ambient leave the red
    // and blue unlit, which the colour thresholds below rely on.
    std::ofstream(scene) << R"({"name": "diamond", "objects": [
        {"name": "cam", "position": [0, 10, 0], "rotation": [90, 0, 0],
         "components": [{"type": "Camera", "fieldOfView": 90}]},
        {"name": "light", "components": [{"type": "Light", "intensity": 0,
          "ambientColor": [1, 1, 1], "groundColor": [1, 1, 1]}]},
        {"name": "board", "scale": [10, 1, 10], "components": [{"type": "MeshRenderer",
          "mesh": "plane", "material": {"color": [0, 0, 1]}}]},
        {"name": "diamond", "position": [0, 1, 0], "rotation": [0, 45, 0], "scale": [4, 2, 4],
         "components": [{"type": "MeshRenderer", "mesh": "cube",
          "material": {"color": [1, 0, 0]}}]}]})";
    app::Options options;
    ASSERT_EQ(ParseArgs({"--headless", "--size", "90x160", "--scene", scene, "--screenshot", path},
                        options),
              std::nullopt);
    EXPECT_EQ(RunQuietly(options), 0);

    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels gives RGBA whatever the file holds, which fixes the loop's stride at 4
    // bytes a pixel.
    stbi_uc* png = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(png, nullptr) << path;
    int blended = 0;
    for (int i = 0; i < w * h * 4; i += 4) {
        const bool red = png[i] > 250 && png[i + 2] < 5;
        const bool blue = png[i] < 5 && png[i + 2] > 250;
        // Adds 1 for a pixel that is neither colour: an even mix such as (128, 0, 127) fails both
        // tests. The diamond's top is 8 below the camera, 10 pixels a unit, so its four edges
        // cross about 28 rows each, well over the 40 asked for.
        blended += !red && !blue;
    }
    stbi_image_free(png);
    std::filesystem::remove(scene);
    std::filesystem::remove(path);
    EXPECT_GT(blended, 40);
}

TEST(HeadlessRun, AScreenshotThatCannotBeWrittenFailsTheRun) {
    std::string error;
    if (!engine::OpenOffscreenContext(engine::GraphicsApi::OpenGL33, error))
        GTEST_SKIP() << "no offscreen GL context on this machine: " << error;
    app::Options options;
    // Parsing accepts the path; the missing folder comes to light when the file is written.
    ASSERT_EQ(ParseArgs({"--headless", "--screenshot", "/nonexistent-folder/shot.png"}, options),
              std::nullopt);
    engine::Log::SetEcho(false);
    // Drops lines from earlier runs, so that a match below can only come from this one.
    engine::Log::Clear();
    EXPECT_EQ(app::Run(options), 1);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error,
                                      "cannot write /nonexistent-folder/shot.png: No such "
                                      "file or directory"));
    engine::Log::SetEcho(true);
}

// A full disk shows only when the last bytes are flushed: the run must fail, not leave an empty
// file behind a success.
TEST(HeadlessRun, AStateDumpOrScreenshotOnAFullDiskFailsTheRun) {
    std::string error;
    // Remembered instead of skipping at once, because the state dump is checked even on a machine
    // that cannot draw.
    const bool drawn =
        engine::OpenOffscreenContext(engine::GraphicsApi::OpenGL33, error) != nullptr;
    engine::Log::SetEcho(false);
    for (const char* option : {"--state", "--screenshot"}) {
        if (std::string(option) == "--screenshot" && !drawn)
            continue;
        app::Options options;
        // On Linux /dev/full opens normally and fails every write with "No space left on device",
        // so a full disk is imitated without filling one.
        ASSERT_EQ(ParseArgs({"--headless", option, "/dev/full"}, options), std::nullopt);
        engine::Log::Clear();
        EXPECT_EQ(app::Run(options), 1) << option;
        const std::string written = std::string(option) == "--state"
                                        ? "cannot write the state dump to /dev/full"
                                        : "cannot write /dev/full";
        EXPECT_TRUE(
            engine::Log::Contains(engine::LogLevel::Error, written + ": No space left on device"))
            << option;
    }
    engine::Log::SetEcho(true);
}

// Hides the display variables for one test and puts them back after.
class NoDisplay {
  public:
    NoDisplay() {
        for (const char* name : NAMES) {
            const char* value = std::getenv(name);
            // Copied into a string before unsetenv, which may invalidate getenv's pointer. An
            // unset variable is kept as nullopt, apart from one set to an empty string, and is
            // pushed too so that indices match NAMES.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    ~NoDisplay() {
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            // Variables that were not set before are skipped, so they don't come back as empty
            // ones.
            if (saved_[i])
                setenv(NAMES[i], saved_[i]->c_str(), 1);
        }
    }

  private:
    static constexpr const char* NAMES[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    std::vector<std::optional<std::string>> saved_;
};

TEST(WindowedRun, WithNoDisplaySaysSoAndRunsTheHeadlessPath) {
    // Must be alive while app::Run looks for a display; its destructor restores the variables even
    // if an ASSERT leaves the test early.
    NoDisplay noDisplay;
    app::Options options;
    ASSERT_EQ(ParseArgs({"--frames", "3", "--scene", FLICKBOARD_DATA_DIR "/scenes/showcase.json"},
                        options),
              std::nullopt);
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    EXPECT_EQ(app::Run(options), 0);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "no display: running headless"));
    // The counter is static and can be read after the run: the frame limit still holds when the
    // windowed run falls back to headless.
    EXPECT_EQ(engine::Time::frameCount, 3);
    engine::Log::SetEcho(true);
}

}  // namespace
