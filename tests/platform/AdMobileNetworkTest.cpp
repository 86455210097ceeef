/*
 * Checks the mobile ad network's events, their order and their thread, for rewarded videos and
 * banners. The fixture turns each video event into a short text in a shared recorder, so a test
 * compares one list with the expected sequence. Outcomes and delays come from a simulation set
 * before loading, and events arrive on the network's own thread. Tests therefore call Settle to
 * have due events delivered, or WaitFor when a delay is involved, before they read the list. Two
 * parameterised suites reuse the fixture for failing outcomes and for wrong identifiers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AdEventRecorder.h"
#include "engine/platform/ads/AdBuildSettings.h"
#include "engine/platform/ads/MobileAdNetwork.h"

using namespace engine;
namespace ids = engine::ad_settings;

namespace {

// With zero delays everything is due at once, so a single Settle is enough to see the result.
AdSimulation Instant(AdOutcome outcome = AdOutcome::Watched) {
    return {outcome, AdTimings::Zero()};
}

class AdMobileNetwork : public testing::Test {
  protected:
    AdMobileNetwork() {
        auto& video = network.RewardedVideo();
        video.OnAdLoaded.Add([this] { events.Add("loaded"); });
        video.OnAdFailedToLoad.Add(
            [this](const std::string& why) { events.Add("failed: " + why); });
        video.OnAdOpening.Add([this] { events.Add("opening"); });
        video.OnAdStarted.Add([this] { events.Add("started"); });
        video.OnAdRewarded.Add([this](const RewardedVideoAd::Reward&) { events.Add("rewarded"); });
        video.OnAdClosed.Add([this] { events.Add("closed"); });
        video.OnAdLeavingApplication.Add([this] { events.Add("leaving"); });
    }
    // After this returns the load has been answered, either with "loaded" or with a failure text,
    // so a test can call Show directly.
    void LoadAndSettle(const std::string& unit = ids::REWARDED_UNIT_ANDROID) {
        network.RewardedVideo().LoadAd(AdRequest().AddTestDevice(ids::TEST_DEVICE_ID), unit);
        network.Settle();
    }

    MobileAdNetwork network{Instant()};
    AdEventRecorder events;
};

TEST_F(AdMobileNetwork, AWatchedVideoReportsEachStepOnTheNetworksThread) {
    network.Initialize(ids::APP_ID_ANDROID);
    LoadAndSettle();
    EXPECT_TRUE(network.RewardedVideo().IsLoaded());
    EXPECT_EQ(network.RewardedVideo().lastTestDevices(),
              std::vector<std::string>{ids::TEST_DEVICE_ID});
    network.RewardedVideo().Show();
    EXPECT_FALSE(network.RewardedVideo().IsLoaded()) << "a video is shown once";
    network.Settle();

    EXPECT_EQ(events.events(),
              (std::vector<std::string>{"loaded", "opening", "started", "rewarded", "closed"}));
    // Comparing with the first entry proves that one thread delivered the five events, not merely
    // that none came on the test's thread.
    const auto threads = events.threads();
    for (const auto& id : threads) {
        EXPECT_NE(id, std::this_thread::get_id());
        EXPECT_EQ(id, threads.front());
    }
}

struct OutcomeCase {
    const char* name;
    AdOutcome outcome;
    std::vector<std::string> events;  // after a load and a show
};

// GoogleTest finds this by argument lookup and prints the case by name in failures. It has to stay
// in the namespace of the type.
void PrintTo(const OutcomeCase& c, std::ostream* os) {
    *os << c.name;
}

class AdMobileOutcomes : public AdMobileNetwork, public testing::WithParamInterface<OutcomeCase> {};

// Show is called even when the load failed. The no_fill and load_error cases list a single event,
// so they also check that showing after a failed load reports nothing more.
TEST_P(AdMobileOutcomes, FollowTheSimulation) {
    network.SetSimulation(Instant(GetParam().outcome));
    network.Initialize(ids::APP_ID_IOS);
    LoadAndSettle(ids::REWARDED_UNIT_IOS);
    network.RewardedVideo().Show();
    network.Settle();
    EXPECT_EQ(events.events(), GetParam().events);
}

// The case names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores, and they must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdMobileOutcomes,
    testing::Values(OutcomeCase{"closed_early",
                                AdOutcome::ClosedEarly,
                                {"loaded", "opening", "started", "closed"}},
                    OutcomeCase{"no_fill", AdOutcome::NoFill, {"failed: no fill"}},
                    OutcomeCase{"load_error", AdOutcome::LoadError, {"failed: network error"}}),
    [](const testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });

struct IdentityCase {
    const char* name;
    std::string appId;  // empty: never initialised
    std::string unit;
    std::string event;
};

void PrintTo(const IdentityCase& c, std::ostream* os) {
    *os << c.name;
}

class AdMobileIdentifiers : public AdMobileNetwork,
                            public testing::WithParamInterface<IdentityCase> {};

// The list must hold exactly one event, so a refused identifier gives one failure with its reason
// and no "loaded" beside it. A wrong application id shows up only when something is loaded, as
// Initialize itself reports nothing here.
TEST_P(AdMobileIdentifiers, OnlyThisBuildsIdentifiersGetAdvertisements) {
    if (!GetParam().appId.empty())
        network.Initialize(GetParam().appId);
    LoadAndSettle(GetParam().unit);
    EXPECT_EQ(events.events(), std::vector<std::string>{GetParam().event});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdMobileIdentifiers,
    testing::Values(IdentityCase{"test_unit", ids::APP_ID_ANDROID, ids::TEST_REWARDED_UNIT,
                                 "loaded"},
                    IdentityCase{"not_initialised", "", ids::REWARDED_UNIT_ANDROID,
                                 "failed: the ad network is not initialised"},
                    IdentityCase{"unknown_app", "someone-elses-app", ids::REWARDED_UNIT_ANDROID,
                                 "failed: unknown application id 'someone-elses-app'"},
                    IdentityCase{"unknown_unit", ids::APP_ID_ANDROID, "made-up-unit",
                                 "failed: invalid ad unit id 'made-up-unit'"}),
    [](const testing::TestParamInfo<IdentityCase>& info) { return std::string(info.param.name); });

TEST_F(AdMobileNetwork, ShowingWithNothingLoadedDoesNothing) {
    network.Initialize(ids::APP_ID_ANDROID);
    network.RewardedVideo().Show();
    network.Settle();
    EXPECT_TRUE(events.events().empty());
}

TEST_F(AdMobileNetwork, EventsComeAfterTheirDelayAndOneLoadAtATime) {
    AdTimings timings = AdTimings::Zero();
    timings.load = 0.15;
    network.SetSimulation({AdOutcome::Watched, timings});
    network.Initialize(ids::APP_ID_ANDROID);
    // Taken before the first request, so the measured time cannot come out shorter than the delay
    // itself.
    const auto asked = std::chrono::steady_clock::now();
    network.RewardedVideo().LoadAd(AdRequest(), ids::REWARDED_UNIT_ANDROID);
    network.RewardedVideo().LoadAd(AdRequest(), ids::REWARDED_UNIT_ANDROID);
    network.Settle();  // nothing is due yet
    EXPECT_TRUE(events.events().empty());
    // Settle does not wait for events that are not due yet, so the 0.15 s load has to be waited
    // for here.
    ASSERT_TRUE(events.WaitFor(1));
    EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(150));
    // Gives a second "loaded" the chance to arrive. Both requests are counted, but the one made
    // while a load was running gets no event of its own.
    network.Settle();
    EXPECT_EQ(events.events(), std::vector<std::string>{"loaded"});
    EXPECT_EQ(network.RewardedVideo().loadRequests(), 2);
}

// Stands in for the screen: keeps the presentation so the test can end it.
struct HeldPresenter : IAdPresenter {
    std::vector<AdPresentation> presented;
    // The stored presentation keeps its callbacks, so the test can call them after Present has
    // returned.
    void Present(AdPresentation presentation) override { presented.push_back(presentation); }
};

TEST_F(AdMobileNetwork, WithAPresenterThePlayerDecides) {
    HeldPresenter presenter;
    AdTimings timings = AdTimings::Zero();
    // The opening is held back for 50 ms so that the tap and the close below can come before it.
    timings.open = 0.05;
    network.SetSimulation({AdOutcome::Watched, timings});
    network.SetPresenter(&presenter);
    network.Initialize(ids::APP_ID_ANDROID);

    LoadAndSettle();
    network.RewardedVideo().Show();
    // Checked without a Settle in between: Show hands the presentation over before it returns.
    ASSERT_EQ(presenter.presented.size(), 1u);
    EXPECT_DOUBLE_EQ(presenter.presented[0].seconds, timings.video);
    // Tapped and closed at once: still reported after the opening.
    presenter.presented[0].clicked();
    presenter.presented[0].closed(AdPresentationEnd::ClosedEarly);
    // Five events are "loaded" and the four that follow the show. "leaving" comes from the tap,
    // and closing early leaves out "rewarded".
    ASSERT_TRUE(events.WaitFor(5));
    network.Settle();
    EXPECT_EQ(events.events(),
              (std::vector<std::string>{"loaded", "opening", "started", "leaving", "closed"}));

    // Starts the count again, so the next WaitFor(5) cannot be met by events of the first video.
    // The presenter is not cleared, which is why the second presentation has index 1.
    events.Clear();
    LoadAndSettle();
    network.RewardedVideo().Show();
    presenter.presented[1].closed(AdPresentationEnd::Completed);
    ASSERT_TRUE(events.WaitFor(5));
    EXPECT_EQ(events.events(),
              (std::vector<std::string>{"loaded", "opening", "started", "rewarded", "closed"}));
}

TEST_F(AdMobileNetwork, BannersAppearOnceLoadedUntilHidden) {
    network.Initialize(ids::APP_ID_ANDROID);
    auto top = network.CreateBanner(ids::BANNER_UNIT_ANDROID, AdSize::Banner(), AdPosition::Top);
    auto corner =
        network.CreateBanner(ids::TEST_BANNER_UNIT, AdSize::Banner(), AdPosition::BottomRight);
    // An unknown unit still gives a banner object; the refusal comes only as an event after
    // LoadAd.
    auto wrong = network.CreateBanner("made-up-unit", AdSize::Banner(), AdPosition::Center);
    top->OnAdLoaded.Add([this] { events.Add("top loaded"); });
    wrong->OnAdFailedToLoad.Add([this](const std::string& why) { events.Add("wrong: " + why); });
    EXPECT_TRUE(network.VisibleBanners().empty());
    for (auto& banner : {top, corner, wrong})
        banner->LoadAd(AdRequest());
    network.Settle();

    EXPECT_EQ(events.events(),
              (std::vector<std::string>{"top loaded", "wrong: invalid ad unit id 'made-up-unit'"}));
    // Visible banners are listed in the order they were created. The corner banner has no handler,
    // so its load shows here and not in the events.
    EXPECT_EQ(network.VisibleBanners(), (std::vector<std::shared_ptr<BannerView>>{top, corner}));
    EXPECT_EQ(corner->position(), AdPosition::BottomRight);
    top->Hide();
    corner->Destroy();
    EXPECT_TRUE(network.VisibleBanners().empty());
    // Hide can be undone without another load, while the destroyed banner does not come back, so
    // one banner is visible.
    top->Show();
    EXPECT_EQ(network.VisibleBanners().size(), 1u);
}

TEST_F(AdMobileNetwork, ABannerDroppedBeforeItLoadsIsForgotten) {
    AdTimings timings = AdTimings::Zero();
    timings.load = 0.05;
    network.SetSimulation({AdOutcome::Watched, timings});
    network.Initialize(ids::APP_ID_ANDROID);
    auto banner = network.CreateBanner(ids::BANNER_UNIT_ANDROID, AdSize::Banner(), AdPosition::Top);
    banner->OnAdLoaded.Add([this] { events.Add("loaded"); });
    banner->LoadAd(AdRequest());
    // Lets go of the test's only reference while the load is still pending.
    banner.reset();
    // Twice the load delay, so the load is past due when Settle runs and an event for the dropped
    // banner would have been seen.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    network.Settle();
    EXPECT_TRUE(events.events().empty());
    EXPECT_TRUE(network.VisibleBanners().empty());
}

}  // namespace
