/*
 * Runs the whole game headless at a frame size one pixel wider than the renderer can make, then
 * reads the screenshot back. The limit is first asked of a real offscreen context, because it
 * differs between machines. The exit status, the warning in the log and the size of the saved
 * picture must all agree with that limit.
 */
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Runner.h"
#include "engine/core/Log.h"
#include "engine/render/FrameLimits.h"
#include "engine/render/OffscreenContext.h"
#include "support/ParseArgs.h"

namespace {

using testing_support::ParseArgs;

// A size past what the GL can make used to give an all-black screenshot (or abort): it is drawn
// at the largest the renderer can make instead, and the log says so.
TEST(Presentation, DrawsASizeBeyondTheRenderersAtTheLargestItCanMake) {
    std::string error;
    engine::FrameSize largest;
    {
        // LargestFrameSize() is called while this context is open, and the enclosing block ends
        // its life before app::Run starts.
        auto context = engine::OpenOffscreenContext(engine::GraphicsApi::OpenGL33, error);
        if (!context)
            GTEST_SKIP() << "no offscreen GL context on this machine: " << error;
        largest = engine::LargestFrameSize();
    }
    ASSERT_GT(largest.width, 0);
    ASSERT_GT(largest.height, 0);
    const std::string path =
        (std::filesystem::temp_directory_path() / "presentation-too-wide.png").string();
    app::Options options;
    // The width alone is too large; a height of 8 is within the limit and keeps the picture small.
    ASSERT_EQ(ParseArgs({"--headless", "--frames", "2", "--size",
                         std::to_string(largest.width + 1) + "x8", "--scene",
                         FLICKBOARD_DATA_DIR "/scenes/showcase.json", "--screenshot", path},
                        options),
              std::nullopt);
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    EXPECT_EQ(app::Run(options), 0);
    EXPECT_TRUE(engine::Log::Contains(
        engine::LogLevel::Warning,
        "the renderer makes frames of at most " + std::to_string(largest.width) + "x" +
            std::to_string(largest.height) + " pixels: drawing " +
            std::to_string(largest.width + 1) + "x8 as " + std::to_string(largest.width) + "x8"));
    engine::Log::SetEcho(true);

    int w = 0, h = 0, channels = 0;
    // The last argument asks for four channels whatever the file holds, which is why the byte
    // count below multiplies by 4 and not by channels.
    stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr) << path;
    EXPECT_EQ(w, largest.width);
    EXPECT_EQ(h, 8);
    // Widening the first factor makes the whole product size_t, so it is not computed in int.
    const std::size_t bytes = static_cast<std::size_t>(w) * h * 4;
    EXPECT_TRUE(std::any_of(pixels, pixels + bytes, [](stbi_uc c) { return c != 0; }))
        << "the frame was never drawn";
    stbi_image_free(pixels);
    std::filesystem::remove(path);
}

}  // namespace
