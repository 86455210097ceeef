/*
 * Follows ad placements through their states, from initialisation through filling and showing to
 * the refill. The recorder takes both state changes and show callbacks, so their order relative to
 * each other can be checked in one list. Start sets the simulated outcome, initialises the service
 * and settles it; tests that care only about a later show clear the recorder after that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdEventRecorder.h"
#include "engine/platform/ads/AdBuildSettings.h"
#include "engine/platform/ads/PlacementAdService.h"

using namespace engine;
namespace ids = engine::ad_settings;

namespace {

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a state is added. The "?" is reached only by a value outside the list.
const char* StateName(PlacementState state) {
    switch (state) {
        case PlacementState::Ready:
            return "Ready";
        case PlacementState::NotAvailable:
            return "NotAvailable";
        case PlacementState::Disabled:
            return "Disabled";
        case PlacementState::Waiting:
            return "Waiting";
        case PlacementState::NoFill:
            return "NoFill";
    }
    return "?";
}

const char* ResultName(ShowResult result) {
    switch (result) {
        case ShowResult::Failed:
            return "Failed";
        case ShowResult::Skipped:
            return "Skipped";
        case ShowResult::Finished:
            return "Finished";
    }
    return "?";
}

class AdPlacementService : public testing::Test {
  protected:
    AdPlacementService() {
        service.OnPlacementStateChanged.Add([this](const PlacementStateChange& change) {
            // Other placements change state as well. Their events would mix into the lists, so
            // only this one is recorded.
            if (change.placementId == "rewardedVideo") {
                events.Add(std::string(StateName(change.previous)) + " > " +
                           StateName(change.current));
            }
        });
    }
    void Start(AdOutcome outcome = AdOutcome::Watched) {
        // The outcome has to be set before Initialize, because placements start to fill from
        // there.
        service.SetSimulation({outcome, AdTimings::Zero()});
        service.Initialize(ids::GAME_ID_GOOGLE_PLAY, false);
        service.Settle();
    }
    ShowCallbacks Record() {
        return {[this] { events.Add("started"); },
                [this](ShowResult result) { events.Add(ResultName(result)); }};
    }

    PlacementAdService service;
    AdEventRecorder events;
};

TEST_F(AdPlacementService, PlacementsFillAfterInitialisationAndRefillAfterAShow) {
    EXPECT_FALSE(service.IsReady("rewardedVideo"));
    Start();
    EXPECT_TRUE(service.IsInitialized());
    EXPECT_FALSE(service.testMode());
    for (const char* id : {"rewardedVideo", "interstitialVideo", "bannerAdsGeneric"}) {
        EXPECT_TRUE(service.IsReady(id)) << id;
    }
    auto content = service.GetPlacementContent("rewardedVideo");
    // Asking twice gives the same content object, so one held from earlier can be asked again
    // after the refill, as the end of this test does.
    EXPECT_EQ(content, service.GetPlacementContent("rewardedVideo"));
    EXPECT_TRUE(content->IsReady());
    AdTimings timings = AdTimings::Zero();
    timings.video = 0.1;  // long enough to look at the placement while it shows
    service.SetSimulation({AdOutcome::Watched, timings});
    content->Show(Record());
    EXPECT_FALSE(content->IsReady()) << "shown content is used up at once";
    // Six events: two from Start and four from the show. The video lasts 0.1 s, so a Settle alone
    // could return before the end.
    ASSERT_TRUE(events.WaitFor(6));
    service.Settle();

    EXPECT_EQ(events.events(), (std::vector<std::string>{
                                   "NotAvailable > Waiting", "Waiting > Ready", "Ready > Waiting",
                                   "started", "Finished", "Waiting > Ready"}));
    for (const auto& id : events.threads())
        EXPECT_NE(id, std::this_thread::get_id());
    EXPECT_TRUE(content->IsReady());
}

TEST_F(AdPlacementService, ClosingEarlySkips) {
    Start(AdOutcome::ClosedEarly);
    events.Clear();
    // State changes of this placement are not recorded, so the list holds the two callbacks alone.
    service.GetPlacementContent("interstitialVideo")->Show(Record());
    service.Settle();
    EXPECT_EQ(events.events(), (std::vector<std::string>{"started", "Skipped"}));
}

TEST_F(AdPlacementService, WithoutAFillShowsFail) {
    Start(AdOutcome::NoFill);
    EXPECT_EQ(service.GetPlacementState("rewardedVideo"), PlacementState::NoFill);
    events.Clear();
    service.GetPlacementContent("rewardedVideo")->Show(Record());
    service.Settle();
    // A show that cannot run reports "Failed" without "started" before it, and the placement's
    // state does not change.
    EXPECT_EQ(events.events(), std::vector<std::string>{"Failed"});
}

TEST_F(AdPlacementService, ALoadErrorLeavesPlacementsUnavailable) {
    Start(AdOutcome::LoadError);
    EXPECT_EQ(service.GetPlacementState("rewardedVideo"), PlacementState::NotAvailable);
    EXPECT_FALSE(service.ShowBanner("bannerAdsGeneric"));
}

TEST_F(AdPlacementService, AnUnknownGameOrPlacementGetsNothing) {
    service.SetSimulation({AdOutcome::Watched, AdTimings::Zero()});
    service.Initialize("someone-elses-game", true);
    service.Settle();
    EXPECT_FALSE(service.IsInitialized());
    // The test mode flag is kept even though the game id was refused. The refusal is not final
    // either: the second Initialize, with a known id, fills the placements.
    EXPECT_TRUE(service.testMode());
    EXPECT_FALSE(service.IsReady("rewardedVideo"));

    service.Initialize(ids::GAME_ID_APPLE, false);
    service.Settle();
    EXPECT_TRUE(service.IsReady("rewardedVideo"));
    EXPECT_FALSE(service.IsReady("madeUpPlacement"));
    events.Clear();
    // An unknown placement still gives a content object rather than null, and its Show answers
    // through the callback.
    service.GetPlacementContent("madeUpPlacement")->Show(Record());
    service.Settle();
    EXPECT_EQ(events.events(), std::vector<std::string>{"Failed"});
}

TEST_F(AdPlacementService, TheBannerShowsAtAReadyPlacement) {
    EXPECT_FALSE(service.ShowBanner("bannerAdsGeneric"));
    Start();
    ASSERT_TRUE(service.ShowBanner("bannerAdsGeneric"));
    EXPECT_EQ(service.bannerPlacement(), "bannerAdsGeneric");
    service.HideBanner();
    EXPECT_FALSE(service.bannerPlacement().has_value());
}

}  // namespace
