/*
 * Gives each test a scene with a LevelLoader holding the given chapters and a LevelManager, backed
 * by a fresh in-memory store and a fixed clock. The constructor first empties the static coin
 * total and power-up map, which would otherwise carry over from an earlier test in the same
 * process. It then installs the store and the clock and builds the scene last, so that the
 * components start with both in place.
 */
#pragma once

#include <memory>

#include "engine/platform/Clock.h"
#include "engine/platform/FixedClock.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Preferences.h"
#include "game/progress/LevelLoader.h"
#include "game/progress/LevelManager.h"
#include "support/SceneFixture.h"

namespace testing_support {

// A catalogue (by default two chapters of three levels), a level manager, a store in memory and a
// clock standing still; the player's wealth starts empty, as at launch.
class CatalogueFixture : public SceneFixture {
  protected:
    static constexpr const char* TWO_CHAPTERS = R"([
        {"chapter": "Alpha", "requiredStars": 0, "levels": [{"name": "a1"}, {"name": "a2"}, {"name": "a3"}]},
        {"chapter": "Beta", "requiredStars": 5, "levels": [{"name": "b1"}, {"name": "b2"}, {"name": "b3"}]}])";

    explicit CatalogueFixture(const char* chapters = TWO_CHAPTERS) {
        controller::LevelManager::totalCoins = 0;
        controller::LevelManager::powerUps.clear();
        auto store = std::make_unique<engine::MemoryPreferenceStore>();
        // Taken before the move below empties `store`. The pointer owns nothing and is good only
        // while this store stays installed.
        prefs = store.get();
        engine::Preferences::SetStore(std::move(store));
        auto clock = std::make_unique<engine::FixedClock>(engine::DateTime::FromTicks(123456789));
        engine::Clock::Set(std::move(clock));
        auto result =
            Build(R"({"name": "Progress", "components": [{"type": "LevelLoader", "chapters": )" +
                  std::string(chapters) + R"(}, {"type": "LevelManager"}]})");
        EXPECT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
    }
    controller::LevelLoader::ChapterType& Chapter(int i) {
        return controller::LevelLoader::ChapterList()[static_cast<std::size_t>(i)];
    }
    engine::IPreferenceStore* prefs;
};

}  // namespace testing_support
