/*
 * Runs the on-screen side of advertisements in a test scene: the countdown card, its buttons and
 * the banners. The fixture gives one display both ad services, with zero delays, and keeps how
 * presentations ended and how often they were clicked. Tests either call Present directly or make
 * the display the network's presenter and show a rewarded video through it. A Step has to follow a
 * change before the scene is searched, because the display's objects appear and disappear as
 * frames run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdEventRecorder.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/ads/AdBuildSettings.h"
#include "engine/platform/ads/AdDisplay.h"
#include "engine/platform/ads/MobileAdNetwork.h"
#include "engine/platform/ads/PlacementAdService.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "support/SceneFixture.h"

using namespace engine;
namespace ids = engine::ad_settings;

namespace {

class AdDisplayTest : public testing_support::SceneFixture {
  protected:
    AdDisplayTest() {
        Screen::width = 1080;
        Screen::height = 1920;
        ui = &scene().AddSystem<UiSystem>(scene());
        display = &scene().AddSystem<AdDisplay>(scene(), network, placements);
    }
    ~AdDisplayTest() override {
        // The screen size is static and outlives the fixture, so it is put back for tests that run
        // afterwards.
        Screen::width = 540;
        Screen::height = 960;
    }
    void Present(double seconds = 5.0) {
        display->Present({seconds, [this](AdPresentationEnd end) { ends.push_back(end); },
                          [this] { ++clicks; }});
    }
    std::string Countdown() {
        GameObject* label = scene().Find("Advertisement/Countdown/Label");
        // A missing label gives a text that no countdown produces, so a comparison fails readably
        // instead of following a null pointer.
        return label ? label->GetComponent<Text>()->text : "(none)";
    }
    void Press(const std::string& path) {
        GameObject* object = scene().Find(path);
        // A failed ASSERT leaves only this helper, not the test that called it, and it needs a
        // function returning void.
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<Button>()->Press();
    }
    // Whether something drawn covers the whole screen.
    bool DrawsFullScreen() {
        DrawList2D list;
        ui->FillOverlay(list);
        for (const auto& item : list.items()) {
            // Compares opposite corners exactly, so the numbers must stay equal to the screen size
            // set in the constructor.
            if (item.corners[0] == Vector2(0, 0) && item.corners[2] == Vector2(1080, 1920))
                return true;
        }
        return false;
    }

    MobileAdNetwork network{{AdOutcome::Watched, AdTimings::Zero()}};
    PlacementAdService placements{{AdOutcome::Watched, AdTimings::Zero()}};
    UiSystem* ui = nullptr;
    AdDisplay* display = nullptr;
    std::vector<AdPresentationEnd> ends;
    int clicks = 0;
};

TEST_F(AdDisplayTest, CountsDownInRealTimeAndClosingEarlyGivesNoReward) {
    EXPECT_FALSE(DrawsFullScreen());
    Present(5.0);
    Step();
    EXPECT_TRUE(display->showing());
    EXPECT_TRUE(DrawsFullScreen());
    EXPECT_EQ(Countdown(), "Reward in 5");
    Time::timeScale = 0.0f;  // a paused game does not stop the countdown
    // At 60 steps a second this is 1.5 s. About 3.5 s of the 5 remain, and the label rounds up to
    // 4.
    Step(90);
    Time::timeScale = 1.0f;
    EXPECT_EQ(Countdown(), "Reward in 4");

    Press("Advertisement/Card");
    EXPECT_EQ(clicks, 1);
    Press("Advertisement/Close");
    // The end is reported during the press itself, before another frame runs. The card leaves the
    // scene only with the Step that follows.
    EXPECT_EQ(ends, std::vector<AdPresentationEnd>{AdPresentationEnd::ClosedEarly});
    Step();
    EXPECT_EQ(scene().Find("Advertisement"), nullptr);
    EXPECT_FALSE(DrawsFullScreen());
}

TEST_F(AdDisplayTest, ClosingAfterTheCountdownCompletes) {
    Present(1.0);
    // One step more than a second's worth, so the countdown is past its end and not just at it.
    Step(61);
    EXPECT_EQ(Countdown(), "Reward earned");
    Press("Advertisement/Close");
    EXPECT_EQ(ends, std::vector<AdPresentationEnd>{AdPresentationEnd::Completed});
}

TEST_F(AdDisplayTest, SurvivesASceneChange) {
    Present(5.0);
    Step();
    scene().Clear();
    // Clear has removed the card's objects, so the display must build them again in this frame
    // while the presentation goes on.
    Step();
    EXPECT_NE(scene().Find("Advertisement/Close"), nullptr);
    EXPECT_TRUE(DrawsFullScreen());
}

TEST_F(AdDisplayTest, AWatchedRewardedVideoEndToEnd) {
    AdEventRecorder events;
    network.SetPresenter(display);
    network.RewardedVideo().OnAdRewarded.Add(
        [&](const RewardedVideoAd::Reward&) { events.Add("rewarded"); });
    network.RewardedVideo().OnAdClosed.Add([&] { events.Add("closed"); });
    network.Initialize(ids::APP_ID_ANDROID);
    network.RewardedVideo().LoadAd(AdRequest(), ids::REWARDED_UNIT_ANDROID);
    // Delivers the load first; Show does nothing while no video is loaded.
    network.Settle();
    network.RewardedVideo().Show();
    Step(60 * 5 + 1);  // the whole advertisement (5 s)
    Press("Advertisement/Close");
    network.Settle();
    EXPECT_EQ(events.events(), (std::vector<std::string>{"rewarded", "closed"}));
}

TEST_F(AdDisplayTest, BannersShowWhereTheyWereAsked) {
    network.Initialize(ids::APP_ID_ANDROID);
    auto banner =
        network.CreateBanner(ids::BANNER_UNIT_ANDROID, AdSize::Banner(), AdPosition::TopLeft);
    banner->LoadAd(AdRequest());
    network.Settle();
    Step();
    GameObject* shown = scene().Find("Banners/Banner");
    ASSERT_NE(shown, nullptr);
    // Anchors have y pointing up: (0, 1) is the top left corner, and (0.5, 0) further down is the
    // middle of the bottom edge.
    EXPECT_EQ(shown->GetComponent<RectTransform>()->anchorMin, Vector2(0, 1));
    EXPECT_EQ(shown->GetComponent<RectTransform>()->sizeDelta, Vector2(960, 150));

    banner->Hide();
    Step();
    // Hiding the last banner takes away the parent object too, so the banner found later can only
    // be the placement service's.
    EXPECT_EQ(scene().Find("Banners"), nullptr);

    placements.Initialize(ids::GAME_ID_GOOGLE_PLAY, false);
    placements.Settle();
    ASSERT_TRUE(placements.ShowBanner("bannerAdsGeneric"));
    Step();
    ASSERT_NE(scene().Find("Banners/Banner"), nullptr);
    EXPECT_EQ(scene().Find("Banners/Banner")->GetComponent<RectTransform>()->anchorMin,
              Vector2(0.5f, 0));
}

}  // namespace
