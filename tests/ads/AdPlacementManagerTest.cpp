/*
 * Drives the placement ad manager through guarded and unguarded shows against a chosen ad outcome.
 * GuardedShow() appends each callback's result to results, so comparing it with a one-element
 * vector checks both the outcome and that the callback ran once. Tests build the ads, place
 * adsTime relative to ten o'clock, ask for a show and step frames until the result arrives.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AdFacadeFixture.h"
#include "engine/platform/ads/PlacementAdService.h"

namespace {

using engine::AdOutcome;
using testing_support::AdFacadeFixture;

class AdPlacementManager : public AdFacadeFixture {
  protected:
    explicit AdPlacementManager(AdOutcome outcome = AdOutcome::Watched)
        : AdFacadeFixture(outcome) {}

    void GuardedShow() {
        Placement().ShowAds(PlacementAdsManager::Ads_RewardedVideo,
                            [this](ShowResult result) { results.push_back(result); });
    }
    std::vector<ShowResult> results;
};

// No frame is stepped here, so the Failed result has to arrive inside ShowAds itself, before a
// blocker goes up.
TEST_F(AdPlacementManager, DuringTheCoolDownTheGuardedShowFailsAtOnce) {
    BuildAds();
    PlacementAdsManager::adsTime = TEN_O_CLOCK.AddSeconds(1);
    GuardedShow();
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
    EXPECT_FALSE(PlacementBlockerShown());
    EXPECT_FALSE(Placement().BlockerShown());
}

TEST_F(AdPlacementManager, AfterTheCoolDownItShowsOnceAndIgnoresASecondCallMeanwhile) {
    BuildAds();
    PlacementAdsManager::adsTime = TEN_O_CLOCK;  // over at this very instant
    GuardedShow();
    EXPECT_TRUE(PlacementBlockerShown());
    GuardedShow();  // the blocker is up: ignored, its callback never runs
    Step(3);
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});
    EXPECT_FALSE(PlacementBlockerShown());
    EXPECT_EQ(Placement().LastResult(), ShowResult::Finished);
}

// The unguarded show knows no cool-down and no blocker; both callbacks reach the main thread.
TEST_F(AdPlacementManager, TheInterstitialShowsWithBothCallbacksDuringTheCoolDown) {
    BuildAds();
    PlacementAdsManager::adsTime = TEN_O_CLOCK.AddSeconds(3600);
    int started = 0;
    // The first callback holds started by reference, so that local has to outlive the frames
    // stepped below.
    Placement().ShowAds(
        PlacementAdsManager::Ads_InterstitialVideo,
        engine::ShowCallbacks{[&] { ++started; }, [this](ShowResult r) { results.push_back(r); }});
    Step(3);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});
    EXPECT_FALSE(PlacementBlockerShown());
}

TEST_F(AdPlacementManager, TheBannerShowsOnStartWhenAuthored) {
    // The extra fields begin with a comma because they are spliced in after fields already
    // written.
    BuildAds("", R"(, "showBannerOnStart": true)");
    Step(2);
    EXPECT_EQ(engine::AdServices::Placement().bannerPlacement(),
              PlacementAdsManager::Ads_BannerGeneric);
}

class AdPlacementManagerWithoutFill : public AdPlacementManager {
  protected:
    AdPlacementManagerWithoutFill() : AdPlacementManager(AdOutcome::NoFill) {}
};

// A placement that never fills must not keep the blocker up for good.
TEST_F(AdPlacementManagerWithoutFill, AShowThatNeverFillsGivesUpWithFailed) {
    BuildAds();
    GuardedShow();
    // At 60 frames a second this stops 10 frames short of the limit; the 20 frames below end 10
    // past it, so rounding at the limit itself cannot matter.
    Step(static_cast<int>(PlacementAdsManager::SHOW_WAIT_LIMIT * 60) - 10);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(PlacementBlockerShown());
    Step(20);
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
    EXPECT_FALSE(PlacementBlockerShown());
}

}  // namespace
