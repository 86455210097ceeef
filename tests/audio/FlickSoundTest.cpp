// A shot sounds as it leaves the finger, louder the harder it was pulled; a pull released in
// the dead zone shoots nothing and makes no sound.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Preferences.h"
#include "game/audio/AudioManager.h"
#include "game/game_flow/GameCarromManager.h"
#include "game/piece/TouchInput.h"
#include "support/SceneFixture.h"

namespace {

class FlickSound : public testing_support::SceneFixture {
  protected:
    // The fixture builds its own small board. The in-memory preference store and the silent
    // backend go in before Build, so the components it creates find both in place.
    FlickSound() {
        engine::Preferences::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        auto backend = std::make_unique<engine::SilentAudioBackend>();
        // UseBackend takes over the unique_ptr, so the raw pointer is taken first. It is good
        // until Shutdown in the destructor.
        silent = backend.get();
        engine::Audio::UseBackend(std::move(backend));
        scene().AddSystem<engine::PhysicsWorld>();
        auto result = Build(R"({"name": "Board", "children": [
            {"name": "Services", "components": [
              {"type": "AudioLoader",
               "soundEffects": [{"soundEffect": "Flick", "audioClip": "Flick", "volume": 0.4}]},
              {"type": "AudioManager"}, {"type": "SettingsManager"}]},
            {"name": "Floor", "position": [0, -0.5, 0], "scale": [40, 1, 40],
             "components": [{"type": "BoxCollider"}]},
            {"name": "Carrom", "position": [0, 0.125, 0], "components": [
              {"type": "Rigidbody", "freezeRotation": true},
              {"type": "CylinderCollider", "radius": 0.5, "height": 0.25},
              {"type": "Player", "durability": {"ref": "Carrom"}, "movement": {"ref": "Carrom"},
               "rigid": {"ref": "Carrom"}},
              {"type": "Movement", "decayRate": 1, "magThreshold": 0.4},
              {"type": "Durability"}]},
            {"name": "Input", "components": [{"type": "TouchInput", "maxPower": 1000,
              "maxDistance": 300, "triggerDistance": 20}]}]})");
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function and
        // cannot be used in a constructor.
        EXPECT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        input = scene().Find("Board/Input")->GetComponent<player::TouchInput>();
        controller::GameCarromManager::carrom = scene().Find("Board/Carrom");
        // Both are static and outlast the fixture, so they are set again for each test. 3 is more
        // than the two shots taken.
        controller::GameCarromManager::moveLeft = 3;
    }
    ~FlickSound() override { engine::Audio::Shutdown(); }

    // A pull of `pull` screen pixels of the 540 x 960 test screen, straight down.
    void Flick(float pull) {
        // Calls the drag handlers directly, without simulated touches or a Step, so a shot's sound
        // is on record as soon as this returns.
        input->movementEnabled = true;
        input->StartDrag({270, 480, 0});
        input->lastPosition = {270, 480, 0};
        input->EndDrag({270, 480 - pull, 0});
    }
    std::vector<float> FlickVolumes() const {
        std::vector<float> volumes;
        // Keeps the order of playing, which lets the test compare the first shot with the second.
        for (const auto& p : silent->played()) {
            if (p.oneShot && p.clip == "Flick")
                volumes.push_back(p.volume);
        }
        return volumes;
    }

    engine::SilentAudioBackend* silent;
    player::TouchInput* input;
};

// The full pull of 150 pixels matches maxDistance 300, so a pixel counts as 2: 7.5 gives 15, under
// triggerDistance 20, while 30 gives 60, a fifth of the full pull.
TEST_F(FlickSound, EveryShotSoundsLouderTheHarderItIsPulled) {
    Flick(7.5f);  // inside the dead zone
    EXPECT_TRUE(FlickVolumes().empty());
    EXPECT_EQ(controller::AudioManager::Instance()->played, std::vector<SoundEffect>{});

    Flick(30);
    Flick(150);  // the full pull
    const std::vector<float> volumes = FlickVolumes();
    // Fatal, since the lines below index both entries.
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_LT(volumes[0], volumes[1]);
    // With the full pull at 0.4, the soft shot has to lie between 0.12 and 0.4.
    EXPECT_GT(volumes[0], 0.3f * volumes[1]) << "a soft shot is still heard";
    EXPECT_NEAR(volumes[1], 0.4f, 1e-4f) << "the full pull plays at the catalogue volume";
    EXPECT_EQ(controller::AudioManager::Instance()->played,
              (std::vector<SoundEffect>{SoundEffect::Flick, SoundEffect::Flick}));
}

}  // namespace
