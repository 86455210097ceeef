// The player's switches last across launches and across full saves, which clear the store.
#include <gtest/gtest.h>

#include "game/progress/SaveLoadManager.h"
#include "game/progress/SettingsManager.h"
#include "progress/CatalogueFixture.h"

namespace {

using controller::SaveLoadManager;
using controller::SettingsManager;

class Settings : public testing_support::CatalogueFixture {
  protected:
    // Acts as one start of the game: the SettingsManager built here takes its switches from prefs.
    // The reference it returns is good only until the scene is cleared.
    SettingsManager& Launch() {
        auto result = Build(R"({"name": "Settings", "components": [{"type": "SettingsManager"}]})");
        EXPECT_TRUE(result.ok());
        return *scene().Find("Settings")->GetComponent<SettingsManager>();
    }
};

TEST_F(Settings, AFirstLaunchHasSoundAndVibrationOnAndTheRestOff) {
    const SettingsManager& settings = Launch();
    EXPECT_EQ(settings.switches(), SettingsManager::Switches{});
    EXPECT_TRUE(settings.Sound());
    EXPECT_TRUE(settings.Vibration());
    EXPECT_FALSE(settings.ReducedMotion() || settings.ShapeCues() || settings.LeftHanded());
}

TEST_F(Settings, EachChangeIsStoredAtOnceAndTakenAtTheNextLaunch) {
    SettingsManager& first = Launch();
    first.SetSound(false);
    first.SetReducedMotion(true);
    first.SetShapeCues(true);
    first.SetLeftHanded(true);
    EXPECT_EQ(prefs->GetInt("settings_sound"), 0);
    // Vibration was never changed, yet its default is in the store as well.
    EXPECT_EQ(prefs->GetInt("settings_vibration"), 1);
    EXPECT_EQ(prefs->GetInt("settings_reduced_motion"), 1);
    EXPECT_EQ(prefs->GetInt("settings_shape_cues"), 1);
    EXPECT_EQ(prefs->GetInt("settings_left_handed"), 1);
    // Destroys the first manager, so the next one can know the choices only from prefs; `first`
    // must not be used after this.
    scene().Clear();
    const SettingsManager& next = Launch();
    EXPECT_EQ(next.switches(), (SettingsManager::Switches{false, true, true, true, true}));
}

TEST_F(Settings, AFullSaveAndANewGameWriteThemAgain) {
    SettingsManager& settings = Launch();
    SaveLoadManager::LoadGame();
    settings.SetVibration(false);
    settings.SetShapeCues(true);
    const SettingsManager::Switches chosen = settings.switches();
    SaveLoadManager::SaveGame();
    // Saving clears the store, so the switches are there only if they were written again. `chosen`
    // is a copy taken before, which the save cannot alter.
    EXPECT_EQ(SettingsManager::Read(*prefs), chosen);
    SaveLoadManager::NewGame();
    EXPECT_EQ(SettingsManager::Read(*prefs), chosen);
    EXPECT_EQ(prefs->GetInt("savefile_version"), SaveLoadManager::saveFileVersion);
}

TEST_F(Settings, WithoutASettingsObjectAFullSaveKeepsWhatWasStored) {
    // Both values are the opposite of their defaults, so falling back to defaults during the save
    // would show. No Launch call here means no manager in the scene to supply them.
    prefs->SetInt("settings_sound", 0);
    prefs->SetInt("settings_left_handed", 1);
    SaveLoadManager::LoadGame();
    SaveLoadManager::SaveGame();
    EXPECT_EQ(prefs->GetInt("settings_sound"), 0);
    EXPECT_EQ(prefs->GetInt("settings_left_handed"), 1);
}

TEST_F(Settings, AStoredValueThatIsNotANumberLeavesItsDefault) {
    // Text under a switch's key is ignored, even the single byte 0x01 used for reduced motion
    // below, while the number 7 reads as on.
    prefs->SetString("settings_sound", "off");
    prefs->SetInt("settings_vibration", 7);
    prefs->SetString("settings_reduced_motion", std::string("\x01", 1));
    const SettingsManager& settings = Launch();
    EXPECT_TRUE(settings.Sound());
    EXPECT_TRUE(settings.Vibration());
    EXPECT_FALSE(settings.ReducedMotion());
}

}  // namespace
