// A chapter without levels, chosen and saved: its level index is -1 and stays -1 launch after
// launch.
#include <gtest/gtest.h>

#include <limits>

#include "game/progress/SaveLoadManager.h"
#include "progress/CatalogueFixture.h"

namespace {

using controller::LevelManager;
using controller::SaveLoadManager;

// The chapter list is replaced so that Gamma, open from 0 stars, has an empty level list beside a
// normal chapter.
class EmptyChapter : public testing_support::CatalogueFixture {
  protected:
    EmptyChapter()
        : CatalogueFixture(R"([
            {"chapter": "Alpha", "requiredStars": 0, "levels": [{"name": "a1"}, {"name": "a2"}]},
            {"chapter": "Gamma", "requiredStars": 0, "levels": []}])") {}
    LevelManager& manager() { return *LevelManager::Instance(); }
};

TEST_F(EmptyChapter, AnyIndexIsMinusOne) {
    // The `::` is needed: inside the fixture, plain `Chapter` finds the inherited method
    // Chapter(int), not the enum.
    manager().SetChapterIndex(::Chapter::Gamma);
    // A chapter of n levels has indices 0 to n - 1, so with n = 0 none of these values can be
    // kept, not even 0.
    for (int value :
         {-1, 0, 1, 99, -5, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        manager().SetLevelIndex(value);
        EXPECT_EQ(manager().LevelIndex(), -1) << value;
    }
}

TEST_F(EmptyChapter, TheIndexHoldsAcrossLaunches) {
    SaveLoadManager::LoadGame();  // a new game
    manager().SetChapterIndex(::Chapter::Gamma);
    manager().SetLevelIndex(0);
    SaveLoadManager::SaveLastPlayed();
    // Each round saves what it has just loaded, so an index that drifted by one per launch would
    // show in a later round.
    for (int launch = 0; launch < 3; ++launch) {
        SaveLoadManager::LoadGame();
        EXPECT_EQ(manager().LevelIndex(), -1) << "launch " << launch;
        SaveLoadManager::SaveLastPlayed();
        EXPECT_EQ(prefs->GetInt("last_level"), -1) << "launch " << launch;
    }
}

}  // namespace
