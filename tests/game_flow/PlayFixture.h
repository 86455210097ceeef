#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/AudioManager.h"
#include "game/audio/EffectManager.h"
#include "game/game_flow/GameCarromManager.h"
#include "game/game_flow/GameManager.h"
#include "game/piece/Movement.h"
#include "game/piece/Player.h"
#include "game/piece/TouchInput.h"
#include "support/SceneFixture.h"

namespace testing_support {

// A level placed in the scene (debug mode) with the real carrom template and flick input: a
// wide floor without walls, the start at (0, -15), the given queue and any further level
// objects. Frames of 0.02 s run exactly one fixed step and frames of 0.01 s none, so a test can
// put a release and a stop into the same frame or into the frames around a fixed step.
class PlayFixture : public SceneFixture {
  public:
    static constexpr float STEP = 0.02f;     // one fixed step
    static constexpr float NO_STEP = 0.01f;  // none, after whole steps

  protected:
    void BuildLevel(const std::string& carromData, const std::string& levelObjects = "") {
        scene().AddSystem<engine::PhysicsWorld>();
        std::string extra = levelObjects.empty() ? "" : ", " + levelObjects;
        auto result = Build(R"({"name": "play", "objects": [
            {"name": "Game", "components": [
              {"type": "GameLoader", "carrom": {"template": "piece/carrom"}, "isDebug": true,
               "levelObject": {"ref": "Level"}},
              {"type": "TouchInput", "maxPower": 50000, "maxDistance": 300, "triggerDistance": 20}]},
            {"name": "Services", "components": [{"type": "PageManager"}, {"type": "AudioManager"},
                                                {"type": "EffectManager"}]},
            {"name": "Level", "children": [
              {"name": "Floor", "position": [0, -0.5, 0], "scale": [40, 1, 60],
               "components": [{"type": "BoxCollider", "material": {"friction": 0.05}}]},
              {"prefab": "points/start", "position": [0, 0.01, -15],
               "components": [{"type": "StartingPoint", "carromData": )" +
                            carromData + "}]}" + extra + "]}]}");
        ASSERT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        input = scene().Find("Game")->GetComponent<player::TouchInput>();
        Settle();  // the first carrom spawns and settles on the floor
    }
    // A spawned carrom drops onto the floor and bounces (fast enough to count as moving) before
    // it rests.
    void Settle() { Step(40, STEP); }
    ~PlayFixture() override { engine::Input::Reset(); }

    static player::Player* Piece(std::size_t i) {
        return controller::GameCarromManager::carromStats.at(i).get();
    }
    static engine::Rigidbody& Body(player::Player* p) { return *p->rigid; }
    static float Speed(player::Player* p) { return engine::math::Magnitude(p->rigid->velocity()); }
    // Puts a piece at rest somewhere else on the board.
    void Place(player::Player* p, const engine::Vector3& position) {
        p->transform().SetPosition(position);
        p->rigid->SetVelocity(engine::math::ZERO);
    }
    // A piece that was rolling and is now slower than its stop speed: its next per-frame test
    // stops it.
    static void AboutToRest(player::Player* p) {
        p->isMoving = true;
        p->rigid->SetVelocity({0.2f, 0, 0});
    }

    // One finger through the flick input: down, pulled `pull` pixels down the screen (a shot up
    // the board) and released in the frame that `release` runs.
    void PressAndPull(float pull) {
        Touch(engine::TouchPhase::Began, 480);
        Step(1, STEP);
        Touch(engine::TouchPhase::Moved, 480 - pull);
        Step(1, STEP);
        Touch(engine::TouchPhase::Ended, 480 - pull);
    }
    void Touch(engine::TouchPhase phase, float y) {
        engine::InputState state;
        state.touches.push_back({0, {270, y}, {0, 0}, phase});
        engine::Input::SetFrame(std::move(state));
    }
    void Lift() { engine::Input::Reset(); }

    player::TouchInput* input = nullptr;
};

}  // namespace testing_support
