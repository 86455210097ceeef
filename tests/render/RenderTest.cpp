#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/math/Rotation.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Renderer.h"
#include "support/SceneFixture.h"

using engine::Color;
using engine::DrawItem2D;
using engine::GraphicsApi;
using engine::Shape2D;
using engine::Vector2;
using Rgb = std::array<int, 3>;

namespace {

constexpr int WIDTH = 90;
constexpr int HEIGHT = 160;

// Declared before the scene fixture so that the scene, and the renderer in it, go first.
struct OffscreenContext {
    std::unique_ptr<engine::RenderContext> context;
    std::string error;
};

// Each case runs on desktop GL 3.3 core and on GLES 3.0, so the shaders are held to both.
class Rendering : public OffscreenContext,
                  public testing_support::SceneFixture,
                  public testing::WithParamInterface<GraphicsApi> {
  protected:
    void SetUp() override {
        context = engine::OpenOffscreenContext(GetParam(), error);
        if (!context)
            GTEST_SKIP() << "no offscreen GL context on this machine: " << error;
        engine::Screen::width = WIDTH;
        engine::Screen::height = HEIGHT;
        renderer = &scene().AddSystem<engine::Renderer>(*context);
        ASSERT_TRUE(renderer->ready()) << renderer->error();
    }

    // A camera 10 above the origin looking straight down (+z at the top of the picture), and
    // light that leaves every surface exactly its material colour (nor dims it with depth).
    void BuildFlatView(const std::string& objects) {
        auto result = Build(R"({"name": "view", "children": [
            {"name": "cam", "position": [0, 10, 0], "rotation": [90, 0, 0],
             "components": [{"type": "Camera", "fieldOfView": 90}]},
            {"name": "light", "components": [{"type": "Light", "intensity": 0,
              "ambientColor": [1, 1, 1], "groundColor": [1, 1, 1], "depthShade": 0}]}
            )" + objects + "]}");
        ASSERT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
    }

    static std::string Piece(const std::string& mesh, const std::string& position,
                             const std::string& scale, const std::string& material) {
        return R"(, {"name": "piece", "position": )" + position + R"(, "scale": )" + scale +
               R"(, "components": [{"type": "MeshRenderer", "mesh": ")" + mesh +
               R"(", "material": )" + material + "}]}";
    }

    // The pixel at screen position (x, y), y counted up from the bottom.
    Rgb Pixel(int x, int y) {
        if (frame.rgba.empty())
            frame = renderer->ReadFrame();
        const std::uint8_t* p =
            &frame.rgba[(static_cast<std::size_t>(frame.height - 1 - y) * frame.width + x) * 4];
        return {p[0], p[1], p[2]};
    }

    engine::Renderer* renderer = nullptr;
    engine::Bitmap frame;
};

void ExpectColor(const Rgb& actual, const Rgb& expected, int tolerance = 2) {
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "channel " << i;
}

TEST_P(Rendering, OpaqueMeshesShowTheirColourWherePlusXIsRightAndPlusZIsUp) {
    BuildFlatView(Piece("plane", "[0, 0, 0]", "[10, 1, 10]", R"({"color": [0.2, 0.4, 0.6]})") +
                  Piece("cube", "[3, 1, 0]", "[2, 2, 2]", R"({"color": [1, 0, 0]})") +
                  Piece("cube", "[0, 1, 4]", "[2, 2, 2]", R"({"color": [0, 1, 0]})"));
    Step();
    // Cube tops are 8 below the camera: +3 in x is 3 / (8 * aspect) of the half width.
    ExpectColor(Pixel(75, 80), {255, 0, 0});
    ExpectColor(Pixel(15, 80), {51, 102, 153});
    ExpectColor(Pixel(45, 120), {0, 255, 0});
    ExpectColor(Pixel(45, 40), {51, 102, 153});
}

TEST_P(Rendering, TransparentMeshesBlendBackToFrontWhateverTheirOrderInTheScene) {
    const std::string base = Piece("plane", "[0, 0, 0]", "[10, 1, 10]", R"({"color": [1, 1, 1]})");
    const std::string farRed = Piece("plane", "[0, 1, 0]", "[10, 1, 10]",
                                     R"({"color": [1, 0, 0, 0.5], "transparent": true})");
    const std::string nearBlue = Piece("plane", "[0, 2, 0]", "[10, 1, 10]",
                                       R"({"color": [0, 0, 1, 0.5], "transparent": true})");
    for (const std::string& order : {base + farRed + nearBlue, nearBlue + farRed + base}) {
        scene().Clear();
        frame = {};
        BuildFlatView(order);
        Step();
        // Blue over (red over white): 0.5 * blue + 0.5 * (1, 0.5, 0.5).
        ExpectColor(Pixel(45, 80), {128, 64, 191});
    }
}

// Boxes and planes are lit per vertex, curved meshes per pixel: a face turned up shows the same
// colour on every mesh, however its object is scaled. The light falls 30 degrees off vertical:
// 0.5 * (sky + light * (cos 30 + wrap) / (1 + wrap)), wrap 0.35.
TEST_P(Rendering, EveryMeshLightsAFaceTurnedUpAlike) {
    const std::string grey = R"({"color": [0.5, 0.5, 0.5]})";
    auto result = Build(R"({"name": "view", "children": [
        {"name": "cam", "position": [0, 10, 0], "rotation": [90, 0, 0],
         "components": [{"type": "Camera", "fieldOfView": 90}]},
        {"name": "light", "rotation": [60, 0, 0], "components": [{"type": "Light",
          "intensity": 0.8, "ambientColor": [0.2, 0.2, 0.2], "groundColor": [0, 0, 0],
          "depthShade": 0}]})" +
                        Piece("plane", "[0, 0, 0]", "[10, 1, 10]", grey) +
                        Piece("cube", "[3, 1, 4]", "[2, 0.5, 3]", grey) +
                        Piece("sphere", "[-3, 1, 4]", "[2, 2, 2]", grey) +
                        Piece("cylinder", "[3, 1, -4]", "[2, 0.5, 2]", grey) + "]}");
    ASSERT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
    Step();
    const float diffuse = (std::cos(0.5236f) + 0.35f) / 1.35f;
    const int lit = static_cast<int>(std::lround(255 * 0.5f * (0.2f + 0.8f * diffuse)));
    for (const auto& [what, x, y] :
         {std::tuple{"plane", 15, 40}, std::tuple{"box", 72, 116}, std::tuple{"sphere", 15, 120},
          std::tuple{"cylinder cap", 73, 42}}) {
        SCOPED_TRACE(what);
        ExpectColor(Pixel(x, y), {lit, lit, lit});
    }
}

// The light dims with depth, from a little short of where the view meets the ground to half
// again as far, by the light's depthShade: a white ground seen at a slant is white at the
// bottom of the picture and darker at the top; with no shade it is white throughout.
TEST_P(Rendering, TheLightDimsWithDepth) {
    for (float shade : {0.5f, 0.0f}) {
        SCOPED_TRACE(shade);
        scene().Clear();
        frame = {};
        auto result =
            Build(R"({"name": "view", "children": [
            {"name": "cam", "position": [0, 10, -10], "rotation": [45, 0, 0],
             "components": [{"type": "Camera", "fieldOfView": 90}]},
            {"name": "light", "components": [{"type": "Light", "intensity": 0,
              "ambientColor": [1, 1, 1], "groundColor": [1, 1, 1], "depthShade": )" +
                  std::to_string(shade) + "}]}" +
                  Piece("plane", "[0, 0, 20]", "[10, 1, 10]", R"({"color": [1, 1, 1]})") + "]}");
        ASSERT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        Step();
        ExpectColor(Pixel(45, 2), {255, 255, 255}, 6);
        if (shade > 0) {
            EXPECT_NEAR(Pixel(45, 120)[0], 255 * (1 - shade), 10) << "past the dimming's end";
        } else {
            ExpectColor(Pixel(45, 120), {255, 255, 255});
        }
    }
}

// Edges are smoothed, by multisampling where it is on and by the outline strips where it is
// off: the pixels a slanting edge crosses are blended, and no other pixel changes.
TEST_P(Rendering, EdgesAreSmoothedWithOrWithoutMultisamplingAndNothingElse) {
    BuildFlatView(Piece("plane", "[0, 0, 0]", "[10, 1, 10]", R"({"color": [0, 0, 1]})") +
                  R"(, {"name": "diamond", "position": [0, 1, 0], "rotation": [0, 30, 0],
                        "scale": [4, 2, 4], "components": [{"type": "MeshRenderer",
                        "mesh": "cube", "material": {"color": [1, 0, 0]}}]})");
    auto blended = [&] {
        frame = {};
        Step();
        Pixel(0, 0);
        int count = 0;
        for (std::size_t i = 0; i < frame.rgba.size(); i += 4) {
            const bool red = frame.rgba[i] > 250 && frame.rgba[i + 2] < 5;
            const bool blue = frame.rgba[i] < 5 && frame.rgba[i + 2] > 250;
            count += !red && !blue;
        }
        return count;
    };
    renderer->SetMultisampling(0);
    EXPECT_EQ(renderer->multisampling(), 0);
    EXPECT_GT(blended(), 40);  // the square's four edges, slanting across the pixels
    EXPECT_LT(blended(), 300);
    ExpectColor(Pixel(45, 80), {255, 0, 0});
    ExpectColor(Pixel(3, 3), {0, 0, 255});
    renderer->SetMultisampling(engine::Renderer::GPU_SAMPLES);
    if (renderer->multisampling() == 0)
        GTEST_SKIP() << "this GL offers no multisampling";
    EXPECT_GT(blended(), 40);
    ExpectColor(Pixel(45, 80), {255, 0, 0});
    ExpectColor(Pixel(3, 3), {0, 0, 255});
}

// An emblem is painted on the face turned up, in its own colour, over the material's: a disc 64
// pixels across seen from straight above, a pixel (in the disc's own units) each emblem covers
// and one it leaves in the disc's colour.
TEST_P(Rendering, EmblemsPaintTheirShapeOnTheTopFace) {
    struct Case {
        const char* emblem;
        int count;
        Vector2 inside, outside;
    };
    const Case cases[] = {
        {"Stars", 1, {0, 0}, {0.3f, 0.3f}},
        {"Stars", 3, {0.29f, -0.07f}, {0, -0.3f}},
        {"Flag", 1, {-0.2f, -0.25f}, {0.1f, -0.2f}},
        {"Spiral", 1, {0.225f, 0}, {0.15f, 0}},
        {"Frame", 1, {0.36f, 0}, {0, 0}},
        {"Rim", 1, {0, 0.43f}, {0, 0.3f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.emblem) + " " + std::to_string(c.count));
        scene().Clear();
        frame = {};
        BuildFlatView(Piece("cylinder", "[0, 0, 0]", "[8, 0.01, 8]",
                            R"({"color": [1, 0, 0], "emblem": ")" + std::string(c.emblem) +
                                R"(", "emblemCount": )" + std::to_string(c.count) +
                                R"(, "emblemColor": [1, 1, 1]})"));
        Step();
        // 10 below the camera: 8 pixels a unit, the disc's 8 units 64 pixels.
        const auto at = [&](Vector2 p) {
            return Pixel(45 + static_cast<int>(std::lround(64 * p.x)),
                         80 + static_cast<int>(std::lround(64 * p.y)));
        };
        ExpectColor(at(c.inside), {255, 255, 255}, 8);
        ExpectColor(at(c.outside), {255, 0, 0}, 8);
    }
}

// A mesh that casts a shadow darkens the ground beside it, away from the light (here a light
// along +z, kept at least as steep as one rising 1 in 2: the shadow runs up the picture), and
// nowhere else; without the flag the ground keeps its colour.
TEST_P(Rendering, ShadowsDarkenTheGroundAwayFromTheLight) {
    for (bool casts : {true, false}) {
        SCOPED_TRACE(casts ? "casting" : "not casting");
        scene().Clear();
        frame = {};
        BuildFlatView(Piece("plane", "[0, 0, 0]", "[10, 1, 10]", R"({"color": [1, 1, 1]})") +
                      R"(, {"name": "block", "position": [0, 1, 0], "scale": [2, 2, 2],
                            "components": [{"type": "MeshRenderer", "mesh": "cube",
                            "castShadow": )" +
                      std::string(casts ? "true" : "false") +
                      R"(, "material": {"color": [1, 0, 0]}}]})");
        Step();
        const Rgb behind = Pixel(45, 100);             // 2.5 up the ground from the block's centre
        ExpectColor(Pixel(45, 55), {255, 255, 255});   // on the light's side
        ExpectColor(Pixel(10, 100), {255, 255, 255});  // well aside
        if (casts) {
            EXPECT_LT(behind[0], 215);
            EXPECT_NEAR(behind[0], behind[1], 6) << "a shadow is grey";
        } else {
            ExpectColor(behind, {255, 255, 255});
        }
    }
}

struct FixedOverlay : engine::SceneSystem, engine::IOverlaySource {
    std::vector<DrawItem2D> items;
    void FillOverlay(engine::DrawList2D& list) override {
        for (const DrawItem2D& item : items)
            list.Add(item);
    }
};

DrawItem2D Item(Shape2D shape, Vector2 low, Vector2 high, Color color) {
    DrawItem2D item;
    item.corners[0] = low;
    item.corners[1] = {high.x, low.y};
    item.corners[2] = high;
    item.corners[3] = {low.x, high.y};
    for (Color& c : item.colors)
        c = color;
    item.shape = shape;
    return item;
}

TEST_P(Rendering, OverlayShapesGradientsAndBitmapsLandOnTheirPixels) {
    auto& overlay = scene().AddSystem<FixedOverlay>();
    overlay.items.push_back(Item(Shape2D::Rectangle, {10, 10}, {40, 40}, Color(1, 0, 0)));
    overlay.items.push_back(Item(Shape2D::Circle, {50, 100}, {80, 130}, Color(0, 1, 0)));
    DrawItem2D gradient = Item(Shape2D::Rectangle, {10, 140}, {80, 155}, Color(0, 0, 1));
    gradient.colors[1] = gradient.colors[2] = Color::White();
    overlay.items.push_back(gradient);
    // A 2 x 2 bitmap, top row red | green, bottom row blue | white, drawn half transparent.
    auto bitmap = std::make_shared<engine::Bitmap>();
    bitmap->width = bitmap->height = 2;
    bitmap->rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    overlay.items.push_back(Item(Shape2D::Bitmap, {50, 10}, {80, 40}, Color(1, 1, 1, 0.5f)));
    overlay.items.back().bitmap = bitmap;
    Step();  // no camera: the frame is cleared to black

    ExpectColor(Pixel(25, 25), {255, 0, 0});
    ExpectColor(Pixel(44, 25), {0, 0, 0});
    ExpectColor(Pixel(65, 115), {0, 255, 0});
    ExpectColor(Pixel(51, 101), {0, 0, 0});  // inside the circle's square, outside the circle
    ExpectColor(Pixel(10, 147), {0, 0, 255}, 8);
    ExpectColor(Pixel(79, 147), {255, 255, 255}, 8);
    ExpectColor(Pixel(45, 147), {128, 128, 255}, 8);
    ExpectColor(Pixel(52, 38), {128, 0, 0});
    ExpectColor(Pixel(78, 38), {0, 128, 0});
    ExpectColor(Pixel(52, 12), {0, 0, 128});
    ExpectColor(Pixel(78, 12), {128, 128, 128});

    // A changed bitmap is uploaded again.
    bitmap->rgba.assign(16, 255);
    ++bitmap->version;
    frame = {};
    Step();
    ExpectColor(Pixel(52, 38), {128, 128, 128});
}

// Each shape is drawn by a program of its own: a 60 x 60 white item on black, centred at
// (45, 80), with a pixel (offset from the centre) each shape covers and one it leaves out that
// a plain square would cover.
TEST_P(Rendering, EveryOverlayShapeDrawsItsOwnOutline) {
    struct Case {
        const char* name;
        Shape2D shape;
        Vector2 inside, outside;
    };
    const Case cases[] = {
        {"rectangle", Shape2D::Rectangle, {-27, -27}, {-33, 0}},
        {"rounded rectangle", Shape2D::RoundedRectangle, {0, 0}, {-28, -28}},
        {"circle", Shape2D::Circle, {20, 0}, {-25, -25}},
        {"star", Shape2D::Star, {0, -3}, {0, -23}},
        {"padlock", Shape2D::Padlock, {-18, -12}, {0, -10}},  // the keyhole
        {"arrow", Shape2D::Arrow, {15, 0}, {-25, 20}},
        {"ring", Shape2D::Ring, {27, 0}, {0, 0}},
    };
    auto& overlay = scene().AddSystem<FixedOverlay>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        overlay.items = {Item(c.shape, {15, 50}, {75, 110}, Color::White())};
        overlay.items[0].cornerRadius = 20;
        frame = {};
        Step();
        const auto at = [&](Vector2 offset) {
            return Pixel(45 + static_cast<int>(offset.x), 80 + static_cast<int>(offset.y));
        };
        ExpectColor(at(c.inside), {255, 255, 255});
        ExpectColor(at(c.outside), {0, 0, 0});
    }
}

// A circle fills its quad: where its outline falls just short of a pixel centre, that pixel
// still takes its share of the smoothed edge, on the right and at the top as on the left and at
// the bottom (a radius of 20 about (40.3, 80.3): the outline crosses pixels 20, 60 and 100
// three tenths of the way in).
TEST_P(Rendering, CirclesSmoothTheirEdgeAllRound) {
    auto& overlay = scene().AddSystem<FixedOverlay>();
    overlay.items = {Item(Shape2D::Circle, {20.3f, 60.3f}, {60.3f, 100.3f}, Color::White())};
    Step();
    for (const auto& [what, x, y, share] :
         {std::tuple{"left", 20, 80, 0.7f}, std::tuple{"right", 60, 80, 0.3f},
          std::tuple{"bottom", 40, 60, 0.7f}, std::tuple{"top", 40, 100, 0.3f}}) {
        SCOPED_TRACE(what);
        EXPECT_NEAR(Pixel(x, y)[0], 255 * share, 40);
    }
}

// Items that cannot change a pixel (transparent at every corner, or off the frame) are left out
// of the drawing; one transparent at only some corners, or only partly off the frame, still
// shows.
TEST_P(Rendering, ItemsPartlyTransparentOrPartlyOffTheFrameStillShow) {
    auto& overlay = scene().AddSystem<FixedOverlay>();
    DrawItem2D fading = Item(Shape2D::Rectangle, {0, 0}, {90, 160}, Color(0, 1, 0, 0));
    fading.colors[2] = Color(0, 1, 0, 1);  // the upper-right corner
    overlay.items = {Item(Shape2D::Rectangle, {0, 0}, {90, 160}, Color(0, 0, 0, 0)), fading,
                     Item(Shape2D::Rectangle, {-50, 100}, {20, 200}, Color(1, 0, 0))};
    Step();
    EXPECT_GT(Pixel(88, 158)[1], 240);
    EXPECT_LT(Pixel(2, 2)[1], 16);  // the opposite corner: nearly transparent
    ExpectColor(Pixel(5, 150), {255, 0, 0});
}

TEST_P(Rendering, TheScreenshotIsThePngOfTheLastFrame) {
    BuildFlatView(Piece("plane", "[0, 0, 0]", "[10, 1, 10]", R"({"color": [0.2, 0.4, 0.6]})") +
                  Piece("sphere", "[-3, 1, 3]", "[2, 2, 2]", R"({"color": [1, 0.5, 0]})"));
    Step();
    const std::string path =
        (std::filesystem::temp_directory_path() /
         ("render-test-" + std::to_string(static_cast<int>(GetParam())) + ".png"))
            .string();
    ASSERT_TRUE(engine::WritePng(path, renderer->ReadFrame()));
    int w = 0, h = 0, channels = 0;
    stbi_uc* png = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(png, nullptr);
    ASSERT_EQ(w, WIDTH);
    ASSERT_EQ(h, HEIGHT);
    engine::Bitmap drawn = renderer->ReadFrame();
    EXPECT_TRUE(std::equal(drawn.rgba.begin(), drawn.rgba.end(), png));
    stbi_image_free(png);
    std::filesystem::remove(path);
    ExpectColor(Pixel(17, 109), {255, 128, 0});  // the sphere: upper left
}

// A resized window: the next frame is drawn at the new size, the picture kept in proportion.
TEST_P(Rendering, TheFrameFollowsTheScreenSize) {
    BuildFlatView(Piece("plane", "[0, 0, 0]", "[10, 1, 10]", R"({"color": [0.2, 0.4, 0.6]})") +
                  Piece("cube", "[3, 1, 0]", "[2, 2, 2]", R"({"color": [1, 0, 0]})"));
    Step();
    engine::Screen::width = 2 * WIDTH;
    engine::Screen::height = 2 * HEIGHT;
    Step();
    Pixel(0, 0);  // reads the frame
    ASSERT_EQ(frame.width, 2 * WIDTH);
    ASSERT_EQ(frame.height, 2 * HEIGHT);
    ExpectColor(Pixel(150, 160), {255, 0, 0});
    ExpectColor(Pixel(30, 160), {51, 102, 153});
}

// Frames the filter turns down leave the picture as it was, and the next drawn frame is the one
// that drawing every frame gives: particles, whose random stream restarts when nobody looked at
// them for longer than they live, move on while turned down.
TEST_P(Rendering, FramesTurnedDownKeepThePictureAndTheNextDrawnIsAsIfAllWere) {
    auto run = [&](int frames, const std::function<bool(int)>& drawn) {
        engine::Random::InitState(5);
        BuildFlatView(Piece("plane", "[0, 0, 0]", "[10, 1, 10]", R"({"color": [0, 0, 0]})") +
                      R"(, {"name": "fx", "position": [0, 1, 0], "components": [
                          {"type": "ParticleSystem", "rate": 20, "startLifetime": 0.95,
                           "startSpeed": 3, "spread": 80, "startSize": 0.6}]})");
        int frame = 0;
        renderer->SetDrawFilter([&] { return drawn(frame); });
        for (; frame < frames; ++frame)
            Step(1, 0.1f);
        renderer->SetDrawFilter(nullptr);
        engine::Bitmap picture = renderer->ReadFrame();
        scene().Clear();
        return picture.rgba;
    };
    const auto everyFrame = run(40, [](int) { return true; });
    const auto lastOnly = run(40, [](int frame) { return frame == 39; });
    EXPECT_EQ(lastOnly, everyFrame);
    const auto firstOnly = run(40, [](int frame) { return frame == 0; });
    EXPECT_EQ(firstOnly, run(1, [](int) { return true; }));
    EXPECT_NE(firstOnly, everyFrame);  // the particles did move between the two
}

// Drawing only changes, a frame that would come out as the one on screen is left out; anything
// that shows on it draws the next, what cannot show does not, and a still screen is drawn again
// once its time is up.
TEST_P(Rendering, OnlyFramesThatChangeThePictureAreDrawn) {
    renderer->SetDrawOnlyChanges(true);
    BuildFlatView(Piece("plane", "[0, 0, 0]", "[10, 1, 10]", R"({"color": [0.2, 0.4, 0.6]})") +
                  Piece("cube", "[3, 1, 0]", "[2, 2, 2]", R"({"color": [1, 0, 0]})"));
    auto& overlay = scene().AddSystem<FixedOverlay>();
    overlay.items.push_back(Item(Shape2D::Rectangle, {10, 10}, {40, 40}, Color(1, 0, 0)));
    const float dt = 0.1f;
    Step(1, dt);
    ASSERT_EQ(renderer->framesDrawn(), 1);
    engine::GameObject& cube = *scene().Find("view/piece");
    struct Case {
        const char* label;
        std::function<void()> change;
        bool drawn;
    };
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"the cube moved",
         [&] {
             cube.transform().SetPosition({2, 1, 0});
         },
         true},
        {"an item recoloured", [&] { overlay.items[0].colors[2] = Color(0, 1, 0); }, true},
        {"an item added off the frame",
         [&] {
             overlay.items.push_back(Item(Shape2D::Circle, {-60, 10}, {-20, 40}, Color(1, 1, 1)));
         },
         false},
        {"it moved, still off the frame",
         [&] {
             overlay.items.back().corners[0].x = -70;
             overlay.items.back().corners[3].x = -70;
         },
         false},
        {"an item faded out",
         [&] {
             for (Color& c : overlay.items[0].colors)
                 c.a = 0;
         },
         true},
        {"the faded item moved", [&] { overlay.items[0].corners[2].x = 50; }, false},
        {"the camera turned",
         [&] { scene().Find("view/cam")->transform().SetRotation(engine::math::Euler(90, 10, 0)); },
         true},
        {"the screen resized", [] { engine::Screen::width = WIDTH + 2; }, true},
    };
    for (const Case& c : cases) {
        const long before = renderer->framesDrawn();
        c.change();
        Step(1, dt);
        EXPECT_EQ(renderer->framesDrawn() - before, c.drawn ? 1 : 0) << c.label;
    }
    // A still screen is drawn once more after its time.
    const long still = renderer->framesDrawn();
    const int frames = static_cast<int>(engine::Renderer::STILL_REDRAW_SECONDS / dt) + 1;
    Step(frames, dt);
    EXPECT_EQ(renderer->framesDrawn() - still, 1);
    // And once more as soon as frames turned down (a hidden window) are over.
    renderer->SetDrawFilter([] { return false; });
    Step(1, dt);
    renderer->SetDrawFilter(nullptr);
    Step(2, dt);
    EXPECT_EQ(renderer->framesDrawn() - still, 2);
}

INSTANTIATE_TEST_SUITE_P(BothApis, Rendering,
                         testing::Values(GraphicsApi::OpenGL33, GraphicsApi::Gles30),
                         [](const auto& info) {
                             return info.param == GraphicsApi::OpenGL33 ? "OpenGL33" : "Gles30";
                         });

}  // namespace
