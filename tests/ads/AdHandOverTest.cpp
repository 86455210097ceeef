// The ad facades while the services' events arrive on their own threads in the middle of the
// game's frames (small real delays, nothing settled before a frame). Run under ThreadSanitizer
// in CI: a race between a service's thread and the game's main thread fails these cases.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "AdFacadeFixture.h"
#include "engine/platform/ads/PlacementAdService.h"
#include "engine/platform/ads/RewardedVideoAd.h"

namespace {

using testing_support::AdFacadeFixture;

class AdHandOver : public AdFacadeFixture {
  protected:
    static constexpr engine::AdSimulation LIVE{engine::AdOutcome::Watched,
                                               {0.001, 0.002, 0.001, 0.003, 0.002}};

    AdHandOver() {
        engine::AdServices::Mobile().SetSimulation(LIVE);
        engine::AdServices::Placement().SetSimulation(LIVE);
    }
    // Frames with a little real time in between, so events land while frames run.
    template <class Done>
    bool StepUntil(Done done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }
};

TEST_F(AdHandOver, RewardedVideosFinishOnTheMainThreadOnceEach) {
    BuildAds();
    const auto mainThread = std::this_thread::get_id();
    std::vector<ShowResult> results;
    bool offMain = false;
    constexpr int SHOWS = 5;
    for (int show = 0; show < SHOWS; ++show) {
        ASSERT_TRUE(StepUntil([] { return Mobile().RewardedVideoAdsReady(); }));
        Mobile().ShowRewardedAd({}, [&](ShowResult result) {
            offMain = offMain || std::this_thread::get_id() != mainThread;
            results.push_back(result);
        });
        ASSERT_TRUE(
            StepUntil([&] { return results.size() == static_cast<std::size_t>(show + 1); }));
    }
    EXPECT_FALSE(offMain);
    EXPECT_EQ(results, std::vector<ShowResult>(SHOWS, ShowResult::Finished));
}

TEST_F(AdHandOver, PlacementShowsAndStateChangesReachTheMainThread) {
    BuildAds();
    const auto mainThread = std::this_thread::get_id();
    int changes = 0;
    bool offMain = false;
    Placement().PlacementStateChanged.Add(
        [&](PlacementAdsManager&, const engine::PlacementStateChange&) {
            offMain = offMain || std::this_thread::get_id() != mainThread;
            ++changes;
        });
    std::vector<ShowResult> results;
    for (int show = 0; show < 3; ++show) {
        Placement().ShowAds(PlacementAdsManager::Ads_RewardedVideo, [&](ShowResult result) {
            offMain = offMain || std::this_thread::get_id() != mainThread;
            results.push_back(result);
        });
        ASSERT_TRUE(
            StepUntil([&] { return results.size() == static_cast<std::size_t>(show + 1); }));
    }
    EXPECT_FALSE(offMain);
    EXPECT_EQ(results, std::vector<ShowResult>(3, ShowResult::Finished));
    EXPECT_GT(changes, 0);
    EXPECT_FALSE(PlacementBlockerShown());
}

}  // namespace
