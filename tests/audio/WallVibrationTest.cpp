// A carrom flown into a wall: the phone vibrates longer for a harder hit, and not at all with the
// vibration switch off.
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Preferences.h"
#include "game/audio/Vibration.h"
#include "game/progress/SettingsManager.h"
#include "support/SceneFixture.h"

namespace {

using controller::Vibration;

// Runs real physics steps with the game's own wall and carrom, so the vibration comes from a
// collision and not from a direct call. The log in Vibration::state shows what was asked for.
class WallVibration : public testing_support::SceneFixture {
  protected:
    WallVibration() {
        engine::Preferences::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        scene().AddSystem<engine::PhysicsWorld>();
        // The floor has no friction, so the carrom is not slowed by it on the way to the wall at z
        // = 6.
        auto result = Build(R"({"name": "Board", "children": [
            {"name": "Settings", "components": [{"type": "SettingsManager"}]},
            {"name": "Floor", "position": [0, -0.5, 0], "scale": [40, 1, 40],
             "components": [{"type": "BoxCollider", "material": {"friction": 0}}]},
            {"prefab": "walls/normal", "position": [0, 0.5, 6], "scale": [20, 1, 1]}]})");
        EXPECT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        std::vector<engine::DataError> errors;
        carromTemplate = library().Load("piece/carrom", errors);
        EXPECT_TRUE(carromTemplate) << engine::JoinErrors(errors);
    }
    // The lengths asked for when a carrom at `speed` meets the wall.
    std::vector<std::int64_t> HitAt(float speed) {
        // The log is static and outlives a single hit, so it is emptied to leave only the requests
        // of this run.
        Vibration::state = {};
        engine::GameObject* piece =
            scene().Instantiate(*carromTemplate, {0, 0.13f, 0}, engine::math::IDENTITY);
        // One step with the piece at rest comes before the velocity is set, so it is already part
        // of the running scene when it is launched.
        Step(1, 0.02f);
        piece->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, speed});
        // 40 steps of 0.02 are 0.8 seconds. Even at speed 16 that is about 12.8 units of free
        // travel, well past the wall.
        Step(40, 0.02f);
        scene().Destroy(*piece);
        // Destroy takes effect at the end of a frame. This step removes the piece, so the next one
        // can start from the same spot without touching it.
        Step(1, 0.02f);
        std::vector<std::int64_t> lengths;
        for (const auto& request : Vibration::state.requests)
            lengths.push_back(request.milliseconds);
        return lengths;
    }
    // Loaded once and instantiated anew for each hit.
    std::shared_ptr<const engine::Template> carromTemplate;
};

TEST_F(WallVibration, AHarderHitVibratesLongerAndNoneWithTheSwitchOff) {
    const std::vector<std::int64_t> soft = HitAt(16);
    const std::vector<std::int64_t> hard = HitAt(52);
    ASSERT_FALSE(soft.empty());
    ASSERT_FALSE(hard.empty());
    EXPECT_GT(soft.front(), 0);
    // At a quarter millisecond per unit, speeds of 16 and 52 come to about 4 and 13. Both lie
    // under the cap of 15, so the harder hit can still show as longer.
    EXPECT_GT(hard.front(), soft.front());
    EXPECT_LE(hard.front(), 15);
    controller::SettingsManager::Instance()->SetVibration(false);
    // Repeats the speed that has just been shown to vibrate, so an empty list is down to the
    // switch and not to a missed wall.
    EXPECT_TRUE(HitAt(52).empty());
}

}  // namespace
