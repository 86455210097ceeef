/*
 * Builds canvases from JSON, draws them into a 2D draw list and checks the items that come out:
 * their order, shapes, corners, colours and text bitmaps. Nothing is compared as a picture; the
 * list itself is the result. Corners are in screen pixels with y growing upwards, starting at the
 * lower left, with index 2 at the upper right and 3 at the upper left.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Screen.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::DrawItem2D;
using engine::Shape2D;
using engine::Vector2;

namespace {

class OverlayTest : public ui_test::UiFixture {};

// The red channel of each item's first corner names the item in these tests.
std::vector<float> Reds(const engine::DrawList2D& list) {
    std::vector<float> out;
    for (const DrawItem2D& item : list.items())
        out.push_back(item.colors[0].r);
    return out;
}

TEST_F(OverlayTest, ChildrenDrawOverParentsInChildOrderAndCanvasesBySortingOrder) {
    // Gives the two components of one image object. `extra` lands right after the colour array, so
    // it has to begin with a comma.
    auto image = [](float red, const char* extra = "") {
        return std::string(R"({"type": "RectTransform"}, {"type": "Image", "color": [)") +
               std::to_string(red) + ", 0, 0]" + extra + "}";
    };
    // Top is authored first but has the higher sortingOrder, so its 0.9 must come last. The
    // inactive object with 0.5 and the disabled image must give no item.
    BuildOk(R"({"objects": [
        {"name": "Top", "components": [{"type": "Canvas", "sortingOrder": 5}], "children": [
          {"components": [)" +
            image(0.9f) + R"(]}]},
        {"name": "Main", "components": [{"type": "Canvas"}], "children": [
          {"components": [)" +
            image(0.1f) + R"(], "children": [
            {"components": [)" +
            image(0.2f) + R"(]},
            {"active": false, "components": [)" +
            image(0.5f) + R"(]},
            {"components": [)" +
            image(0.3f) + R"(], "children": [
              {"components": [)" +
            image(0.4f, R"(, "shape": "Star")") + R"(]}]},
            {"components": [{"type": "RectTransform"}, {"type": "Image", "enabled": false}]}]}]}]})");
    auto list = Draw();
    // Depth first: 0.1, its child 0.2, then 0.3 followed by its own child 0.4, and only then the
    // other canvas.
    EXPECT_THAT(Reds(list), testing::Pointwise(testing::FloatEq(), {0.1f, 0.2f, 0.3f, 0.4f, 0.9f}));
    EXPECT_EQ(list.items()[3].shape, Shape2D::Star);
}

TEST_F(OverlayTest, ShapesGradientsAndSizesReachTheDrawListInScreenPixels) {
    engine::Screen::width = 540;  // half the reference size: half the pixels
    engine::Screen::height = 960;
    BuildOk(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Panel", "components": [
          {"type": "RectTransform", "sizeDelta": [400, 200]},
          {"type": "Image", "shape": "RoundedRectangle", "cornerRadius": 24, "color": [1, 1, 1, 0.5]},
          {"type": "Gradient", "color1": "#FF0000", "color2": "#0000FF", "direction": "Vertical"}]}]}]})");
    auto list = Draw();
    ASSERT_EQ(list.items().size(), 1u);
    const DrawItem2D& item = list.items()[0];
    EXPECT_EQ(item.shape, Shape2D::RoundedRectangle);
    EXPECT_FLOAT_EQ(item.cornerRadius, 12.0f);
    // The centre is (270, 480) and the 400 x 200 panel shrinks to 200 x 100, which gives x
    // 170..370 and y 430..530.
    EXPECT_EQ(item.corners[0], Vector2(170, 430));
    EXPECT_EQ(item.corners[2], Vector2(370, 530));
    // The gradient colours name no alpha; the 0.5 comes from the image's own colour.
    EXPECT_EQ(item.colors[0], Color(0, 0, 1, 0.5f));  // lower corners take color2
    EXPECT_EQ(item.colors[1], Color(0, 0, 1, 0.5f));
    EXPECT_EQ(item.colors[2], Color(1, 0, 0, 0.5f));  // upper corners color1
    EXPECT_EQ(item.colors[3], Color(1, 0, 0, 0.5f));
}

TEST_F(OverlayTest, TextIsRenderedOnlyWhenItChangesAndWrapsToItsWidth) {
    BuildOk(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Label", "components": [
          {"type": "RectTransform", "sizeDelta": [300, 400]},
          {"type": "Text", "text": "Coins collected in this level", "fontSize": 40,
           "alignment": "UpperLeft", "color": [0, 1, 0]}]}]}]})");
    auto& text = Get<engine::Text>("Canvas/Label");
    auto list = Draw();
    ASSERT_EQ(list.items().size(), 1u);
    // Kept until the end: its height and version are compared with those of the bitmap rendered
    // later.
    auto wrapped = text.bitmap();
    ASSERT_TRUE(wrapped);
    EXPECT_LE(wrapped->width, 300);
    EXPECT_GE(wrapped->height, 3 * 40);  // at least three lines at 40 px
    // Four bytes a pixel, with no padding between rows.
    EXPECT_EQ(wrapped->rgba.size(), static_cast<std::size_t>(wrapped->width * wrapped->height * 4));
    const DrawItem2D& item = list.items()[0];
    EXPECT_EQ(item.shape, Shape2D::Bitmap);
    EXPECT_EQ(item.bitmap, wrapped);
    EXPECT_EQ(item.colors[0], Color(0, 1, 0));
    // The centre (540, 960) less half the width, 150, and plus half the height, 200.
    EXPECT_EQ(item.corners[3], Vector2(390, 1160));  // upper-left at the rectangle's upper-left

    Draw();
    EXPECT_EQ(text.bitmap(), wrapped) << "unchanged text is not rendered again";

    // Set as a plain field, without a setter call, so the next Draw() has to notice the change
    // itself.
    text.wrapping = false;
    Draw();
    auto oneLine = text.bitmap();
    EXPECT_GT(oneLine->width, 300);
    EXPECT_LT(oneLine->height, wrapped->height);
    EXPECT_NE(oneLine->version, wrapped->version);

    // Empty text gives no draw item at all.
    text.SetText("");
    EXPECT_TRUE(Draw().items().empty());
}

}  // namespace
