/*
 * Checks the rewarded video facade frame by frame against simulated ad services. A case builds the
 * scene, shows a video through Show(), then steps frames and looks at the results collected. The
 * events are settled before each frame, so the number of frames stepped decides how much of the
 * callback queue has run. That queue gives out one finish per frame, which is why several cases
 * step further than the first result.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "AdFacadeFixture.h"
#include "engine/platform/ads/AdBuildSettings.h"
#include "engine/platform/ads/MobileAdNetwork.h"
#include "engine/platform/ads/RewardedVideoAd.h"

namespace {

using engine::AdOutcome;
using testing_support::AdFacadeFixture;

class AdMobManagerTest : public AdFacadeFixture {
  protected:
    explicit AdMobManagerTest(AdOutcome outcome = AdOutcome::Watched) : AdFacadeFixture(outcome) {}

    // Shows a video and records every result with the frame it came in.
    void Show() {
        // The blocker is sampled inside the start callback, since it is hidden again by the time
        // the later checks run.
        Mobile().ShowRewardedAd([this] { blockerAtStart = MobileBlockerShown(); },
                                [this](ShowResult result) {
                                    results.push_back(result);
                                    resultThreads.push_back(std::this_thread::get_id());
                                });
    }

    // Results are appended, so a second finish for the same show would appear as an extra entry
    // instead of overwriting the first.
    std::vector<ShowResult> results;
    std::vector<std::thread::id> resultThreads;
    // Starts false, so expecting true also proves that the start callback ran.
    bool blockerAtStart = false;
};

TEST_F(AdMobManagerTest, AWatchedVideoFinishesOnceOnTheMainThreadBehindTheBlocker) {
    BuildAds();
    int watched = 0;
    int loadStates = 0;
    Mobile().RewardedAdsWatchComplete.Add([&] { ++watched; });
    // Added after BuildAds() has had the first load answered, so that load is not part of the
    // count.
    Mobile().AdsLoadStateChanged.Add([&] { ++loadStates; });
    ASSERT_TRUE(Mobile().RewardedVideoAdsReady());
    Show();
    EXPECT_TRUE(results.empty());  // never during the call

    Step();
    EXPECT_TRUE(blockerAtStart);
    ASSERT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});
    EXPECT_EQ(resultThreads.front(), std::this_thread::get_id());
    // The close's Failed is queued behind it and runs on the next frame, one finish per frame.
    EXPECT_EQ(Mobile().callbackResultQueue->Count(), 1u);
    Step(3);
    EXPECT_EQ(Mobile().callbackResultQueue->Count(), 0u);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(watched, 1);
    EXPECT_FALSE(MobileBlockerShown());
    EXPECT_EQ(Mobile().LastResult(), ShowResult::Finished);
    EXPECT_TRUE(Mobile().rewardBasedVideo->IsLoaded())
        << "the next video is asked for after a close";
    EXPECT_EQ(loadStates, 2) << "closed, then the next one loaded";
}

// The close of a watched video queues a Failed behind its Finished; a show started before that
// Failed runs must not receive it.
TEST_F(AdMobManagerTest, TheNextShowIsNotFailedByTheEarlierClose) {
    BuildAds();
    Show();
    Step();
    ASSERT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});
    ASSERT_EQ(Mobile().callbackResultQueue->Count(), 1u);
    ASSERT_TRUE(Mobile().RewardedVideoAdsReady());
    // Shown while the earlier Failed is still queued; the new callback is in place when that entry
    // runs.
    Show();
    // The leftover Failed uses up a frame before the second Finished gets its turn, so a single
    // step would not be enough here.
    Step(4);
    EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Finished, ShowResult::Finished}));
}

TEST_F(AdMobManagerTest, AVideoClosedEarlyFailsAndRaisesNoWatchComplete) {
    BuildAds();
    // The video was already loaded under the Watched outcome; changing the simulation before the
    // show is enough to make it close early.
    engine::AdServices::Mobile().SetSimulation({AdOutcome::ClosedEarly, engine::AdTimings::Zero()});
    int watched = 0;
    Mobile().RewardedAdsWatchComplete.Add([&] { ++watched; });
    Show();
    Step(3);
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
    EXPECT_EQ(watched, 0);
    EXPECT_FALSE(MobileBlockerShown());
}

// The scene authors both test switches as true, and the manager is expected to override them: the
// production unit is used and the request carries no test devices.
TEST_F(AdMobManagerTest, ProductionUnitsWithoutTestDevicesAndTheAuthoredBanners) {
    BuildAds(R"(, "testAdUnit": true, "useTestDevices": true,
               "showBannersOnStart": [{"position": "Top"}, {"position": "BottomLeft"}])");
    EXPECT_FALSE(Mobile().testAdUnit);
    EXPECT_EQ(Mobile().GetRewardedVideoAdUnitId(), engine::ad_settings::REWARDED_UNIT_ANDROID);
    EXPECT_TRUE(Mobile().rewardBasedVideo->lastTestDevices().empty());
    ASSERT_EQ(Mobile().banners.size(), 2u);
    EXPECT_EQ(Mobile().banners[0]->position(), engine::AdPosition::Top);
    EXPECT_EQ(Mobile().banners[1]->position(), engine::AdPosition::BottomLeft);
    // Asks the service as well as the manager, so a banner that was created but is not visible
    // fails the case.
    EXPECT_EQ(engine::AdServices::Mobile().VisibleBanners().size(), 2u);
}

TEST_F(AdMobManagerTest, TheFirstInstanceOutlivesASceneChangeAndTheNextSceneDuplicate) {
    BuildAds();
    // Kept to compare after the load: the same pointer must still be the instance.
    AdMobManager* first = AdMobManager::Instance();
    scene().SetSceneLoader([this](engine::Scene&, const std::string&) {
        return Build(R"({"name": "next", "objects": [
                          {"name": "Level"},
                          {"name": "Ads2", "components": [{"type": "AdMobManager"}]}]})")
            .ok();
    });
    scene().LoadScene("next");
    Step(2);
    EXPECT_EQ(AdMobManager::Instance(), first);
    EXPECT_NE(scene().Find("Ads"), nullptr);
    EXPECT_EQ(scene().Find("Ads2"), nullptr) << "the later duplicate destroys itself";
    // Shows that the new scene really was built; without it, the checks above would also pass if
    // the load had done nothing.
    EXPECT_NE(scene().Find("Level"), nullptr);

    Show();  // and it still hands events over
    Step(2);
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});
}

class AdMobManagerWithoutFill : public AdMobManagerTest {
  protected:
    // The outcome goes in through the constructor because BuildAds() already has the first request
    // answered; set after that, it would come too late for it.
    AdMobManagerWithoutFill() : AdMobManagerTest(AdOutcome::NoFill) {}
};

// Asking for readiness has a side effect: with no video loaded, it sends a new request. The count
// is taken after BuildAds(), so the first requests do not blur the difference of one.
TEST_F(AdMobManagerWithoutFill, ReadinessAsksForExactlyOneNewVideo) {
    BuildAds();
    const int before = Mobile().rewardBasedVideo->loadRequests();
    EXPECT_FALSE(Mobile().RewardedVideoAdsReady());
    EXPECT_EQ(Mobile().rewardBasedVideo->loadRequests(), before + 1);
}

// A show with no video loaded keeps the order of a normal one: nothing is reported during the
// call, and the Failed arrives with the next frame. The blocker and the showing state must be
// cleared as well, or the game would stay covered.
TEST_F(AdMobManagerWithoutFill, ShowingNothingFailsOnALaterFrameAndTheGameGoesOn) {
    BuildAds();
    Show();
    EXPECT_TRUE(results.empty());
    Step();
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
    EXPECT_FALSE(MobileBlockerShown());
    EXPECT_FALSE(Mobile().Showing());
}

}  // namespace
