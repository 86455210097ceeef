// A carrom that has left the level for good (fallen below it, or far outside it) dies as a dead
// carrom, so that the queue goes on instead of waiting for a piece that never rests.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game_flow/PlayFixture.h"

namespace {

using controller::GameCarromManager;
using controller::GameManager;
using engine::Vector3;

class LeftTheBoard : public testing_support::PlayFixture {
  protected:
    void SetUp() override {
        // Two queue entries: the first is the piece under test, the second is what its death
        // brings into play. With one entry the queue would run dry and the level would be lost
        // instead.
        BuildLevel(R"([{"moveCount": 1, "isMain": true}, {"moveCount": 1, "isMain": true}])");
    }
    // Searches everything the manager has recorded as played, so neither the number of plays nor
    // their order matters.
    static bool Played(Effect effect) {
        const auto& played = controller::EffectManager::Instance()->played;
        return std::any_of(played.begin(), played.end(),
                           [&](const auto& p) { return p.effect == effect; });
    }
    static bool Played(SoundEffect sound) {
        const auto& played = controller::AudioManager::Instance()->played;
        return std::find(played.begin(), played.end(), sound) != played.end();
    }
};

TEST_F(LeftTheBoard, ACarromFlyingOffTheEdgeDiesAndTheNextOneComes) {
    player::Player* lost = Piece(0);
    lost->rigid->SetVelocity({30, 0, 0});
    int frames = 0;
    // A death deactivates the piece, which ends the loop; the cap of 600 frames turns a carrom
    // that never dies into a failure rather than a hang.
    for (; lost->gameObject().activeSelf() && frames < 600; ++frames)
        Step(1, STEP);
    ASSERT_LT(frames, 600) << "the carrom is still in play at " << lost->transform().position().y;
    EXPECT_GT(lost->transform().position().x, 20.0f);  // off the floor's edge
    EXPECT_TRUE(Played(Effect::CarromDead));
    EXPECT_TRUE(Played(SoundEffect::Dead));
    ASSERT_EQ(GameCarromManager::carromStats.size(), 2u);
    EXPECT_TRUE(Piece(1)->gameObject().activeSelf());
    // The count is the second entry's single move: the unspent move of the lost carrom is not
    // added to it, which would give 2.
    EXPECT_EQ(GameCarromManager::moveLeft, 1);
    EXPECT_EQ(GameManager::outcome, GameManager::Outcome::None);
}

struct LimitCase {
    const char* name;
    Vector3 position;
    bool dies;
};

class LeftTheBoardAt : public LeftTheBoard, public testing::WithParamInterface<LimitCase> {};

// The fall limit is the floor's underside less one, -1 - 1 = -2, so y -1.9 lives and -2.1 dies.
// The other limits lie ten units out: x at 20 + 10 = 30, z at -30 - 10 = -40, y at 0 + 10 = 10.
TEST_P(LeftTheBoardAt, OneUnitBelowTheLowestColliderOrTenUnitsAroundTheLevel) {
    player::Player* piece = Piece(0);
    piece->transform().SetPosition(GetParam().position);
    piece->rigid->SetVelocity(engine::math::ZERO);
    Step(1, NO_STEP);  // no physics step: the per-frame test sees the piece exactly there
    EXPECT_EQ(!piece->gameObject().activeSelf(), GetParam().dies);
    // The next carrom spawns within the same frame as the death; a piece that survives stays the
    // only one.
    EXPECT_EQ(GameCarromManager::carromStats.size(), GetParam().dies ? 2u : 1u);
}

// The floor, the level's only collider, spans x -20..20, y -1..0 and z -30..30.
INSTANTIATE_TEST_SUITE_P(Limits, LeftTheBoardAt,
                         testing::Values(LimitCase{"JustAboveTheFallLimit", {0, -1.9f, 0}, false},
                                         LimitCase{"JustBelowTheFallLimit", {0, -2.1f, 0}, true},
                                         LimitCase{"InsideTheSideMargin", {29.5f, 0.2f, 0}, false},
                                         LimitCase{"OutsideTheSideMargin", {30.5f, 0.2f, 0}, true},
                                         LimitCase{"InsideTheRearMargin", {0, 0.2f, -39.5f}, false},
                                         LimitCase{"OutsideTheRearMargin", {0, 0.2f, -40.5f}, true},
                                         LimitCase{"InsideTheMarginAbove", {0, 9.5f, 0}, false},
                                         LimitCase{"OutsideTheMarginAbove", {0, 10.5f, 0}, true}),
                         [](const testing::TestParamInfo<LimitCase>& info) {
                             // The case name becomes part of the test's name, so it must be unique
                             // and free of spaces.
                             return std::string(info.param.name);
                         });

TEST_F(LeftTheBoard, NoTemplateToSpawnIsLogged) {
    GameCarromManager::SetCarrom(nullptr);
    // The second entry is still waiting in the queue, so the call gets as far as needing the
    // template. The one carrom counted below is the piece spawned at the start.
    GameCarromManager::NextCarrom();
    EXPECT_TRUE(
        Logged(engine::LogLevel::Error, "no carrom template is set; the next carrom cannot spawn"));
    EXPECT_EQ(GameCarromManager::carromStats.size(), 1u);
}

}  // namespace
