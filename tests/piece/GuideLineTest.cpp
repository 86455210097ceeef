/*
 * Aims a guide line through a small scene and checks the segments it switches on. DrawGuideLine
 * takes a start, a direction and a length; the result shows in a pool of three LineRenderers, from
 * which Drawn collects the enabled ones. Walls and volumes are placed and stepped into the physics
 * world before aiming, because what lies there bends or ends the line. The last test skips the
 * aiming and hands points straight to SetPositions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LineRenderer.h"
#include "game/game_flow/GameCarromManager.h"
#include "game/piece/GuideLine.h"
#include "game/piece/TouchInput.h"
#include "support/SceneFixture.h"

namespace {

using engine::Vector3;

// A guide line with three segments, and walls and volumes placed per test.
class GuideLineTest : public testing_support::SceneFixture {
  protected:
    GuideLineTest() {
        scene().AddSystem<engine::PhysicsWorld>();
        // The template is registered before the JSON that names it is built.
        AddTemplate("segment", R"({"components": [{"type": "LineRenderer", "enabled": false}]})");
        auto result = Build(R"({"name": "Input", "components": [
            {"type": "TouchInput", "guideLine": {"ref": "Line"}}],
            "children": [{"name": "Line", "components": [
                {"type": "GuideLine", "maxLineCount": 3, "line": {"template": "segment"}}]}]})");
        EXPECT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        input = scene().Find("Input")->GetComponent<player::TouchInput>();
        line = scene().Find("Input/Line")->GetComponent<player::GuideLine>();
        Step(1);  // the segments are made when the line first becomes active
    }

    void Place(const std::string& json) {
        auto result = Build(json);
        ASSERT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        Step(1);  // into the physics world
    }

    // The segments switched on, as (from, to) pairs.
    std::vector<std::pair<Vector3, Vector3>> Drawn() const {
        std::vector<std::pair<Vector3, Vector3>> out;
        for (auto& handle : line->lineRenderer) {
            // Empty slots and disabled segments are skipped, so the size of the result is the
            // number of segments on show.
            if (handle && handle->enabled())
                out.emplace_back(handle->positions[0], handle->positions[1]);
        }
        return out;
    }

    player::TouchInput* input = nullptr;
    player::GuideLine* line = nullptr;
};

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-2f);
    EXPECT_NEAR(a.y, b.y, 1e-2f);
    EXPECT_NEAR(a.z, b.z, 1e-2f);
}

TEST_F(GuideLineTest, WithNothingInRangeTheLineIsOneSegmentOfTheFullLength) {
    input->DrawGuideLine({0, 0.1f, 0}, {0, 0, 1}, 9.0f);
    auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 1u);
    ExpectNear(drawn[0].second, {0, 0.1f, 9});
    EXPECT_FLOAT_EQ(line->lineRenderer[0]->startColor.a, 1.0f);
    EXPECT_NEAR(line->lineRenderer[0]->endColor.a, 0.0f, 1e-6f);
}

TEST_F(GuideLineTest, AWallAddsABounceAndTriggersOtherThanObstaclesDoNot) {
    Place(R"({"name": "Wall", "position": [0, 0, 6.5], "scale": [20, 1, 1],
              "components": [{"type": "BoxCollider"}, {"type": "NormalWall"}]})");
    Place(R"({"name": "Coin", "position": [0, 0, 3], "components": [
              {"type": "SphereCollider", "isTrigger": true, "radius": 0.5}, {"type": "Coin"}]})");
    // Along +z at 45 degrees: the wall's face at z = 6 is met after 6 * sqrt(2).
    Vector3 dir = engine::math::Normalized({1, 0, 1});
    // The wall is met after 8.49 units, so a length of 12 leaves about 3.5 for a second segment.
    input->DrawGuideLine({0, 0, 0}, dir, 12.0f);
    auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 2u);
    // The line bends on the wall's face, where the aim meets it.
    ExpectNear(drawn[0].second, {6, 0, 6});
    ExpectNear(drawn[1].first, {6, 0, 6});
    EXPECT_LT(drawn[1].second.z, 6.0f);  // reflected back down the board
    EXPECT_GT(drawn[1].second.x, drawn[1].first.x);
}

TEST_F(GuideLineTest, AnObstacleEndsTheLine) {
    Place(R"({"name": "Spikes", "position": [0, 0, 4], "components": [
              {"type": "BoxCollider", "isTrigger": true}, {"type": "Obstacle"}]})");
    // Although the obstacle is a trigger, it must stop the line at 3.5 of its 12 units, with no
    // bounce.
    input->DrawGuideLine({0, 0, 0}, {0, 0, 1}, 12.0f);
    auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 1u);
    ExpectNear(drawn[0].second, {0, 0, 4 - 0.5f});  // on the obstacle's near face
}

TEST_F(GuideLineTest, SegmentsFadeByTheirShareOfTheLengthStillRemaining) {
    // A segment's alpha drops by its length over the length still left. The first goes from 1 to 1
    // - 6/10 = 0.4; the second starts there, 4 long with 4 left, and so ends at 0.4 - 4/4 = -0.6,
    // which is not clamped to 0.
    line->SetPositions({{0, 0, 0}, {0, 0, 6}, {0, 0, 10}}, 10.0f);
    EXPECT_NEAR(line->lineRenderer[0]->endColor.a, 0.4f, 1e-5f);
    EXPECT_NEAR(line->lineRenderer[1]->startColor.a, 0.4f, 1e-5f);
    EXPECT_NEAR(line->lineRenderer[1]->endColor.a, -0.6f, 1e-5f);
    EXPECT_FALSE(line->lineRenderer[2]->enabled());
    // One point makes no segment, so the two switched on by the call before must go off again.
    line->SetPositions({{0, 0, 0}}, 10.0f);
    EXPECT_TRUE(Drawn().empty());
}

}  // namespace
