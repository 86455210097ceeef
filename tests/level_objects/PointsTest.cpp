// Starting point, checkpoints, end points and pickups met by a carrom, without the play flow.
#include <gtest/gtest.h>

#include <string>

#include "engine/math/Color.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/audio/EffectManager.h"
#include "game/game_flow/GameCarromManager.h"
#include "game/game_flow/GameManager.h"
#include "game/game_flow/GameStateManager.h"
#include "game/level_objects/CheckPoint.h"
#include "game/level_objects/Coin.h"
#include "game/level_objects/Endpoint.h"
#include "game/level_objects/HealingCoin.h"
#include "game/level_objects/Obstacle.h"
#include "game/level_objects/StartingPoint.h"
#include "game/level_objects/Teleporter.h"
#include "game/piece/CameraManager.h"
#include "game/piece/Durability.h"
#include "game/piece/Movement.h"
#include "game/piece/Player.h"
#include "support/SceneFixture.h"

namespace {

using controller::GameStateManager;
using engine::Vector3;

// Builds one small board with the points, pickups and obstacle under test plus a carrom, and gives
// the tests typed access to its pieces. Tests call a piece's trigger methods directly, so no
// physics contact has to be simulated, and then read the outcome from fields, ring transforms or
// the lists of played effects and sounds. Timed ring movements advance through Step. The managers
// hold static state that outlives a test, so it is cleared before the board is built and again
// when the test ends.
class PointsTest : public testing_support::SceneFixture {
  protected:
    PointsTest() {
        // Clearing comes before Build, so that the new components never meet a checkpoint or
        // record left by an earlier test in the same process.
        GameStateManager::Reset();
        controller::GameCarromManager::Reset();
        controller::GameManager::currentCheckPoint.Reset();
        camera::CameraManager::cameraJigger = 0;
        auto result = Build(R"({"name": "Board", "children": [
            {"name": "Services", "components": [{"type": "AudioManager"}, {"type": "EffectManager"}]},
            {"name": "Start", "position": [4, 3, 7], "components": [{"type": "StartingPoint",
              "carromData": [{"moveCount": 1, "isMain": true}]}]},
            {"name": "Check", "position": [0, 0, 10], "components": [{"type": "CheckPoint",
              "checkpointLevel": 1, "outer": {"ref": "Check/Ring"},
              "carromData": [{"moveCount": 1, "isMain": true}]}],
             "children": [{"name": "Ring", "scale": [1.1, 1, 1.1]}]},
            {"name": "Teleporter", "position": [2, 0, 3], "components": [{"type": "Teleporter",
              "destination": [0, 0, 5], "outer": {"ref": "Teleporter/Ring"}}],
             "children": [{"name": "Ring", "scale": [1.1, 1, 1.1]}]},
            {"name": "Coin", "position": [1, 0.3, 1], "components": [{"type": "Coin"}]},
            {"name": "Healing", "position": [2, 0.3, 1], "components": [{"type": "HealingCoin"}]},
            {"name": "Obstacle", "components": [{"type": "Obstacle"}]},
            {"name": "End", "components": [{"type": "BoxCollider", "isTrigger": true},
              {"type": "MeshRenderer", "mesh": "cube", "material": {"color": [0.2, 0.4, 0.8, 1]}},
              {"type": "Endpoint"}]},
            {"name": "Carrom", "components": [{"type": "CylinderCollider"},
              {"type": "Player", "durability": {"ref": "Carrom"},
               "movement": {"ref": "Carrom"}},
              {"type": "Movement"}, {"type": "Durability", "durability": 7, "maxDurability": 10}]}]})");
        // An ASSERT cannot be used here, because it returns from the enclosing function and gtest
        // does not allow that in a constructor.
        EXPECT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        player = Get<player::Player>("Carrom");
    }
    // The outcome is put back as well, since a test that destroys the main carrom may leave one
    // behind for the next fixture.
    ~PointsTest() override {
        GameStateManager::Reset();
        controller::GameCarromManager::Reset();
        controller::GameManager::currentCheckPoint.Reset();
        controller::GameManager::outcome = controller::GameManager::Outcome::None;
    }

    template <class T>
    T* Get(const std::string& name) {
        // Find's result is dereferenced unchecked, so the name must be a direct child of the
        // board; deeper objects such as the rings need their full path.
        return scene().Find("Board/" + name)->GetComponent<T>();
    }
    engine::Transform& Ring(const std::string& owner) {
        return scene().Find("Board/" + owner + "/Ring")->transform();
    }
    static void ExpectVec(const Vector3& actual, const Vector3& expected) {
        // The tolerance absorbs the rounding that builds up when a ring is moved over many 0.02 s
        // steps.
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }

    player::Player* player;
};

TEST_F(PointsTest, TheStartingPointSpawnsOnTheFloorAndOnlyFlagsItsTrigger) {
    auto* start = Get<interaction::StartingPoint>("Start");
    // The object stands at (4, 3, 7): x and z are kept, while the authored height of 3 gives way
    // to the floor height of 0.25.
    ExpectVec(start->GetRespawnPosition(), {4, 0.25f, 7});
    EXPECT_TRUE(start->triggered);
    EXPECT_EQ(start->level, 0);
    start->SetTrigger(false);
    EXPECT_FALSE(start->triggered);
}

TEST_F(PointsTest, OnlyTheMainCarromTakesACheckpoint) {
    auto* start = Get<interaction::StartingPoint>("Start");
    auto* check = Get<interaction::CheckPoint>("Check");
    // Makes the level 0 start current first, so the level 1 checkpoint has something to take over
    // from.
    controller::GameCarromManager::UpdateCheckPoint(*start);
    EXPECT_EQ(check->level, 1);
    EXPECT_FALSE(check->triggered);

    // The same carrom is used for both attempts with just this flag changed, which pins the
    // refusal on isMain.
    player->isMain = false;
    check->TriggerAction(*player);
    EXPECT_EQ(controller::GameManager::currentCheckPoint.get(), start);

    player->isMain = true;
    check->TriggerAction(*player);
    EXPECT_EQ(controller::GameManager::currentCheckPoint.get(), check);
    EXPECT_TRUE(check->triggered);
    // Taking a checkpoint also clears the flag of the one it replaces, leaving a single triggered
    // point.
    EXPECT_FALSE(start->triggered);
}

TEST_F(PointsTest, ACheckpointRingRisesOnActivationAndSinksBackWhenReplaced) {
    auto* check = Get<interaction::CheckPoint>("Check");
    engine::Transform& ring = Ring("Check");
    Step(1, 0.02f);  // the scene's first frame
    check->SetTrigger(true);
    Step(15, 0.02f);  // 0.3 s into the swell
    // The ring grows from 1.1 to 1.2, and after 15 x 0.02 = 0.3 s it has gained 0.06 of that 0.1,
    // as a steady 0.5 s rise would.
    ExpectVec(ring.localScale(), {1.16f, 1, 1.16f});
    // One more second runs far past the end of the rise, which shows that the ring holds its final
    // size and height.
    Step(50, 0.02f);
    ExpectVec(ring.localScale(), {1.2f, 1, 1.2f});
    ExpectVec(ring.localPosition(), {0, 0.1f, 0});

    check->SetTrigger(false);
    // Sinking is slower than rising: 25 steps are 0.5 s and cover half the way, so the full
    // descent takes 1 s.
    Step(25, 0.02f);  // halfway down
    ExpectVec(ring.localScale(), {1.15f, 1, 1.15f});
    ExpectVec(ring.localPosition(), {0, 0.05f, 0});
    // Brings the descent to 55 steps, or 1.1 s, just past its end.
    Step(30, 0.02f);
    ExpectVec(ring.localScale(), {1.1f, 1, 1.1f});
    ExpectVec(ring.localPosition(), {0, 0, 0});
}

TEST_F(PointsTest, AnEndPointPalesPerOccupantAndRecoversWhenAllHaveLeft) {
    auto* end = Get<interaction::Endpoint>("End");
    auto* collider = Get<engine::CylinderCollider>("Carrom");
    engine::Material& material = Get<engine::MeshRenderer>("End")->material();
    // Taken as a copy, because material is a reference whose colour changes under the calls below.
    const engine::Color authored = material.color;
    // For (0.2, 0.4, 0.8) this is (0.8 - 0.2) / 0.8 = 0.75, so two entries lower it to 0.45 and
    // then 0.15 without reaching zero.
    float saturation = engine::math::RGBToHSV(authored).s;

    end->OnTriggerEnter(*collider);
    EXPECT_NEAR(engine::math::RGBToHSV(material.color).s, saturation - 0.3f, 1e-4f);
    // The same collider enters again and still counts as a second occupant, so entries are
    // counted, not distinct colliders.
    end->OnTriggerEnter(*collider);
    EXPECT_NEAR(engine::math::RGBToHSV(material.color).s, saturation - 0.6f, 1e-4f);
    // A first exit leaves the colour as it was; there is no step back per occupant.
    end->OnTriggerExit(*collider);
    EXPECT_NEAR(engine::math::RGBToHSV(material.color).s, saturation - 0.6f, 1e-4f);
    end->OnTriggerExit(*collider);
    // Compared exactly, so the authored colour itself has to come back, not one rebuilt by adding
    // saturation with rounding.
    EXPECT_EQ(material.color, authored);
    EXPECT_EQ(end->count, 0);
}

TEST_F(PointsTest, ATeleporterSendsToItsDestinationAbsoluteOrRelative) {
    auto* teleporter = Get<interaction::Teleporter>("Teleporter");
    ExpectVec(teleporter->Target(), {0, 0, 5});
    teleporter->relative = true;
    // The destination is now an offset from the teleporter: (2, 0, 3) + (0, 0, 5) = (2, 0, 8).
    ExpectVec(teleporter->Target(), {2, 0, 8});

    teleporter->TriggerAction(*player);
    auto* movement = Get<player::Movement>("Carrom");
    // No frame is stepped after the trigger, so what is checked is the request left on Movement,
    // not the move itself.
    EXPECT_TRUE(movement->forceMove);
    ExpectVec(movement->forceMoveLocation, {2, 0, 8});
}

TEST_F(PointsTest, ATeleporterRingBouncesUpAndBackInEightTenthsOfASecond) {
    auto* teleporter = Get<interaction::Teleporter>("Teleporter");
    engine::Transform& ring = Ring("Teleporter");
    Step(1, 0.02f);  // the scene's first frame
    teleporter->TriggerAction(*player);
    Step(10, 0.02f);  // 0.2 s: halfway up
    ExpectVec(ring.localScale(), {1.25f, 1, 1.25f});
    ExpectVec(ring.localPosition(), {0, 0.2f, 0});
    // At 0.4 s the ring is at its peak, 0.3 above its resting scale of 1.1.
    Step(10, 0.02f);
    ExpectVec(ring.localScale(), {1.4f, 1, 1.4f});
    // Reaches 0.9 s in all, a little past the end of the bounce, where the ring must be exactly at
    // rest.
    Step(25, 0.02f);
    ExpectVec(ring.localScale(), {1.1f, 1, 1.1f});
    ExpectVec(ring.localPosition(), {0, 0, 0});
}

TEST_F(PointsTest, PickupsHideThemselvesAndBackOnARevert) {
    auto* coin = Get<interaction::Coin>("Coin");
    auto* healing = Get<interaction::HealingCoin>("Healing");
    auto& effects = *controller::EffectManager::Instance();
    auto& audio = *controller::AudioManager::Instance();

    coin->TriggerAction(*player);
    healing->TriggerAction(*player);
    EXPECT_FALSE(coin->gameObject().activeSelf());
    EXPECT_FALSE(healing->gameObject().activeSelf());
    EXPECT_EQ(Get<player::Durability>("Carrom")->durability, 10);  // 7 + 8, capped at 10
    EXPECT_FLOAT_EQ(camera::CameraManager::cameraJigger, 30);
    // Stops the test here if an effect is missing, since the next lines index both entries in
    // trigger order.
    ASSERT_EQ(effects.played.size(), 2u);
    ExpectVec(effects.played[0].position, {1, 0.3f, 1});
    ExpectVec(effects.played[1].position, {2, 0.3f, 1});
    EXPECT_EQ(effects.played[1].effect, Effect::CoinExplode);
    EXPECT_EQ(audio.played, std::vector<SoundEffect>{SoundEffect::GetCoin});  // healing is silent

    GameStateManager::StatRevert();
    EXPECT_TRUE(coin->gameObject().activeSelf());
    EXPECT_TRUE(healing->gameObject().activeSelf());
}

TEST_F(PointsTest, AnObstacleDestroysTheCarromWhateverItsHitPoints) {
    // Written straight to the field, so it can exceed the maximum of 10 and rule out a kill by
    // ordinary damage.
    Get<player::Durability>("Carrom")->durability = 1000;
    Get<interaction::Obstacle>("Obstacle")->TriggerAction(*player);
    EXPECT_FALSE(player->gameObject().activeSelf());
    EXPECT_TRUE(Get<interaction::Obstacle>("Obstacle")->gameObject().activeSelf());
    // Comparing the whole list also proves that the death sound is played once and nothing else
    // with it.
    EXPECT_EQ(controller::AudioManager::Instance()->played,
              std::vector<SoundEffect>{SoundEffect::Dead});
}

}  // namespace
