// A released flick pushes the carrom only at the next fixed step. Until then the shot must count
// as movement: a stop of any piece in between may not end the turn and lose the shot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_flow/PlayFixture.h"

namespace {

using controller::GameCarromManager;
using controller::GameManager;

class PendingShot : public testing_support::PlayFixture {
  protected:
    // A passive piece A away from the shot's path and the active piece B with its last move.
    void TwoPieces() {
        BuildLevel(R"([{"moveCount": 1, "isMain": false}, {"moveCount": 1, "isMain": false}])");
        Place(Piece(0), {8, 0.125f, -15});
        GameCarromManager::NextCarrom();
        Settle();
        ASSERT_EQ(GameCarromManager::carromStats.size(), 2u);
        ASSERT_FALSE(Piece(1)->isMoving);
    }
    // The shot was kept: B runs up the board, its turn still on, the queue's last entry unused.
    void ExpectShotKept(player::Player* shot) {
        Lift();
        Step(3, STEP);
        EXPECT_EQ(GameManager::outcome, GameManager::Outcome::None);
        EXPECT_GT(Body(shot).velocity().z, 5.0f);
        EXPECT_TRUE(shot->isMoving);
        // Once it has come to rest the turn ends as usual: the queue is dry, so the level is lost.
        for (int frame = 0; frame < 1000 && GameManager::outcome == GameManager::Outcome::None;
             ++frame)
            Step(1, STEP);
        EXPECT_EQ(GameManager::outcome, GameManager::Outcome::Lost);
        EXPECT_FALSE(shot->isMoving);
    }
};

struct RestCase {
    const char* when;
    std::vector<float> framesAfterRelease;  // A rests in the last of them (none: the release's)
};

class PendingShotAround : public PendingShot, public testing::WithParamInterface<RestCase> {};

TEST_P(PendingShotAround, AnotherPieceRestingKeepsTheShot) {
    const RestCase& c = GetParam();
    TwoPieces();
    player::Player* a = Piece(0);
    player::Player* b = Piece(1);
    PressAndPull(60);
    if (c.framesAfterRelease.empty())
        AboutToRest(a);
    Step(1, STEP);  // B's flick is released; A's stop test runs after the input's
    Lift();
    for (std::size_t i = 0; i < c.framesAfterRelease.size(); ++i) {
        if (i + 1 == c.framesAfterRelease.size())
            AboutToRest(a);
        Step(1, c.framesAfterRelease[i]);
    }
    EXPECT_FALSE(a->isMoving);  // A was stopped and its stop handling ran
    ExpectShotKept(b);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, PendingShotAround,
    testing::Values(RestCase{"InTheReleaseFrame", {}},
                    RestCase{"InTheNextFrameBeforeAnyFixedStep", {PendingShot::NO_STEP}},
                    RestCase{"InTheNextFrameAfterTheStepThatPushedTheShot", {PendingShot::STEP}},
                    RestCase{"TwoFramesOnWithTheShotStillWaiting",
                             {PendingShot::NO_STEP, PendingShot::NO_STEP}}),
    [](const testing::TestParamInfo<RestCase>& info) { return std::string(info.param.when); });

TEST_F(PendingShot, APieceReflickedWhileSlowingKeepsItsLastShot) {
    BuildLevel(R"([{"moveCount": 2, "isMain": false}])");
    player::Player* b = Piece(0);
    GameCarromManager::UseMove();  // the first flick is spent; B is still slowing from it
    PressAndPull(60);
    AboutToRest(b);
    Step(1, STEP);  // released, and B's own stop test finds it below its stop speed
    EXPECT_EQ(GameCarromManager::moveLeft, 0);
    ExpectShotKept(b);
}

}  // namespace
