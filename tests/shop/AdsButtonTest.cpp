/*
 * Checks how a video advertisement pays coins, starts an hour's cool-down and gives the music
 * back, and how the time left is written. A test builds the page with an outcome chosen in
 * advance, calls ShowAd and steps a few frames for the result to arrive. Balance, cool-down end
 * and music sit in static or singleton state, which is where the results are read. The clock
 * stands still unless moved, so a running countdown needs clock and frames to advance together. A
 * restart is played by resetting the game state and loading the save.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "ShopFixture.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FixedClock.h"
#include "engine/platform/PlatformSystem.h"
#include "engine/platform/ads/AdServices.h"
#include "game/GameStatics.h"
#include "game/ads/PlacementAdsManager.h"
#include "game/audio/AudioManager.h"
#include "game/screens/AdsButton.h"
#include "game/shared/Util.h"

namespace {

using controller::LevelManager;
using engine::AdOutcome;
using engine::DateTime;

// The two moments lie an hour apart, the length of the cool-down: a reward earned at TEN blocks
// the next one until ELEVEN.
const DateTime TEN = *DateTime::FromCivil({2026, 3, 14, 10, 0, 0});
const DateTime ELEVEN = *DateTime::FromCivil({2026, 3, 14, 11, 0, 0});

// The coin page's advertisement button over headless ad services, at 10:00:00 UTC on a clock
// that moves only when told, with the game's music playing.
class AdsButtonTest : public testing_support::ShopFixture {
  protected:
    void Build(AdOutcome outcome) {
        // The ad services and the clock are set before the page is built, so anything that reads
        // them during the build already finds the chosen outcome and 10:00:00.
        engine::AdServices::Start(true, outcome);
        auto fixed = std::make_unique<engine::FixedClock>(TEN);
        // The raw pointer is taken before the move hands ownership to engine::Clock. It holds only
        // until another clock is set, which is why each Build takes it anew.
        clock = fixed.get();
        engine::Clock::Set(std::move(fixed));
        scene().AddSystem<engine::PlatformSystem>();
        BuildShop(R"(
            {"name": "Ads", "components": [{"type": "AdMobManager"}, {"type": "AudioManager"}]},
            {"name": "Coins", "components": [{"type": "RectTransform"}, {"type": "Text"},
                                             {"type": "CoinsCountUpdate"}]},
            {"name": "Watch",
             "components": [{"type": "RectTransform"}, {"type": "Button"},
                             {"type": "AdsButton", "countUpdate": {"ref": "Canvas/Shop/Coins"},
                             "title": {"ref": "Canvas/Shop/Watch/Label"},
                             "digit": {"ref": "Canvas/Shop/Watch/Digit"},
                             "logo": {"ref": "Canvas/Shop/Watch/Logo"},
                             "countDown": {"ref": "Canvas/Shop/Watch/CountDown"}}],
             "children": [{"name": "Label", "components": [{"type": "RectTransform"},
                                                           {"type": "Text", "text": "Watch"}]},
                          {"name": "Digit", "components": [{"type": "RectTransform"},
                                                           {"type": "Text", "text": "+2"}]},
                          {"name": "Logo", "components": [{"type": "RectTransform"},
                                                          {"type": "Image"}]},
                          {"name": "CountDown", "active": false,
                           "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})");
        button = scene().Find("Canvas/Shop/Watch")->GetComponent<AdsButton>();
        audio()->PlayBackgroundMusic(BGM::Game);
        PlacementAdsManager::adsTime = TEN;  // no cool-down
        // Writes TEN to the store as well, so that a test can tell an untouched saved time from a
        // new one.
        controller::SaveLoadManager::SaveAdsTime();
    }
    // Build starts the services for the whole process, not for the scene, so they are ended here.
    ~AdsButtonTest() override { engine::AdServices::Shutdown(); }

    static controller::AudioManager* audio() { return controller::AudioManager::Instance(); }
    engine::Button& Watch() {
        return *scene().Find("Canvas/Shop/Watch")->GetComponent<engine::Button>();
    }
    // The logo stands for the button's whole normal face; the countdown label takes its place
    // during a cool-down.
    bool FaceShown() { return scene().Find("Canvas/Shop/Watch/Logo")->activeSelf(); }
    bool CountdownShown() { return scene().Find("Canvas/Shop/Watch/CountDown")->activeSelf(); }
    std::string Countdown() { return TextOf("Canvas/Shop/Watch/CountDown"); }
    // One second of real time on both the clock and the frames.
    void OneSecond() {
        // Moved before the frames, so that the refreshes within them read the new second.
        clock->Advance(1.0);
        Step(60);
    }

    // Neither pointer is owned: the button belongs to the scene and the clock to engine::Clock.
    // Both are null until Build has run.
    AdsButton* button = nullptr;
    engine::FixedClock* clock = nullptr;
};

TEST(AdsButtonCountdown, ShowsTheMinutesAndSecondsStillToRun) {
    struct Case {
        double seconds;
        // The text gives the whole seconds strictly below the time left, so a full hour starts at
        // 59 : 59 and the last second reads 00 : 00. Minutes wrap at the hour: 3930.5 s is 65 min
        // 30.5 s and reads 05 : 30.
        const char* text;
    } cases[] = {{3600, "59 : 59"},
                 {3599, "59 : 58"},
                 {3930.5, "05 : 30"},
                 {61, "01 : 00"},
                 {0.5, "00 : 00"}};
    for (const Case& c : cases) {
        // Multiplying before the cast keeps the half seconds; casting first would turn 0.5 into 0.
        auto ticks = static_cast<std::int64_t>(c.seconds * DateTime::TICKS_PER_SECOND);
        EXPECT_EQ(AdsButton::CountdownText(ticks), c.text) << c.seconds << " s";
    }
}

TEST_F(AdsButtonTest, AWatchedVideoPaysOnceStartsTheHourAndSurvivesARestart) {
    Build(AdOutcome::Watched);
    button->ShowAd();
    // Checked before any frame is stepped: ShowAd itself has to silence the music.
    EXPECT_EQ(audio()->playingBGM, -1) << "the music stops for the advertisement";
    Step(4);
    EXPECT_EQ(LevelManager::totalCoins, 2);
    EXPECT_EQ(TextOf("Canvas/Shop/Coins"), "2");
    EXPECT_EQ(PlacementAdsManager::adsTime, ELEVEN);
    EXPECT_TRUE(CountdownShown());
    EXPECT_FALSE(FaceShown());
    EXPECT_FALSE(Watch().interactable) << "no second reward during the cool-down";
    // Step moves the frames but not the clock, so it is still 10:00:00 with the full 3600 s left.
    EXPECT_EQ(Countdown(), "59 : 59");
    // After a paid video the title music plays, although the game's music was on before; the bad
    // outcomes further down return to the game's music.
    EXPECT_EQ(audio()->playingBGM, static_cast<int>(BGM::Title));
    OneSecond();
    EXPECT_EQ(Countdown(), "59 : 58");
    // The test makes no save call of its own, so the reward has to write both the coins and the
    // end of the cool-down.
    EXPECT_EQ(Store().GetInt("coins"), 2);
    EXPECT_EQ(player::Util::StringByteToLong(Store().GetString("ads_time")), ELEVEN.Ticks());

    game::ResetGameState();  // the next launch
    controller::SaveLoadManager::LoadGame();
    EXPECT_EQ(PlacementAdsManager::adsTime, ELEVEN);
    // Set to the exact end, not past it: with no time left the button is already free.
    clock->Set(ELEVEN);
    // Stopping and starting makes the button judge the cool-down afresh against the moved clock.
    button->StopCountdown();
    button->StartCountdown();
    EXPECT_TRUE(FaceShown()) << "at 11:00:00 the cool-down is over";
    EXPECT_TRUE(Watch().interactable);
    EXPECT_FALSE(CountdownShown());
}

// At the largest balance the reward stops there, as a loaded balance does, and the next launch
// finds it: a wrapped negative total would read as 0.
TEST_F(AdsButtonTest, ARewardAtTheLargestBalanceKeepsIt) {
    Build(AdOutcome::Watched);
    // One below the limit, so the reward of 2 would overflow by one if it were simply added.
    LevelManager::totalCoins = std::numeric_limits<int>::max() - 1;
    button->ShowAd();
    Step(4);
    EXPECT_EQ(LevelManager::totalCoins, std::numeric_limits<int>::max());
    EXPECT_EQ(Store().GetInt("coins"), std::numeric_limits<int>::max());
    game::ResetGameState();
    controller::SaveLoadManager::LoadGame();
    EXPECT_EQ(LevelManager::totalCoins, std::numeric_limits<int>::max());
}

// The cool-down ending while the page is open brings the face back: the button offers the
// next video at once, without the page being opened again.
TEST_F(AdsButtonTest, TheFaceComesBackWhenTheCoolDownEnds) {
    Build(AdOutcome::Watched);
    // Sets a two-second cool-down directly, without a video, so the balance is still 0 when the
    // button comes back.
    PlacementAdsManager::adsTime = TEN.AddSeconds(2);
    button->StartCountdown();
    EXPECT_EQ(Countdown(), "00 : 01");
    EXPECT_FALSE(Watch().interactable);
    OneSecond();
    // One second is still left although the text reads zero, so the button stays blocked until the
    // next second has passed.
    EXPECT_EQ(Countdown(), "00 : 00");
    EXPECT_TRUE(CountdownShown());
    OneSecond();
    EXPECT_TRUE(FaceShown());
    EXPECT_FALSE(CountdownShown());
    EXPECT_TRUE(Watch().interactable);
    button->ShowAd();
    Step(4);
    EXPECT_EQ(LevelManager::totalCoins, 2) << "the revived button pays";
}

// Whatever goes wrong with the advertisement, the game goes on, nothing is granted or saved,
// and the music that played before comes back.
TEST_F(AdsButtonTest, BadOutcomesGrantNothing) {
    // All three outcomes run in a single fixture object, so each pass has to reset the game state
    // and clear the scene itself.
    for (AdOutcome outcome : {AdOutcome::ClosedEarly, AdOutcome::NoFill, AdOutcome::LoadError}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        game::ResetGameState();
        Build(outcome);
        button->ShowAd();
        Step(4);
        EXPECT_EQ(LevelManager::totalCoins, 0);
        EXPECT_EQ(PlacementAdsManager::adsTime, TEN);
        EXPECT_EQ(audio()->playingBGM, static_cast<int>(BGM::Game));
        // This is the time Build saved; a failed video must not write a later one.
        EXPECT_EQ(player::Util::StringByteToLong(Store().GetString("ads_time")), TEN.Ticks());
        // Only a video that could not be had calls for the popup; closing one early is the
        // player's own choice.
        if (outcome != AdOutcome::ClosedEarly) {
            EXPECT_EQ(PopupTitle(), "No video available right now");
            EXPECT_EQ(PopupCaptions(), std::vector<std::string>{"close"});
            PressPopupButton();
            EXPECT_FALSE(Popup().IsShow());
        }
        // Removes the page so that the next Build can use the same paths. `button` must not be
        // used again until that Build sets it.
        scene().Clear();
    }
}

}  // namespace
