// The interface animations: buttons that pop in and shrink away, fading texts, the win page's
// stars, the carrom-count splash, the show-hide group, the tutorial finger and the menu's finger.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/piece/CameraManager.h"
#include "game/progress/LevelManager.h"
#include "game/screens/ButtonTransition.h"
#include "game/screens/MenuFingerAnimation.h"
#include "game/screens/ShowHideButton.h"
#include "game/screens/StarGroupAnimation.h"
#include "game/screens/StartSplash.h"
#include "game/screens/TextTransition.h"
#include "game/screens/TutorialFingerAnimation.h"
#include "screens/ScreensFixture.h"

namespace {

using screens_test::ScreensFixture;

// The tests below build a small scene from JSON, drive it frame by frame with Step, and read the
// result from the components. DT is a sixtieth of a second, so 12 frames make 0.2 s.
class Animations : public ScreensFixture {
  protected:
    // Reads only x, which stands for the whole scale as long as the animation scales evenly.
    float ScaleOf(const std::string& path) { return Object(path).transform().localScale().x; }
};

// Arrival and leaving, with the game paused, for an element that fades its gradient and one
// that fades its own image.
TEST_F(Animations, AButtonPopsInInRealTimeAndReactsOnlyOnceItHasArrived) {
    // Both variants run in one test body, so each pass has to leave the scene and the clock as the
    // next one expects them.
    for (bool withGradient : {true, false}) {
        SCOPED_TRACE(withGradient ? "gradient" : "image");
        // The Gradient piece carries its own trailing comma, so putting an empty string in its
        // place still leaves valid JSON.
        BuildOk(std::string(R"({"name": "UI", "children": [{"name": "Play", "components": [
            {"type": "RectTransform"}, {"type": "Image", "color": [0.2, 0.4, 0.6, 0.8]},)") +
                (withGradient
                     ? R"({"type": "Gradient", "color1": [1, 0, 0, 1], "color2": [0, 0, 1, 1]},)"
                     : "") +
                R"({"type": "Button"}, {"type": "ButtonTransition", "endAlpha": 0.5}]}]})");
        Step(1, DT);
        auto& transition = Get<gui::ButtonTransition>("UI/Play");
        auto& button = Get<engine::Button>("UI/Play");
        auto& image = Get<engine::Image>("UI/Play");
        EXPECT_FALSE(button.enabled());  // until it has arrived once
        // With game time stopped, the steps below move the button only if the transition counts
        // real time.
        engine::Time::timeScale = 0.0f;
        transition.Show();
        // No Step lies between Show and this check, so Show itself has to shrink the button.
        // Otherwise it would be drawn for a frame at full size.
        EXPECT_LT(ScaleOf("UI/Play"), 0.9f);  // the first step is taken at once
        // Seven frames are 0.117 s, a little over half of the arrival, where the scale has
        // overshot 1 before settling back.
        Step(7, DT);
        EXPECT_GT(ScaleOf("UI/Play"), 1.05f);  // past its size half-way
        EXPECT_FALSE(button.enabled());
        Step(6, DT);  // 13 frames: 0.217 s
        EXPECT_TRUE(button.enabled());
        EXPECT_FLOAT_EQ(ScaleOf("UI/Play"), 1.0f);
        if (withGradient) {
            // endAlpha lands on the gradient when there is one; the image's own alpha, 0.8 in the
            // JSON, must then stay untouched.
            EXPECT_EQ(Get<engine::Gradient>("UI/Play").color1.a, 0.5f);
            EXPECT_EQ(image.color.a, 0.8f);  // the image keeps its colour
        } else {
            // Without a gradient the fade goes to the image, and only to its alpha: 0.8 becomes
            // 0.5 while red stays 0.2.
            EXPECT_EQ(image.color.r, 0.2f);
            EXPECT_EQ(image.color.a, 0.5f);
        }

        transition.Hide();
        // Checked before any frame passes: a button on its way out must not take another press.
        EXPECT_FALSE(button.enabled());  // at the very start of the leaving
        Step(14, DT);
        // Leaving ends at 0.8 of the size, not at zero, so it is the alpha reaching 0 that makes
        // the button vanish.
        EXPECT_FLOAT_EQ(ScaleOf("UI/Play"), 0.8f);
        // The arrival looked at color1 and this looks at color2, so the two checks together cover
        // both ends of the gradient.
        EXPECT_EQ(withGradient ? Get<engine::Gradient>("UI/Play").color2.a : image.color.a, 0.0f);
        // The next pass builds the same UI/Play path, so the old objects go first. The references
        // taken above must not be used after this.
        scene().Clear();
        // The time scale is global and would otherwise carry over into the next pass, whose first
        // frame is meant to run unpaused.
        engine::Time::timeScale = 1.0f;
    }
}

TEST_F(Animations, ATextWaitsThenFadesInWhite) {
    BuildOk(R"({"name": "UI", "children": [{"name": "Name", "components": [
        {"type": "RectTransform"}, {"type": "Text", "color": [1, 0, 0, 1]},
        {"type": "TextTransition", "endAlpha": 0.75}]}]})");
    auto& text = Get<engine::Text>("UI/Name");
    Get<gui::TextTransition>("UI/Name").Show();
    Step(12, DT);  // 0.2 s: nothing shown yet
    // The text was built opaque red. It is already white and clear during the wait, so the old
    // colour does not show before the fade.
    EXPECT_EQ(text.color, engine::Color(1, 1, 1, 0));
    Step(14, DT);  // 0.43 s
    EXPECT_EQ(text.color, engine::Color(1, 1, 1, 0.75f));
    Get<gui::TextTransition>("UI/Name").Hide();
    // Hiding has no wait in front: 14 frames, 0.233 s, are enough to clear the text, against the
    // 26 allowed for showing it.
    Step(14, DT);
    EXPECT_EQ(text.color, engine::Color(1, 1, 1, 0));
}

class Stars : public ScreensFixture {
  protected:
    void SetUp() override {
        // The stars have a ButtonTransition but no Button, so the transition has to work on a
        // plain image too.
        std::string star = R"({"type": "RectTransform"}, {"type": "Image", "shape": "Star"},
                              {"type": "ButtonTransition"})";
        std::string button = R"({"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
                                {"type": "ButtonTransition"})";
        // The refs are paths below UI, such as Group/S1. Chapter Alpha has two levels, so index 0
        // has a level after it and index 1 is the last; the choice between Next and Chapters rests
        // on that.
        BuildOk(R"({"name": "UI", "children": [
            {"name": "Services", "components": [{"type": "AudioManager"}]},
            {"name": "Progress", "components": [{"type": "LevelLoader", "chapters": [
               {"chapter": "Alpha", "levels": [{"name": "a1"}, {"name": "a2"}]}]},
               {"type": "LevelManager"}]},
            {"name": "Group", "components": [{"type": "StarGroupAnimation",
               "Stars": [{"ref": "Group/S1"}, {"ref": "Group/S2"}, {"ref": "Group/S3"}],
               "nextButton": {"ref": "Next"}, "chapterButton": {"ref": "Chapters"}}],
             "children": [{"name": "S1", "components": [)" +
                star + R"(]}, {"name": "S2", "components": [)" + star +
                R"(]}, {"name": "S3", "components": [)" + star + R"(]}]},
            {"name": "Next", "components": [)" +
                button + R"(]}, {"name": "Chapters", "components": [)" + button + R"(]}]})");
        Step(1, DT);
        manager().SetChapterIndex(Chapter::Alpha);
        manager().SetLevelIndex(0);
        // The jigger is static and outlives a scene. Starting from 0 lets a test compare the sum
        // of the jolts exactly.
        camera::CameraManager::cameraJigger = 0;
    }
    // Dereferenced without a null check, so it is only usable once SetUp has built the scene that
    // holds the LevelManager.
    controller::LevelManager& manager() { return *controller::LevelManager::Instance(); }
    gui::StarGroupAnimation& group() { return Get<gui::StarGroupAnimation>("UI/Group"); }
    // Tells whether the image is enabled, not how opaque it is: a star that has just begun to fade
    // in already counts as drawn.
    bool Drawn(const std::string& path) { return Get<engine::Image>("UI/" + path).enabled(); }
    // The running record of sounds. Tests compare the whole list, so an extra or repeated sound
    // fails them as well as a lost one.
    std::vector<SoundEffect>& played() { return controller::AudioManager::Instance()->played; }
};

TEST_F(Stars, ThreeStarsComeOneByOneWithSoundAndJoltThenTheNextButton) {
    engine::Time::timeScale = 0.0f;  // real time: the reveal runs behind a paused game too
    group().Show(3);
    // Show has to hide the stars and buttons itself, since no frame has passed yet.
    EXPECT_FALSE(Drawn("Group/S1"));
    EXPECT_FALSE(Drawn("Next"));
    // Eight frames are 0.133 s, just short of the first star; the two frames after them take it
    // in.
    Step(8, DT);
    EXPECT_TRUE(played().empty());
    Step(2, DT);  // 0.167 s
    EXPECT_TRUE(Drawn("Group/S1"));
    EXPECT_EQ(played(), std::vector<SoundEffect>{SoundEffect::StarOne});
    EXPECT_EQ(camera::CameraManager::cameraJigger, 10.0f);
    // Frame 37 in all. The third star must still be hidden here, which proves the stars come one
    // after another.
    Step(27, DT);  // 0.617 s
    EXPECT_EQ(played(), (std::vector<SoundEffect>{SoundEffect::StarOne, SoundEffect::StarTwo}));
    EXPECT_FALSE(Drawn("Group/S3"));
    Step(27, DT);  // 1.067 s
    EXPECT_TRUE(Drawn("Group/S3"));
    EXPECT_EQ(camera::CameraManager::cameraJigger, 45.0f);  // 10 + 15 + 20
    // The last star in, the next button is there and can be pressed at once.
    EXPECT_TRUE(Drawn("Next"));
    EXPECT_FALSE(Drawn("Chapters"));
    // Unlike a button shown by its transition alone, which waits for its arrival, this one takes
    // presses from its first frame.
    EXPECT_TRUE(Get<engine::Button>("UI/Next").enabled());
    EXPECT_FALSE(Get<engine::Button>("UI/Chapters").enabled());
    // 28 frames outlast the 13 a pop-in needs, so this would catch the transition switching the
    // button off along the way.
    Step(28, DT);  // popped in, still pressable
    EXPECT_TRUE(Get<engine::Button>("UI/Next").enabled());
}

TEST_F(Stars, NoStarBringsTheButtonAtOnceAndTheLastLevelOffersTheChapters) {
    manager().SetLevelIndex(1);  // the chapter's last level
    // With no star to wait for, ten frames are enough for the button, while three stars hold it
    // back for about a second.
    group().Show(0);
    Step(10, DT);
    EXPECT_TRUE(Drawn("Chapters"));
    EXPECT_FALSE(Drawn("Next"));
    EXPECT_FALSE(Drawn("Group/S1"));
    EXPECT_TRUE(played().empty());
}

TEST_F(Stars, MoreStarsThanTheGroupHoldsStopsWithAnError) {
    group().Show(4);
    // Two seconds, well past the 1.067 s by which three stars are in. The three real stars are
    // still revealed, but the failed fourth ends the sequence before the button.
    Step(120, DT);
    EXPECT_TRUE(Drawn("Group/S3"));
    EXPECT_FALSE(Drawn("Next"));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "StarGroupAnimation: no star 4 to reveal"));
}

TEST_F(Stars, HidingCutsTheRevealShort) {
    group().Show(3);
    // At 0.2 s the first star is in and the second is still to come.
    Step(12, DT);
    group().Hide();
    // This runs to frame 72, beyond frame 64 where an uncut reveal has all three stars, so a
    // reveal still running would show up here.
    Step(60, DT);
    EXPECT_EQ(played(), std::vector<SoundEffect>{SoundEffect::StarOne});
    EXPECT_FALSE(Drawn("Group/S2"));
}

class Splash : public ScreensFixture {
  protected:
    void SetUp() override {
        // The background ref points at the object that holds the StartSplash, so the band is that
        // object's own Image; icon and text are its children.
        BuildOk(R"({"name": "UI", "children": [{"name": "Splash", "components": [
            {"type": "RectTransform"}, {"type": "Image"},
            {"type": "StartSplash", "background": {"ref": "Splash"}, "icon": {"ref": "Splash/Icon"},
             "text": {"ref": "Splash/Text"}}], "children": [
            {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
            {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})");
    }
    gui::StartSplash& splash() { return Get<gui::StartSplash>("UI/Splash"); }
    engine::Color Band() { return Get<engine::Image>("UI/Splash").color; }
    engine::Text& text() { return Get<engine::Text>("UI/Splash/Text"); }
};

TEST_F(Splash, ShowsTheCountFadesInOverTheBandHoldsAndFades) {
    splash().Splash(2);
    // The text shows the argument plus one: 2 gives x3, and 0 gives x1 in the next test.
    EXPECT_EQ(text().text, "x3");
    Step(24, DT);  // 0.4 s of game time: still clear
    EXPECT_EQ(Band(), engine::Color(0, 0, 0, 0));
    Step(16, DT);  // faded in
    EXPECT_EQ(Band(), engine::Color(0, 0, 0, 0.6f));
    EXPECT_EQ(text().color, engine::Color(1, 1, 1, 1));
    // Frame 100 in all, 1.667 s, by which the hold and the fade-out are over.
    Step(60, DT);
    EXPECT_EQ(Band(), engine::Color(0, 0, 0, 0));
    // The text fades to clear black, not clear white, so the comparison covers the colour as well
    // as the alpha.
    EXPECT_EQ(text().color, engine::Color(0, 0, 0, 0));
}

TEST_F(Splash, ASecondSplashRestartsFromClearWithTheNewCount) {
    splash().Splash(2);
    Step(36, DT);
    EXPECT_GT(Band().a, 0.0f);
    splash().Splash(0);
    EXPECT_EQ(text().text, "x1");
    // No frame has passed since the second call, so Splash itself must put the band back to clear.
    EXPECT_EQ(Band(), engine::Color(0, 0, 0, 0));
    // The new splash is at frame 20, inside its clear wait. On the first one's timing this would
    // be frame 56, past the fade-in.
    Step(20, DT);
    EXPECT_EQ(Band(), engine::Color(0, 0, 0, 0));
}

TEST_F(Splash, StandsStillWhileTheGameIsPaused) {
    splash().Splash(1);
    engine::Time::timeScale = 0.0f;
    Step(120, DT);
    EXPECT_EQ(Band(), engine::Color(0, 0, 0, 0));
}

class ShowHide : public ScreensFixture {
  protected:
    void SetUp() override {
        // The built poses serve as the hidden ones: Toggle at (10, 20), Item at the origin with
        // scale 0. The JSON of the component gives the shown poses, with a separate time for the
        // button and for the list entry.
        BuildOk(R"({"name": "UI", "children": [
            {"name": "Toggle", "components": [{"type": "RectTransform", "anchoredPosition": [10, 20]},
              {"type": "ShowHideButton", "position": [110, 20, 0], "rotation": [0, 0, 90],
               "scale": [2, 2, 1], "time": 0.5,
               "showHideList": [{"element": {"ref": "Item"}, "position": [0, 300, 0],
                                 "rotation": [0, 0, 0], "scale": [1, 1, 1], "time": 0.25}]}]},
            {"name": "Item", "scale": [0, 0, 1], "components": [{"type": "RectTransform"}]}]})");
        Step(1, DT);
    }
    engine::RectTransform& Rect(const std::string& name) {
        return Get<engine::RectTransform>("UI/" + name);
    }
    gui::ShowHideButton& toggle() { return Get<gui::ShowHideButton>("UI/Toggle"); }
};

TEST_F(ShowHide, TogglingMovesTheGroupToItsShownPoseAndBack) {
    toggle().Toggle();
    // The longer of the two moves takes 0.5 s, or 30 frames; two more make sure it has ended, so
    // the positions can be compared exactly.
    Step(32, DT);
    EXPECT_EQ(Rect("Toggle").anchoredPosition, engine::Vector2(110, 20));
    EXPECT_FLOAT_EQ(Object("UI/Toggle").transform().localScale().x, 2.0f);
    // The angle is read back from the rotation as Euler degrees, hence a tolerance where the
    // positions need none.
    EXPECT_NEAR(Object("UI/Toggle").transform().localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(Rect("Item").anchoredPosition, engine::Vector2(0, 300));
    EXPECT_FLOAT_EQ(Object("UI/Item").transform().localScale().x, 1.0f);
    EXPECT_TRUE(toggle().triggered);

    toggle().Toggle();
    Step(32, DT);
    EXPECT_EQ(Rect("Toggle").anchoredPosition, engine::Vector2(10, 20));
    EXPECT_EQ(Rect("Item").anchoredPosition, engine::Vector2(0, 0));
    EXPECT_FLOAT_EQ(Object("UI/Item").transform().localScale().x, 0.0f);
    EXPECT_FALSE(toggle().triggered);
}

TEST_F(ShowHide, ASecondToggleMidwayTurnsBackFromWhereItIsAndTakesTheFullTime) {
    toggle().Toggle();
    Step(15, DT);  // half-way: x about 60
    float midway = Rect("Toggle").anchoredPosition.x;
    // Half of the way from 10 to 110. One frame moves about 3.3 units, so the tolerance allows for
    // roughly one frame either way.
    EXPECT_NEAR(midway, 60.0f, 5.0f);
    toggle().Toggle();
    Step(15, DT);  // half of the full time back: half-way between midway and home
    // From 60 the target is (60 + 10) / 2 = 35. Had the way back taken only the time already
    // spent, the button would be home at 10 by now.
    EXPECT_NEAR(Rect("Toggle").anchoredPosition.x, (midway + 10) / 2, 3.0f);
    Step(17, DT);
    EXPECT_EQ(Rect("Toggle").anchoredPosition.x, 10.0f);
}

TEST_F(ShowHide, StandsStillWhileTheGameIsPaused) {
    engine::Time::timeScale = 0.0f;
    Step(1, DT);  // a paused frame: no game time passes
    toggle().Toggle();
    Step(60, DT);
    // Sixty running frames would have carried the button to (110, 20), so staying put shows that
    // it counts game time.
    EXPECT_EQ(Rect("Toggle").anchoredPosition, engine::Vector2(10, 20));
}

class Finger : public ScreensFixture {
  protected:
    // Derived fixtures override this to put another animation on the same finger.
    void SetUp() override { BuildFinger(R"({"type": "TutorialFingerAnimation"})"); }
    // A finger image at (0, 100) animated by `animation` (a component's JSON), fed by scripted
    // touches.
    void BuildFinger(const std::string& animation) {
        auto source = std::make_unique<engine::ScriptedInputSource>();
        // The input system takes ownership of the source below, so this plain pointer is taken
        // first. It is good only while the scene keeps that system.
        touches = source.get();
        scene().AddSystem<engine::InputSystem>(std::move(source));
        BuildOk(R"({"name": "UI", "children": [{"name": "Finger", "components": [
            {"type": "RectTransform", "anchoredPosition": [0, 100], "sizeDelta": [100, 100]},
            {"type": "Image"}, )" +
                animation + "]}]}");
    }
    float Alpha() { return Get<engine::Image>("UI/Finger").color.a; }
    float Y() { return Get<engine::RectTransform>("UI/Finger").anchoredPosition.y; }
    engine::ScriptedInputSource* touches = nullptr;
};

// One cycle: 0.25 s, 12 frames of press, 0.5 s, 51 of drag, 0.25 s, 21 of lift, then 3 s.
TEST_F(Finger, OneFingerLeavesTheLoopGoingTwoEndItAfterTheCycle) {
    // The drag covers frames 57 to 108 of a cycle (15 + 12 + 30 before it, 51 long), so frame 90
    // is inside it.
    Step(90, DT);  // dragging
    EXPECT_LT(Y(), 100.0f);
    touches->Down(0, {10, 10});
    Step(1, DT);
    touches->Up(0, {10, 10});
    // Frame 391, which is 67 into the second 324-frame cycle and dragging again. Had one finger
    // ended the loop, the image would be clear by now.
    Step(300, DT);  // into the next cycle
    EXPECT_EQ(Alpha(), 1.0f);

    touches->Down(0, {10, 10});
    touches->Down(1, {50, 10});
    Step(1, DT);
    touches->Up(0, {10, 10});
    touches->Up(1, {50, 10});
    // Long enough to finish the cycle under way, which ends at frame 648, and to show that no
    // other follows.
    Step(700, DT);
    EXPECT_FALSE(Get<gui::TutorialFingerAnimation>("UI/Finger").continueAnimation);
    EXPECT_NEAR(Alpha(), 0.0f, 1e-5f);  // left as the lift left it: clear, grown, moved down
    EXPECT_NEAR(Object("UI/Finger").transform().localScale().x, 1.2f, 1e-5f);
    EXPECT_EQ(Y(), -300.0f);
}

class MenuFinger : public Finger {
  protected:
    void SetUp() override { BuildFinger(R"({"type": "MenuFingerAnimation", "plays": 2})"); }
    gui::MenuFingerAnimation& Menu() { return Get<gui::MenuFingerAnimation>("UI/Finger"); }
    // Rests at the gesture's start; 90 frames on, a looping finger would be lifting and fading.
    void ExpectResting() {
        // Checks the pose twice, 90 frames apart, so a finger merely passing through its start is
        // not taken for a resting one. The call itself moves the clock on by 180 frames.
        EXPECT_TRUE(Menu().IsResting());
        for (int check = 0; check < 2; ++check) {
            EXPECT_EQ(Alpha(), 1.0f);
            EXPECT_EQ(Y(), 100.0f);
            EXPECT_EQ(Object("UI/Finger").transform().localScale().x, 1.0f);
            Step(90, DT);
        }
    }
};

// A cycle is 324 frames at 60 per second: two plays end by frame 648.
TEST_F(MenuFinger, PlaysItsCountThenRestsUntilATouchOrTheMenuArrivesAgain) {
    Step(90, DT);
    EXPECT_LT(Y(), 100.0f);  // the first play's pull
    // Exactly one cycle later, so the finger is at the same point of its second pull.
    Step(324, DT);
    EXPECT_LT(Y(), 100.0f);  // the second's
    EXPECT_FALSE(Menu().IsResting());
    // Brings the total to 700 frames, 52 past the end of the second play.
    Step(700 - 414, DT);
    ExpectResting();

    touches->Down(0, {10, 10});
    Step(1, DT);
    touches->Up(0, {10, 10});
    Step(90, DT);
    EXPECT_LT(Y(), 100.0f);  // a finger landing plays it again, as many times
    // About 591 frames after the touch, still short of the 648 that two plays take; the next 100
    // go past them.
    Step(500, DT);
    EXPECT_FALSE(Menu().IsResting());
    Step(100, DT);
    ExpectResting();

    // Replay must start the plays from rest without any touch, and the finger must come to rest
    // again after them.
    Menu().Replay();  // the page's arrival
    Step(90, DT);
    EXPECT_LT(Y(), 100.0f);
    Step(700, DT);
    ExpectResting();
}

}  // namespace
