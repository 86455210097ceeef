// The guide line drawn from the shipped carrom: close to a wall, and back across the carrom
// that shoots.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LineRenderer.h"
#include "game/game_flow/GameCarromManager.h"
#include "game/piece/GuideLine.h"
#include "game/piece/TouchInput.h"
#include "support/SceneFixture.h"

namespace {

using engine::Vector3;

// The carrom in play at the origin with a guide line of three segments; walls placed per test.
class GuideLineWallTest : public testing_support::SceneFixture {
  protected:
    GuideLineWallTest() {
        scene().AddSystem<engine::PhysicsWorld>();
        AddTemplate("segment", R"({"components": [{"type": "LineRenderer", "enabled": false}]})");
        auto result = Build(R"({"name": "Input", "components": [
            {"type": "TouchInput", "guideLine": {"ref": "Line"}}],
            "children": [{"name": "Line", "components": [
                {"type": "GuideLine", "maxLineCount": 3, "line": {"template": "segment"}}]}]})");
        EXPECT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        input = scene().Find("Input")->GetComponent<player::TouchInput>();
        line = scene().Find("Input/Line")->GetComponent<player::GuideLine>();
        Build(R"({"name": "Floor", "layer": 10, "position": [0, -0.5, 0], "scale": [40, 1, 40],
                  "components": [{"type": "BoxCollider"}]})");
        shooter = Put("piece/carrom", {0, 0.125f, 0});
        controller::GameCarromManager::carrom = shooter;
        Step(1);  // the segments are made when the line first becomes active
    }

    engine::GameObject* Put(const std::string& prefab, const Vector3& at,
                            const Vector3& scale = {1, 1, 1}) {
        auto num = [](float v) { return std::to_string(v); };
        auto result = Build(R"({"prefab": ")" + prefab + R"(", "position": [)" + num(at.x) + ", " +
                            num(at.y) + ", " + num(at.z) + R"(], "scale": [)" + num(scale.x) +
                            ", " + num(scale.y) + ", " + num(scale.z) + "]}");
        EXPECT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        return result.roots.empty() ? nullptr : result.roots.front();
    }
    // A long wall across the board whose near face lies at z = `face`.
    engine::GameObject* WallAt(float face) {
        return Put("walls/normal", {0, 0.5f, face + 0.5f}, {20, 1, 1});
    }

    // The points of the drawn polyline.
    std::vector<Vector3> Points() const {
        std::vector<Vector3> out;
        for (auto& handle : line->lineRenderer) {
            if (!handle || !handle->enabled())
                break;
            if (out.empty())
                out.push_back(handle->positions[0]);
            out.push_back(handle->positions[1]);
        }
        return out;
    }

    player::TouchInput* input = nullptr;
    player::GuideLine* line = nullptr;
    engine::GameObject* shooter = nullptr;
};

TEST_F(GuideLineWallTest, CloseToAWallTheLineStartsAtTheCarromAndBouncesOffTheFace) {
    engine::GameObject* wall = WallAt(10);
    for (float gap : {0.05f, 0.2f, 0.45f, 0.6f}) {
        for (float angle : {0.0f, 30.0f}) {
            SCOPED_TRACE("gap " + std::to_string(gap) + ", angle " + std::to_string(angle));
            float face = 0.5f + gap;  // the carrom's radius is 0.5
            wall->transform().SetPosition({0, 0.5f, face + 0.5f});
            Step(1);

            const Vector3 centre = shooter->transform().position();
            float a = angle * engine::math::DEG_TO_RAD;
            Vector3 dir{std::sin(a), 0, std::cos(a)};
            input->DrawGuideLine(centre, dir, 10.0f);
            auto points = Points();
            ASSERT_EQ(points.size(), 3u);
            EXPECT_NEAR(engine::math::Distance(points[0], centre), 0.0f, 1e-5f);
            // On the face, where the aim meets it.
            EXPECT_NEAR(points[1].z, face, 0.03f);  // the carrom stays put at z = 0
            EXPECT_NEAR(points[1].x, centre.x + (face - centre.z) * std::tan(a), 0.03f);
            EXPECT_NEAR(points[1].y, centre.y, 0.03f);
            // Mirrored in the face, and the rest of the length beyond the bounce.
            Vector3 out = engine::math::Normalized(points[2] - points[1]);
            EXPECT_NEAR(out.x, dir.x, 1e-3f);
            EXPECT_NEAR(out.z, -dir.z, 1e-3f);
            float first = engine::math::Distance(points[0], points[1]);
            EXPECT_NEAR(engine::math::Distance(points[1], points[2]), 10.0f - first, 0.05f);
        }
    }
}

TEST_F(GuideLineWallTest, TheLinePassesBackThroughTheShooterToThePieceBehindIt) {
    WallAt(3);
    engine::GameObject* behind = Put("piece/carrom", {0, 0.125f, -3});
    ASSERT_NE(behind, nullptr);
    Step(1);
    input->DrawGuideLine(shooter->transform().position(), {0, 0, 1}, 12.0f);
    auto points = Points();
    ASSERT_EQ(points.size(), 4u);
    EXPECT_NEAR(points[1].z, 3.0f, 0.03f);
    // Straight back across the shooter to the near edge of the other piece.
    EXPECT_NEAR(points[2].z, -2.5f, 0.03f);
    EXPECT_GT(points[3].z, points[2].z);
}

}  // namespace
