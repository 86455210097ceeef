// A retry removes the pieces and spawns the first carrom at the checkpoint in the same call; the
// removed pieces are gone only at the end of the frame, so they must be out of play before it.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/piece/Durability.h"
#include "game_flow/PlayFixture.h"

namespace {

using controller::GameCarromManager;
using controller::GameManager;

class RetrySpawn : public testing_support::PlayFixture {};

TEST_F(RetrySpawn, TheFreshCarromDoesNotMeetTheOneItReplaces) {
    BuildLevel(R"([{"moveCount": 1, "isMain": true}])");
    player::Player* old = Piece(0);
    ASSERT_LT(engine::math::Distance(old->transform().position(), {0, 0.125f, -15}), 0.05f);
    auto& effects = controller::EffectManager::Instance()->played;
    effects.clear();

    GameManager::Retry();  // the new carrom spawns where the old one rests
    Step(1, STEP);         // a fixed step before the end of the frame

    player::Player* fresh = Piece(0);
    ASSERT_NE(fresh, old);
    EXPECT_EQ(fresh->durability->durability, 16);
    EXPECT_FALSE(std::any_of(effects.begin(), effects.end(), [](const auto& e) {
        return e.effect == Effect::ShockWave;
    })) << "the fresh carrom hit the removed one";
    EXPECT_LT(std::abs(fresh->rigid->velocity().x) + std::abs(fresh->rigid->velocity().z), 1e-3f);
}

}  // namespace
