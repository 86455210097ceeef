// Chapter looks: the chapter's backdrop alone is shown and the level's walls, floors, starting
// points and end points take its colours.
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "game/progress/PalletSystem.h"
#include "game/shared/Util.h"
#include "support/SceneFixture.h"

namespace {

using controller::PalletSystem;

// Builds a small scene with two backdrops, a PalletSystem that has palettes for Alpha and Beta,
// and a level with differing kinds of objects. A test calls Load first, which sets the palette and
// level pointers, then Apply, which hands the level's deepest children to ChangePallet. ColorOf
// and Shown read the result back from the scene's own renderers and active flags.
class Palette : public testing_support::SceneFixture {
  protected:
    // Floor and WallOnPlane share layer 10 and differ only by the NormalWall component, which
    // shows which rule wins. Decoration has a renderer but neither mark, and Empty has nothing to
    // colour.
    static constexpr const char* LEVEL = R"({"name": "Level", "children": [
        {"name": "Floor", "layer": 10, "components": [{"type": "MeshRenderer", "material": {"color": "#808080"}}]},
        {"name": "WallOnPlane", "layer": 10, "components": [
            {"type": "MeshRenderer", "material": {"color": "#808080"}}, {"type": "NormalWall"}]},
        {"prefab": "points/start", "name": "Start"},
        {"prefab": "points/checkpoint", "name": "Check"},
        {"prefab": "points/end_one", "name": "One"},
        {"prefab": "points/end_three", "name": "Three"},
        {"name": "Decoration", "components": [{"type": "MeshRenderer", "material": {"color": "#123456"}}]},
        {"name": "Empty"}]})";

    void Load(bool changeEndPoints) {
        // The flag is spliced into the JSON as a bare true or false, and only into Beta's palette.
        // Beta's backdrop starts inactive and Alpha's active, so applying Beta has to flip both.
        const std::string flag = changeEndPoints ? "true" : "false";
        auto result = Build(R"({"name": "Root", "children": [
            {"name": "Backdrops", "children": [{"name": "Alpha"}, {"name": "Beta", "active": false}]},
            {"name": "Game", "components": [{"type": "PalletSystem", "chapterPallets": [
              {"name": "Alpha", "background": {"ref": "Backdrops/Alpha"}, "wall": {"h": 0, "s": 100, "v": 100}},
              {"name": "Beta", "background": {"ref": "Backdrops/Beta"}, "changeEndPointColor": )" +
                            flag + R"(,
               "wall": {"h": 120, "s": 100, "v": 100}, "plane": {"h": 240, "s": 100, "v": 50},
               "startingPoint": {"h": 60, "s": 100, "v": 100}, "endPointOne": {"h": 0, "s": 0, "v": 100},
               "endPointTwo": {"h": 0, "s": 0, "v": 50}, "endPointThree": {"h": 0, "s": 0, "v": 0}}]}]},
            )" + std::string(LEVEL) +
                            "]}");
        // A failed build returns from Load alone and leaves palette and level null.
        ASSERT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        palette = scene().Find("Root/Game")->GetComponent<PalletSystem>();
        level = &scene().Find("Root/Level")->transform();
    }
    void Apply(Chapter chapter) {
        palette->ChangePallet(player::Util::GetDeepestChildren(*level), chapter);
    }
    // The name is a path below Root/Level, so "Check/Pad" reaches a nested part; the object must
    // have a MeshRenderer. The colour is returned by value, so one read before Apply can be
    // compared afterwards.
    engine::Color ColorOf(const std::string& name) {
        return scene()
            .Find("Root/Level/" + name)
            ->GetComponent<engine::MeshRenderer>()
            ->material()
            .color;
    }
    bool Shown(const char* backdrop) {
        return scene().Find(std::string("Root/Backdrops/") + backdrop)->activeSelf();
    }
    PalletSystem* palette = nullptr;
    engine::Transform* level = nullptr;
};

// The tolerance on red, green and blue absorbs rounding from turning hue, saturation and value
// into floats.
void ExpectColor(engine::Color actual, engine::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

TEST_F(Palette, ABetaLevelShowsOnlyBetasBackdropAndTakesItsColours) {
    Load(true);
    const engine::Color decoration = ColorOf("Decoration");
    Apply(Chapter::Beta);
    EXPECT_FALSE(Shown("Alpha"));
    EXPECT_TRUE(Shown("Beta"));
    EXPECT_EQ(palette->shownChapter, Chapter::Beta);
    ExpectColor(ColorOf("WallOnPlane"), {0, 1, 0, 1});  // a wall first, though on the plane layer
    // Hue 240 is blue, and a value of 50 percent halves it to 0.5.
    ExpectColor(ColorOf("Floor"), {0, 0, 0.5f, 1});
    // Hue 60 lies midway between red and green, so both are full.
    ExpectColor(ColorOf("Start"), {1, 1, 0, 1});
    // The checkpoint's parts that are drawn sit below the object holding it.
    ExpectColor(ColorOf("Check/Pad"), {1, 1, 0, 1});
    ExpectColor(ColorOf("Check/Outer/Ring"), {1, 1, 0, 1});
    ExpectColor(ColorOf("One"), {1, 1, 1, 1});
    ExpectColor(ColorOf("Three"), {0, 0, 0, 1});
    ExpectColor(ColorOf("Decoration"), decoration);
    EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST_F(Palette, WithoutEndPointColoursTheEndPointsKeepTheirs) {
    Load(false);
    const engine::Color one = ColorOf("One");
    Apply(Chapter::Beta);
    ExpectColor(ColorOf("One"), one);
    // The wall turning green shows that the palette was applied, so the unchanged end point is due
    // to the flag.
    ExpectColor(ColorOf("WallOnPlane"), {0, 1, 0, 1});
}

TEST_F(Palette, AChapterWithoutAPaletteStaysNeutralWithOneWarning) {
    Load(true);
    Apply(Chapter::Beta);
    // Read after Beta was applied, so the later comparison shows that Theta leaves the floor's
    // current colour alone, here Beta's blue.
    const engine::Color floor = ColorOf("Floor");
    Apply(Chapter::Theta);
    // The second call must add no further line: the log is expected to hold a single warning after
    // both.
    Apply(Chapter::Theta);
    EXPECT_FALSE(Shown("Alpha"));
    EXPECT_FALSE(Shown("Beta"));
    EXPECT_FALSE(palette->shownChapter.has_value());
    ExpectColor(ColorOf("Floor"), floor);
    ASSERT_EQ(engine::Log::Lines().size(), 1u);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning,
                       "no palette for chapter Theta: the level keeps its neutral colours"));
}

}  // namespace
