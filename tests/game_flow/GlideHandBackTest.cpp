// The end of a teleport glide gives the flick back only to the piece in play, and only when it
// still has a move: otherwise a further flick would spend a move it does not have.
#include <gtest/gtest.h>

#include "game_flow/PlayFixture.h"

namespace {

using controller::GameCarromManager;

struct GlideCase {
    const char* name;
    bool activeGlides;  // the piece in play glides, else an earlier piece does
    int moveLeft;
    bool flickAfterwards;
};

class GlideHandBack : public testing_support::PlayFixture,
                      public testing::WithParamInterface<GlideCase> {};

TEST_P(GlideHandBack, FollowsThePieceInPlayAndItsMoves) {
    const GlideCase& c = GetParam();
    BuildLevel(R"([{"moveCount": 1, "isMain": false}, {"moveCount": 1, "isMain": false}])");
    Place(Piece(0), {8, 0.125f, -15});
    GameCarromManager::NextCarrom();
    Settle();
    GameCarromManager::moveLeft = c.moveLeft;
    input->movementEnabled = c.moveLeft > 0;  // as the release of the last flick leaves it

    player::Movement& glider = *Piece(c.activeGlides ? 1 : 0)->movement;
    glider.ForceMove(glider.transform().position() + engine::Vector3(0, 0, 10));
    int frames = 0;
    for (; glider.forceMove && frames < 300; ++frames)
        Step(1, STEP);
    ASSERT_LT(frames, 300);
    EXPECT_EQ(input->movementEnabled, c.flickAfterwards);

    // A flick now spends a move only where one is left.
    PressAndPull(60);
    Step(1, STEP);
    Lift();
    EXPECT_GE(GameCarromManager::moveLeft, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Gliders, GlideHandBack,
    testing::Values(GlideCase{"PieceInPlayWithAMoveLeft", true, 1, true},
                    GlideCase{"PieceInPlayWithNoMoveLeft", true, 0, false},
                    GlideCase{"EarlierPieceWhileThePieceInPlayHasNoMove", false, 0, false},
                    GlideCase{"EarlierPieceWhileThePieceInPlayHasAMove", false, 1, true}),
    [](const testing::TestParamInfo<GlideCase>& info) { return std::string(info.param.name); });

}  // namespace
