// The stars of a won attempt are those of the end point that won it, whatever rests on another
// end point afterwards.
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "game/screens/PageManager.h"
#include "game_flow/PlayFixture.h"

namespace {

using controller::GameCarromManager;
using controller::GameManager;

class WinStars : public testing_support::PlayFixture {};

TEST_F(WinStars, StayAsWonWhenASecondMainPieceStopsOnAnotherEndPoint) {
    BuildLevel(R"([{"moveCount": 2, "isMain": true}, {"moveCount": 1, "isMain": true}])",
               R"({"prefab": "points/end_two", "name": "EndTwo", "position": [-6, 0.02, 0]},
                  {"prefab": "points/end_three", "name": "EndThree", "position": [6, 0.02, 0]})");
    player::Player* first = Piece(0);
    Place(first, {-6, 0.125f, 0});
    Step(1, STEP);
    AboutToRest(first);
    Step(2, STEP);
    ASSERT_EQ(GameManager::outcome, GameManager::Outcome::Won);
    ASSERT_EQ(GameManager::stars, 2);

    // Play behind the win page goes on: another main carrom comes to rest on three stars.
    GameCarromManager::NextCarrom();
    player::Player* second = Piece(1);
    Place(second, {6, 0.125f, 0});
    Step(1, STEP);
    AboutToRest(second);
    Step(2, STEP);
    EXPECT_FALSE(second->isMoving);
    EXPECT_EQ(GameManager::stars, 2);
    EXPECT_THAT(gui::PageManager::Instance()->shown, testing::ElementsAre(Page::Play, Page::Win));
}

}  // namespace
