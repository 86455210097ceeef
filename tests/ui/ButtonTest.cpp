/*
 * Touches a button built from JSON and checks when its click reaches a receiver, which element a
 * raycast finds, and how both follow changes to the scene. Each test builds the canvas, sends
 * touches that are handled when the scene steps, and then reads the calls the receiver recorded.
 * The receiver stands outside the canvas, so its record outlives the button. Tests that build more
 * than once clear the scene first, which also starts the record afresh.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::Vector2;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A 200 x 100 button at the screen's centre (x 440..640, y 910..1010) that pings Target, and
// an optional cover over its right half.
class ButtonTest : public ui_test::UiFixture {
  protected:
    // The cover argument is JSON text, "true" or "false", pasted in as the cover's raycastTarget;
    // null builds no cover at all.
    void BuildButton(bool interactable = true, const char* cover = nullptr) {
        std::string json = R"({"objects": [
            {"name": "Target", "components": [{"type": "TestReceiver"}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
              {"name": "Button", "components": [
                {"type": "RectTransform", "sizeDelta": [200, 100]},
                {"type": "Image", "shape": "RoundedRectangle", "cornerRadius": 12},
                {"type": "Button", "interactable": )" +
                           std::string(interactable ? "true" : "false") + R"(, "onClick": [
                  {"target": {"ref": "Target", "component": "TestReceiver"}, "method": "Ping"}]}],
                "children": [{"name": "Label", "components": [
                  {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                  {"type": "Text", "text": "Go"}]}]})";
        // The button's JSON leaves the canvas's list of children open, so the cover can follow as
        // a later sibling, which puts it on top. Its centre is at x 590 and it is 100 wide, so it
        // spans x 540 to 640.
        if (cover) {
            json += std::string(R"(, {"name": "Cover", "components": [
                {"type": "RectTransform", "anchoredPosition": [50, 0], "sizeDelta": [100, 100]},
                {"type": "Image", "raycastTarget": )") +
                    cover + "}]}";
        }
        json += "]}]}";
        BuildOk(json);
    }
    // Looked up on every call, because clearing the scene destroys the receiver and a kept
    // reference would dangle.
    std::vector<std::string>& calls() { return Get<ui_test::Receiver>("Target").calls; }
    // These three helpers move finger 0 only and step once after each event, so a test can check
    // the outcome straight away. Events that must share a frame have to be pushed by hand.
    void Down(Vector2 p) { touches->Down(0, p), Step(); }
    void Move(Vector2 p) { touches->Move(0, p), Step(); }
    void Up(Vector2 p) { touches->Up(0, p), Step(); }
};

// In the left half of the button, at x 460, so a cover starting at x 540 never lies over it.
const Vector2 INSIDE{460, 930};
const Vector2 OUTSIDE{300, 300};

TEST_F(ButtonTest, ATouchThatBeginsAndEndsOverTheButtonPressesItOnRelease) {
    BuildButton();
    Down(INSIDE);
    EXPECT_TRUE(Get<engine::Button>("Canvas/Button").pressed());
    Move(INSIDE + Vector2(20, 10));  // moving within the button keeps the press
    EXPECT_THAT(calls(), IsEmpty());
    // The release is at (480, 940), not where the touch began, but still within the button's
    // bounds.
    Up(INSIDE + Vector2(20, 10));
    EXPECT_THAT(calls(), ElementsAre("Ping"));
    EXPECT_FALSE(Get<engine::Button>("Canvas/Button").pressed());
}

TEST_F(ButtonTest, SlidingOffBeginningOutsideOrNotBeingInteractableGivesNoPress) {
    struct Case {
        const char* label;
        bool interactable;
        std::vector<Vector2> path;  // down, moves..., up
    };
    const Case cases[] = {
        {"slid off and released outside", true, {INSIDE, OUTSIDE, OUTSIDE}},
        {"slid off and back before release", true, {INSIDE, OUTSIDE, INSIDE, INSIDE}},
        {"began outside, released inside", true, {OUTSIDE, INSIDE, INSIDE}},
        {"not interactable", false, {INSIDE, INSIDE}},
    };
    for (const Case& c : cases) {
        scene().Clear();
        BuildButton(c.interactable);
        Down(c.path.front());
        // Only the points between the first and the last are moves. A path of two points has none,
        // and one of three has a single move.
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i)
            Move(c.path[i]);
        Up(c.path.back());
        EXPECT_THAT(calls(), IsEmpty()) << c.label;
        EXPECT_FALSE(Get<engine::Button>("Canvas/Button").pressed()) << c.label;
    }
}

TEST_F(ButtonTest, OnlyTheTopMostRaycastTargetCatchesTheTouch) {
    // At x 600 the point is over both the button and its cover, so the result depends on which of
    // them catches the touch.
    const Vector2 underCover{600, 960};
    BuildButton(true, "true");
    EXPECT_EQ(ui->Raycast(underCover), &Get<engine::Image>("Canvas/Cover"));
    // The label over the button catches it; the press still finds the button above it.
    EXPECT_EQ(ui->Raycast(INSIDE), &Get<engine::Text>("Canvas/Button/Label"));
    EXPECT_EQ(ui->Raycast(OUTSIDE), nullptr);
    Down(underCover);
    Up(underCover);
    EXPECT_THAT(calls(), IsEmpty());
    Down(INSIDE);  // the uncovered half
    Up(INSIDE);
    EXPECT_THAT(calls(), ElementsAre("Ping"));

    scene().Clear();
    BuildButton(true, "false");  // a cover that is no raycast target lets touches through
    Down(underCover);
    Up(underCover);
    EXPECT_THAT(calls(), ElementsAre("Ping"));
}

TEST_F(ButtonTest, AHiddenButtonIsNotPressedAndTheTintFadesInRealTime) {
    BuildButton();
    auto& button = Get<engine::Button>("Canvas/Button");
    auto& image = Get<engine::Image>("Canvas/Button");
    Down(INSIDE);
    // The time scale is static and would stay at 0 for whatever runs next, so it is put back right
    // after the three steps.
    engine::Time::timeScale = 0;  // the game is paused; the interface still fades
    Step(3, 0.02f);
    engine::Time::timeScale = 1;
    EXPECT_NEAR(image.tint().r, 0.78f, 1e-4);  // 0.06 s of a 0.1 s fade: already there
    Up(INSIDE);
    EXPECT_THAT(calls(), ElementsAre("Ping"));

    // Switching the object off does not destroy it, so the button reference stays valid for the
    // direct press. The record must still hold just the one earlier call.
    scene().Find("Canvas/Button")->SetActive(false);
    button.Press();  // an inactive button ignores presses, even from code
    Down(INSIDE);
    Up(INSIDE);
    EXPECT_THAT(calls(), ElementsAre("Ping"));
}

TEST_F(ButtonTest, TheInterfaceSeesEveryChangeToItsElementsAtTheNextTouch) {
    const Vector2 underCover{600, 960};
    struct Case {
        const char* label;
        Vector2 at;
        // Kept as a function because it has to run later, on the scene built for its own case and
        // after a first touch.
        std::function<void()> change;
        bool pressed;
    };
    // Finds the cover when called: each case builds a new one, so a pointer taken here would not
    // last.
    auto cover = [&] { return scene().Find("Canvas/Cover"); };
    const Case cases[] = {
        {"cover's image disabled", underCover,
         [&] { cover()->GetComponent<engine::Image>()->SetEnabled(false); }, true},
        {"cover switched off", underCover, [&] { cover()->SetActive(false); }, true},
        {"cover destroyed", underCover, [&] { scene().DestroyImmediate(*cover()); }, true},
        {"cover taken out of the canvas", underCover,
         [&] { cover()->transform().SetParent(nullptr); }, true},
        {"button switched off", INSIDE, [&] { scene().Find("Canvas/Button")->SetActive(false); },
         false},
        {"a new element over the uncovered half", INSIDE,
         [&] {
             engine::GameObject& blocker =
                 scene().CreateGameObject("Blocker", &scene().Find("Canvas")->transform());
             auto& rect = blocker.AddComponent<engine::RectTransform>();
             // INSIDE, at (460, 930), falls within these bounds, and the blocker is added as the
             // canvas's last child, so it catches the touch before the button.
             rect.anchoredPosition = {-60, -20};  // x 430..530, y 890..990
             blocker.AddComponent<engine::Image>();
         },
         false},
        {"the button moved under the cover", INSIDE,
         [&] {
             // The button's centre goes from x 540 to 740, so it now spans x 640 to 840 and INSIDE
             // no longer touches it.
             Get<engine::RectTransform>("Canvas/Button").anchoredPosition = {200, 0};
         },
         false},
    };
    for (const Case& c : cases) {
        scene().Clear();
        BuildButton(true, "true");
        // Without this touch the change would come before any layout, and the case could not show
        // whether an old layout is still being used.
        Down(OUTSIDE);  // the interface is walked and laid out
        Up(OUTSIDE);
        c.change();
        Down(c.at);
        Up(c.at);
        // The touch outside adds no call, so the count comes from the one touch made after the
        // change.
        EXPECT_EQ(calls().size(), c.pressed ? 1u : 0u) << c.label;
    }
    // And the other way: a button switched on is pressed at its first touch.
    scene().Clear();
    BuildButton();
    scene().Find("Canvas/Button")->SetActive(false);
    Down(INSIDE);
    Up(INSIDE);
    scene().Find("Canvas/Button")->SetActive(true);
    Down(INSIDE);
    Up(INSIDE);
    // Two touches but a single call: the one made while the button was off must not be delivered
    // later.
    EXPECT_THAT(calls(), ElementsAre("Ping"));
}

TEST_F(ButtonTest, APressThatTakesTheInterfaceAwayLeavesTheOtherFingersSafe) {
    BuildButton();
    auto& button = Get<engine::Button>("Canvas/Button");
    // Runs while the release is still being handled, so the canvas and its button go away in the
    // middle of the press.
    button.onClick.AddListener([&] { scene().DestroyImmediate(*scene().Find("Canvas")); });
    touches->Down(0, INSIDE);
    Step();
    // Both touches share one frame: finger 0's release destroys the canvas, and finger 1's touch
    // is then handled in the same step. The button reference must not be used after that step.
    engine::InputFrame both;
    both.touches = {{0, engine::TouchEventType::Up, INSIDE},
                    {1, engine::TouchEventType::Down, INSIDE}};
    touches->Push(both);
    Step();  // the second finger lands where the destroyed button was
    EXPECT_THAT(calls(), ElementsAre("Ping"));
    EXPECT_EQ(scene().Find("Canvas"), nullptr);
    EXPECT_EQ(ui->Raycast(INSIDE), nullptr);
}

}  // namespace
