/*
 * Checks where RectTransform elements land in screen pixels, and how a Canvas turns the screen
 * size into a scale. The element tests build a canvas, a parent and a child from JSON through
 * Element(), which also lays them out, then compare world corners with worked-out rectangles.
 * After changing an element or a transform they call ui->Collect() again before reading corners.
 * The canvas test takes another path: it adds a Canvas in code, sets the global Screen size and
 * asks the canvas directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

namespace {

class RectTransformTest : public ui_test::UiFixture {
  protected:
    // Both fragments are spliced in straight after the component's type, so a non-empty one must
    // begin with a comma; an empty one leaves the RectTransform at its defaults. The reference
    // points into the fixture's scene, so it is for use before the next scene().Clear().
    RectTransform& Element(const std::string& parentJson, const std::string& childJson) {
        BuildOk(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
            "children": [{"name": "Parent", "components": [{"type": "RectTransform")" +
                parentJson + R"(}], "children": [{"name": "Child", "components": [
                {"type": "RectTransform")" +
                childJson + R"(}]}]}]}]})");
        ui->Collect();  // lays everything out
        return Get<RectTransform>("Canvas/Parent/Child");
    }
};

// Screen-pixel corners, lower-left and upper-right, of an unrotated element.
Rect ScreenRect(const RectTransform& rt) {
    auto corners = rt.GetWorldCorners();
    return {corners[0], corners[2]};
}

// Compares each edge within a thousandth of a pixel, as the corners come from float arithmetic.
// The label tells which table row failed.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& label) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3) << label;
    EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3) << label;
    EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3) << label;
    EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3) << label;
}

TEST_F(RectTransformTest, AnchorsPivotPositionAndSizePlaceTheRectangle) {
    // The parent fills the 1080 x 1920 screen; the child is laid out inside it.
    const std::string fill = R"(, "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0])";
    struct Case {
        const char* label;
        std::string child;
        Rect expected;
    };
    // With point anchors, sizeDelta is the size: "moved and sized" has its pivot at (540 + 10, 960
    // - 20) = (550, 940), and half of 200 x 40 on either side gives (450, 920) to (650, 960). With
    // stretched anchors, sizeDelta is added to the anchored span: 1080 - 40 = 1040 wide, which
    // leaves 20 at the left and right.
    const Case cases[] = {
        {"centred by default", "", {{490, 910}, {590, 1010}}},
        {"moved and sized",
         R"(, "anchoredPosition": [10, -20], "sizeDelta": [200, 40])",
         {{450, 920}, {650, 960}}},
        {"pivot at the lower-left",
         R"(, "pivot": [0, 0], "sizeDelta": [200, 40])",
         {{540, 960}, {740, 1000}}},
        {"anchored to the upper-right corner",
         R"(, "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-20, -30])",
         {{960, 1790}, {1060, 1890}}},
        {"stretched with a margin",
         R"(, "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -100])",
         {{20, 50}, {1060, 1870}}},
        {"stretched across the bottom",
         R"(, "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 150])",
         {{0, 0}, {1080, 150}}},
        {"corner offsets",
         R"(, "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [10, 20], "offsetMax": [-30, -40])",
         {{10, 20}, {1050, 1880}}},
        {"offsets with point anchors",
         R"(, "offsetMin": [-75, -75], "offsetMax": [75, 75])",
         {{465, 885}, {615, 1035}}},
    };
    for (const Case& c : cases) {
        // Each case reuses the same object names and Get() looks the child up by path, so the
        // previous tree has to go first.
        scene().Clear();
        ExpectRect(ScreenRect(Element(fill, c.child)), c.expected, c.label);
    }
}

TEST_F(RectTransformTest, CornerOffsetsMoveOneCornerAndKeepTheOther) {
    // The off-centre pivot splits 80 x 40 unevenly: offsetMin starts at (-20, -30) and offsetMax
    // at (60, 10). A setter that changed only the size would shift both corners.
    RectTransform& rt = Element("", R"(, "pivot": [0.25, 0.75], "sizeDelta": [80, 40])");
    Vector2 keptMax = rt.offsetMax();
    rt.SetOffsetMin({-100, -50});
    EXPECT_EQ(rt.offsetMin(), Vector2(-100, -50));
    EXPECT_EQ(rt.offsetMax(), keptMax);
    rt.SetOffsetMax({30, 60});
    EXPECT_EQ(rt.offsetMin(), Vector2(-100, -50));
    EXPECT_EQ(rt.offsetMax(), Vector2(30, 60));
    // The size follows from the two corners: 30 + 100 = 130 wide and 60 + 50 = 110 high.
    EXPECT_EQ(rt.sizeDelta, Vector2(130, 110));
    ui->Collect();
    // The parent is a 100 x 100 square at the screen's centre (anchors at its centre).
    ExpectRect(ScreenRect(rt), {{440, 910}, {570, 1020}}, "after offsets");
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentAndItsScaleAndRotation) {
    RectTransform& child =
        Element(R"(, "sizeDelta": [400, 200], "anchoredPosition": [100, 0])",
                R"(, "anchorMin": [1, 0], "anchorMax": [1, 0], "sizeDelta": [20, 20])");
    // The parent spans (440, 860) to (840, 1060). The child is centred on (840, 860) and reaches
    // 10 pixels each way.
    ExpectRect(ScreenRect(child), {{830, 850}, {850, 870}}, "at the parent's lower-right corner");

    engine::Transform& parent = scene().Find("Canvas/Parent")->transform();
    parent.SetLocalScale({2, 2, 1});
    parent.SetLocalEulerAngles({0, 0, 90});  // a quarter turn: x goes to y
    ui->Collect();
    auto corners = child.GetWorldCorners();
    // The child's centre sits at (200, -100) from the parent's pivot (640, 960), scaled by 2 and
    // turned a quarter: (+200, +400).
    Vector2 centre = (corners[0] + corners[2]) * 0.5f;
    EXPECT_NEAR(centre.x, 640 + 200, 1e-3);
    EXPECT_NEAR(centre.y, 960 + 400, 1e-3);
    EXPECT_TRUE(child.ContainsScreenPoint(centre));
    // The child's 20 units are doubled to 40 pixels, so its edge lies 20 from the centre and a
    // point 25 away is outside.
    EXPECT_FALSE(child.ContainsScreenPoint(centre + Vector2(25, 0)));
}

TEST_F(RectTransformTest, AMoveThroughTheTransformBecomesAnAnchoredPositionChange) {
    RectTransform& rt = Element("", R"(, "anchoredPosition": [5, 5])");
    engine::Transform& t = rt.transform();
    // The move goes to the transform alone. Layout must take it over as (5, 5) + (30, -10) = (35,
    // -5) instead of putting the element back.
    t.SetLocalPosition(t.localPosition() + engine::Vector3(30, -10, 0));
    ui->Collect();
    EXPECT_EQ(rt.anchoredPosition, Vector2(35, -5));
    ExpectRect(ScreenRect(rt), {{525, 905}, {625, 1005}}, "moved");
}

TEST_F(RectTransformTest, CanvasScaleBlendsWidthAndHeightRatios) {
    struct Case {
        int width, height;
        float match, scale;
    };
    // The blend is geometric, not a plain average: at 1080 x 960 the ratios to the 1080 x 1920
    // reference are 1 and 0.5, and a match of 0.5 gives sqrt(1 * 0.5) = 0.7071, not 0.75.
    const Case cases[] = {
        {540, 960, 0.5f, 0.5f},         {1080, 960, 0.0f, 1.0f},  {1080, 960, 1.0f, 0.5f},
        {1080, 960, 0.5f, 0.70710678f}, {2160, 3840, 0.5f, 2.0f},
    };
    engine::Canvas& canvas = scene().CreateGameObject("c").AddComponent<engine::Canvas>();
    for (const Case& c : cases) {
        engine::Screen::width = c.width;
        engine::Screen::height = c.height;
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-5)
            << c.width << "x" << c.height << " " << c.match;
    }
    // At half the reference size a full-screen element covers the whole screen in pixels.
    engine::Screen::width = 540;
    engine::Screen::height = 960;
    canvas.matchWidthOrHeight = 0.5f;
    Rect rect = canvas.Layout();
    EXPECT_EQ(rect.size(), Vector2(1080, 1920));
    // Local coordinates start at the canvas's centre, which is pixel (270, 480) here, so its
    // upper-right corner maps to 270 + 540 * 0.5 = 540 and 480 + 960 * 0.5 = 960.
    EXPECT_EQ(engine::Vector2(canvas.transform().TransformPoint({540, 960, 0})), Vector2(540, 960));

    // Expand fits the whole reference on screen, by the tighter of the two ratios.
    canvas.scaleMode = engine::CanvasScaleMode::Expand;
    // At 300 x 900 the ratios are 0.278 and 0.469; the smaller wins, and the layout grows to 1080
    // x 3240 units. The match column is not applied in this loop.
    const Case fits[] = {
        {300, 900, 0, 300.0f / 1080},
        {1080, 2340, 0, 1.0f},
        {1920, 1080, 0, 0.5625f},
        {540, 960, 0, 0.5f},
    };
    for (const Case& c : fits) {
        engine::Screen::width = c.width;
        engine::Screen::height = c.height;
        EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-5) << c.width << "x" << c.height;
        Rect fitted = canvas.Layout();
        EXPECT_GE(fitted.size().x, 1080 - 0.01f);
        EXPECT_GE(fitted.size().y, 1920 - 0.01f);
    }
    engine::Screen::width = 540;
    engine::Screen::height = 960;

    // A constant pixel size ignores the screen: here a canvas unit is a screen pixel.
    canvas.scaleMode = engine::CanvasScaleMode::ConstantPixelSize;
    EXPECT_EQ(canvas.scaleFactor(), 1.0f);
    EXPECT_EQ(canvas.Layout().size(), Vector2(540, 960));
}

}  // namespace
