// The accessibility choices act where they are meant to: reduced motion stills the camera, shape
// cues mark end points by their stars, and the main carrom carries its own mark.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Preferences.h"
#include "engine/render/MeshRenderer.h"
#include "game/game_flow/GameCarromManager.h"
#include "game/level_objects/Endpoint.h"
#include "game/piece/CameraFollow.h"
#include "game/piece/CameraManager.h"
#include "game/piece/Player.h"
#include "game/progress/SettingsManager.h"
#include "support/SceneFixture.h"

namespace {

using camera::CameraManager;
using controller::SettingsManager;

// Builds a small scene with settings, a following camera, a carrom, an effect and two end points,
// in which the tests switch one choice on or off and compare what the scene shows.
class Accessibility : public testing_support::SceneFixture {
  protected:
    Accessibility() {
        // A new memory store for each test, set before the scene is built, so no preference
        // carries over from another test.
        engine::Preferences::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        auto result = Build(R"({"name": "Root", "children": [
            {"name": "Settings", "components": [{"type": "SettingsManager"}]},
            {"name": "Camera", "position": [0, 30, -40], "rotation": [45, 0, 0], "components": [
              {"type": "Camera"},
              {"type": "CameraFollow", "positionSpeed": 1, "rotationSpeed": 1, "originalHeight": 30,
               "maxCameraMovement": [5, 5, 5], "minCameraMovement": [-5, -5, -5]}]},
            {"name": "Carrom", "position": [3, 0.125, 7]},
            {"name": "Effect", "scale": [1.5, 0, 1.5]},
            {"prefab": "points/end_one", "name": "One"},
            {"prefab": "points/end_three", "name": "Three"}]})");
        EXPECT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        settings = SettingsManager::Instance();
        cam = &scene().Find("Root/Camera")->transform();
        // The scene has no GameCarromManager, so the static pointers to the carrom and the effect
        // are set by hand. They must be set again for each test, as each builds its own scene.
        controller::GameCarromManager::carrom = scene().Find("Root/Carrom");
        controller::GameCarromManager::indicatorInstance = scene().Find("Root/Effect");
    }
    // Shakes, wobbles and pulses for a few steps; the camera's place and turn, the effect's size.
    std::tuple<engine::Vector3, engine::Vector3, engine::Vector3> Jolted() {
        // These steps let the camera follow the carrom first. The jolts are then set afresh on
        // each call, and two more steps let them act.
        Step(3, 0.02f);
        CameraManager::cameraShake = 2;
        CameraManager::cameraJigger = 15;
        CameraManager::indicatorJigger = 2.5f;
        Step(2, 0.02f);
        return {cam->position(), cam->eulerAngles(),
                scene().Find("Root/Effect")->transform().localScale()};
    }
    // Gives 0 both when the end point has no marks and when they are hidden; otherwise it counts
    // the mesh renderers below them.
    int StarBars(const char* endpoint) {
        engine::GameObject* marks = scene().Find(std::string("Root/") + endpoint + "/StarMarks");
        if (!marks || !marks->activeInHierarchy())
            return 0;
        return static_cast<int>(marks->GetComponentsInChildren<engine::MeshRenderer>().size());
    }
    // Both pointers lead into the scene, which owns what they point to.
    SettingsManager* settings;
    engine::Transform* cam;
};

TEST_F(Accessibility, ReducedMotionStillsTheShakeTheWobbleAndThePulse) {
    // Run first with the setting off, to show that these jolts do move the camera. Otherwise the
    // stillness checked below would prove nothing.
    auto [movedAt, movedTurn, movedScale] = Jolted();
    // The camera's resting place takes x 3 from the carrom, height 30 from originalHeight, and z
    // from the carrom's 7 plus the camera's offset.
    EXPECT_GT(engine::math::Distance(movedAt, {3, 30, 7 + camera::CameraFollow::CAMERA_Z}), 0.01f);
    EXPECT_GT(std::abs(engine::math::DeltaAngle(0, movedTurn.y)), 1.0f);

    settings->SetReducedMotion(true);
    // The same camera, just shaken, has to come back to rest under the same jolts.
    auto [stillAt, stillTurn, stillScale] = Jolted();
    EXPECT_NEAR(stillAt.x, 3, 1e-4f);
    EXPECT_NEAR(stillAt.z, 7 + camera::CameraFollow::CAMERA_Z, 1e-4f);
    EXPECT_NEAR(engine::math::DeltaAngle(0, stillTurn.y), 0, 1e-3f);
    // Compared exactly: the effect must keep the very size the scene gave it, not one close to it.
    EXPECT_EQ(stillScale, engine::Vector3(1.5f, 0, 1.5f));
}

TEST_F(Accessibility, ShapeCuesMarkEachEndPointWithItsStars) {
    Step();
    EXPECT_EQ(StarBars("One"), 0);
    settings->SetShapeCues(true);
    Step();
    EXPECT_EQ(StarBars("One"), 3) << "one star of three bars";
    // Three stars of three bars each make 9.
    EXPECT_EQ(StarBars("Three"), 9);
    settings->SetShapeCues(false);
    Step();
    // Switching the choice off must hide marks that were already shown.
    EXPECT_EQ(StarBars("Three"), 0);
}

// Without any setting, each end point shows its worth large: its stars painted on it, as
// many as it awards.
TEST_F(Accessibility, EveryEndPointPaintsTheStarsItAwards) {
    // Adds a second root beside the first, which is why its path starts with "Goals". With it, the
    // prefabs for one, two and three stars are all covered.
    auto result =
        Build(R"({"name": "Goals", "children": [{"prefab": "points/end_two", "name": "Two"}]})");
    ASSERT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
    for (const char* name : {"Root/One", "Root/Three", "Goals/Two"}) {
        SCOPED_TRACE(name);
        engine::GameObject* goal = scene().Find(name);
        ASSERT_NE(goal, nullptr);
        const auto* endpoint = goal->GetComponent<interaction::Endpoint>();
        const engine::Material& look =
            *goal->GetComponent<engine::MeshRenderer>()->sharedMaterial();
        EXPECT_EQ(look.emblem, engine::Emblem::Stars);
        // The count painted by the material is held against the end point's own award, so changing
        // one without the other fails here.
        EXPECT_EQ(look.emblemCount, endpoint->StarCount());
    }
}

// Needs none of the scene above: the pieces come straight from the carrom prefab, and no setting
// is touched.
class MainCarrom : public testing_support::SceneFixture {};

TEST_F(MainCarrom, MainAndOtherCarromsEachShowTheirOwnMark) {
    std::vector<engine::DataError> errors;
    auto tmpl = library().Load("piece/carrom", errors);
    ASSERT_TRUE(tmpl) << engine::JoinErrors(errors);
    for (bool main : {true, false}) {
        engine::GameObject* piece = scene().Instantiate(*tmpl, {0, 0, 0}, engine::math::IDENTITY);
        ASSERT_NE(piece, nullptr);
        // Set before the step, since the marks are checked after it. Each pass makes a new piece,
        // so neither starts with marks left by the other.
        piece->GetComponent<player::Player>()->isMain = main;
        Step();
        // Exactly one of the two marks may show: MainMark on the main carrom, OtherMark on the
        // rest.
        EXPECT_EQ(piece->transform().Find("MainMark")->gameObject().activeSelf(), main);
        EXPECT_EQ(piece->transform().Find("OtherMark")->gameObject().activeSelf(), !main);
        // The heart's layer must be the same for both kinds of piece.
        EXPECT_EQ(piece->transform().Find("Heart")->gameObject().layer(), 13);
    }
}

}  // namespace
