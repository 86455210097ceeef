#pragma once

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FixedClock.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/PlatformSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/ads/AdServices.h"
#include "game/ads/AdMobManager.h"
#include "game/ads/PlacementAdsManager.h"
#include "support/SceneFixture.h"

namespace testing_support {

// Both ad facades in a scene of their own, over fresh headless ad services (events delivered
// before each frame), a clock that stands still unless told and an empty preference store.
class AdFacadeFixture : public SceneFixture {
  protected:
    static inline const engine::DateTime TEN_O_CLOCK =
        *engine::DateTime::FromCivil({2026, 3, 14, 10, 0, 0});

    explicit AdFacadeFixture(engine::AdOutcome outcome = engine::AdOutcome::Watched) {
        engine::AdServices::Start(true, outcome);
        auto clock = std::make_unique<engine::FixedClock>(TEN_O_CLOCK);
        this->clock = clock.get();
        engine::Clock::Set(std::move(clock));
        engine::Preferences::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        scene().AddSystem<engine::PlatformSystem>();
    }
    ~AdFacadeFixture() override { engine::AdServices::Shutdown(); }

    // The facades on one object, each with its own blocker; `extra` adds fields or objects.
    void BuildAds(const std::string& mobileFields = "", const std::string& placementFields = "") {
        auto result = Build(R"({"name": "ads", "objects": [
            {"name": "Ads", "components": [
              {"type": "AdMobManager", "refBlocker": {"ref": "Ads/MobileBlocker"})" +
                            mobileFields + R"(},
              {"type": "PlacementAdsManager", "refBlocker": {"ref": "Ads/PlacementBlocker"})" +
                            placementFields + R"(}],
             "children": [{"name": "MobileBlocker", "active": false},
                          {"name": "PlacementBlocker", "active": false}]}]})");
        ASSERT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        Step();  // the first requests are answered
    }

    static AdMobManager& Mobile() { return *AdMobManager::Instance(); }
    static PlacementAdsManager& Placement() { return *PlacementAdsManager::Instance(); }
    bool MobileBlockerShown() { return scene().Find("Ads/MobileBlocker")->activeSelf(); }
    bool PlacementBlockerShown() { return scene().Find("Ads/PlacementBlocker")->activeSelf(); }

    engine::FixedClock* clock = nullptr;
};

}  // namespace testing_support
