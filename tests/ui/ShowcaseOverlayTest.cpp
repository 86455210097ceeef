#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "UiFixture.h"
#include "engine/ui/Text.h"

namespace {

class ShowcaseOverlay : public ui_test::UiFixture {};

// The interface part of the showcase scene: it loads, draws every kind of item inside the
// screen, and its button works.
TEST_F(ShowcaseOverlay, LoadsDrawsEveryShapeAndItsButtonPresses) {
    BuildOk(R"({"objects": [{"prefab": "ui/showcase_overlay"}]})");
    auto list = Draw();
    std::set<engine::Shape2D> shapes;
    for (const auto& item : list.items()) {
        shapes.insert(item.shape);
        for (const auto& corner : item.corners) {
            EXPECT_GE(corner.x, 0);
            EXPECT_LE(corner.x, engine::Screen::width);
            EXPECT_GE(corner.y, 0);
            EXPECT_LE(corner.y, engine::Screen::height);
        }
    }
    EXPECT_EQ(shapes.size(), 8u) << "every Shape2D, text bitmaps included";

    const engine::Vector2 play{540, 230 + 80};  // the button's centre, reference pixels = screen
    touches->Down(0, play);
    touches->Up(0, play);
    Step(2);
    EXPECT_EQ(Get<engine::Text>("ShowcaseOverlay/PlayButton/Label").text, "GO!");
}

}  // namespace
