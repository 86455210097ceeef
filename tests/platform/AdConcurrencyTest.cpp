// The ad services' threads against a main thread that polls, subscribes and asks at the same
// time. Built and run under ThreadSanitizer in CI, where a data race fails the test.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "AdEventRecorder.h"
#include "engine/platform/ads/AdBuildSettings.h"
#include "engine/platform/ads/AdServices.h"

using namespace engine;
namespace ids = engine::ad_settings;

namespace {

TEST(AdConcurrency, EventsArriveOffTheMainThreadWhileTheGamePolls) {
    MobileAdNetwork network({AdOutcome::Watched, AdTimings::Zero()});
    PlacementAdService placements({AdOutcome::Watched, AdTimings::Zero()});
    std::atomic<int> rewarded{0};
    std::atomic<int> closed{0};
    std::atomic<int> finished{0};
    // Starts true and is only ever set to false, so a single handler call on the main thread is
    // enough to fail the last check.
    std::atomic<bool> offMain{true};
    const auto mainThread = std::this_thread::get_id();
    auto check = [&] {
        if (std::this_thread::get_id() == mainThread)
            offMain = false;
    };
    RewardedVideoAd& video = network.RewardedVideo();
    video.OnAdRewarded.Add([&](const RewardedVideoAd::Reward&) {
        check();
        ++rewarded;
    });
    // Like the game's facade: a closed video asks for the next one from the network's thread.
    video.OnAdClosed.Add([&] {
        check();
        ++closed;
        video.LoadAd(AdRequest(), ids::REWARDED_UNIT_ANDROID);
    });
    placements.OnPlacementStateChanged.Add([&](const PlacementStateChange&) { check(); });
    network.Initialize(ids::APP_ID_ANDROID);
    placements.Initialize(ids::GAME_ID_GOOGLE_PLAY, false);
    // Only the first video is asked for here. Later ones come from the close handler, so the loop
    // finds a video loaded again only after the previous one has closed.
    video.LoadAd(AdRequest(), ids::REWARDED_UNIT_ANDROID);

    constexpr int SHOWS = 200;
    int shown = 0;
    int placementShows = 0;
    // The bound on passes turns a service that stops delivering into failed counts below instead
    // of a test that hangs.
    for (int spin = 0; spin < 2'000'000 && (shown < SHOWS || placementShows < SHOWS); ++spin) {
        if (shown < SHOWS && video.IsLoaded()) {
            video.Show();
            ++shown;
        }
        // Fetched on every pass, even once the placement shows are used up, so the lookup keeps
        // running against the service's threads.
        auto content = placements.GetPlacementContent("rewardedVideo");
        if (placementShows < SHOWS && content->IsReady()) {
            content->Show({[&] { check(); },
                           [&](ShowResult) {
                               check();
                               ++finished;
                           }});
            ++placementShows;
        }
        // Handlers come and go while events are raised.
        int token = video.OnAdStarted.Add([] {});
        video.OnAdStarted.Remove(token);
    }
    // The last shows may still have events to deliver when the loop ends. Settling both services
    // first lets the counters reach 200 before they are compared.
    network.Settle();
    placements.Settle();
    EXPECT_EQ(shown, SHOWS);
    EXPECT_EQ(placementShows, SHOWS);
    EXPECT_EQ(rewarded, SHOWS);
    EXPECT_EQ(closed, SHOWS);
    EXPECT_EQ(finished, SHOWS);
    EXPECT_TRUE(offMain);
}

TEST(AdConcurrency, HeadlessRunsDeliverEverythingDueBeforeEachFrame) {
    AdServices::Start(true);
    MobileAdNetwork& network = AdServices::Mobile();
    AdEventRecorder events;
    network.RewardedVideo().OnAdLoaded.Add([&] { events.Add("loaded"); });
    network.RewardedVideo().OnAdClosed.Add([&] { events.Add("closed"); });
    network.Initialize(ids::APP_ID_ANDROID);
    for (int frame = 0; frame < 3; ++frame) {
        network.RewardedVideo().LoadAd(AdRequest(), ids::REWARDED_UNIT_ANDROID);
        // No Settle is called in this test: BeginFrame alone has to deliver the load, or IsLoaded
        // fails on the next line. The second BeginFrame does the same for the close, which gives
        // one "loaded" and one "closed" per frame, six events over three frames.
        AdServices::BeginFrame();
        ASSERT_TRUE(network.RewardedVideo().IsLoaded()) << "frame " << frame;
        network.RewardedVideo().Show();
        AdServices::BeginFrame();
    }
    EXPECT_EQ(events.events(), (std::vector<std::string>{"loaded", "closed", "loaded", "closed",
                                                         "loaded", "closed"}));
    AdServices::Shutdown();
}

}  // namespace
