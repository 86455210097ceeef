// A headless run counts time from a fixed date: it must leave a player's saved advertisement
// cool-down as it is, whatever it saves.
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/FixedClock.h"
#include "game/ads/PlacementAdsManager.h"
#include "game/progress/SaveLoadManager.h"
#include "game/shared/Util.h"
#include "progress/CatalogueFixture.h"

namespace {

using controller::SaveLoadManager;

// As a headless run's clock: a date of its own, not the real time.
class RunClock : public engine::FixedClock {
  public:
    using FixedClock::FixedClock;
    bool TellsRealTime() const override { return false; }
};

class HeadlessClockSave : public testing_support::CatalogueFixture {
  protected:
    HeadlessClockSave() {
        engine::Clock::Set(std::make_unique<RunClock>(*engine::DateTime::FromCivil({2025, 1, 1})));
    }
    std::int64_t SavedTicks() const {
        return player::Util::StringByteToLong(prefs->GetString("ads_time"));
    }
};

TEST_F(HeadlessClockSave, KeepsThePlayersCoolDownThroughEverySave) {
    const engine::DateTime players = *engine::DateTime::FromCivil({2027, 1, 3, 16, 30, 0});
    SaveLoadManager::NewGame();
    prefs->SetString("ads_time", player::Util::LongToStringByte(players.Ticks()));
    SaveLoadManager::LoadGame();
    // A video watched in the run starts the hour on the run's own clock.
    PlacementAdsManager::adsTime = engine::Clock::UtcNow().AddSeconds(3600);
    SaveLoadManager::SaveAdsTime();
    EXPECT_EQ(SavedTicks(), players.Ticks());
    SaveLoadManager::SaveGame();
    EXPECT_EQ(SavedTicks(), players.Ticks());
    SaveLoadManager::NewGame();
    EXPECT_EQ(SavedTicks(), players.Ticks());
}

TEST_F(HeadlessClockSave, AStoreWithoutOneSavesNoCoolDown) {
    SaveLoadManager::NewGame();
    EXPECT_EQ(SavedTicks(), 0) << "not the run's fixed date";
    prefs->SetString("ads_time", std::string(8, '\xFF'));  // before the first day
    SaveLoadManager::SaveGame();
    EXPECT_EQ(SavedTicks(), 0) << "what cannot be read is not kept";
    prefs->DeleteAll();  // as a store of the layout before the cool-down was saved
    EXPECT_EQ(SaveLoadManager::ConvertSaveFile(14), 15);
    EXPECT_EQ(SavedTicks(), 0);
}

}  // namespace
