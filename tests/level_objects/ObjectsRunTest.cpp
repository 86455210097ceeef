// Whole runs of the objects development scene through the headless runner: each level object
// met in a short run, read back from the state dump.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "support/SceneRun.h"

namespace {

using engine::Json;
using testing_support::Wait;

class ObjectsRun : public testing_support::SceneRun {
  protected:
    ObjectsRun() : SceneRun("data/scenes/objects.json", 5) {}
};

// A shot takes 10 frames of input; these are aimed from the starting point at (0, -15).
const std::string UP = R"({"drag": {"from": [270, 480], "to": [270, 440], "frames": 8}})";
const std::string LEFT = R"({"drag": {"from": [270, 480], "to": [300, 430], "frames": 8}})";
const std::string RIGHT = R"({"drag": {"from": [270, 480], "to": [235, 440], "frames": 8}})";
const std::string DOWN = R"({"drag": {"from": [270, 480], "to": [270, 500], "frames": 8}})";
const std::string FAR_RIGHT = R"({"drag": {"from": [270, 480], "to": [210, 475], "frames": 8}})";
const std::string RETRY = R"({"press": "DevCanvas/Retry"})";
bool Collected(const Json& dump, const std::string& name) {
    for (const Json& coin : dump["coins"]) {
        if (coin["name"] == name)
            return coin["collected"].get<bool>();
    }
    ADD_FAILURE() << "no coin " << name;
    return false;
}

int Count(const Json& list, const std::string& name) {
    int n = 0;
    for (const Json& item : list)
        n += item == name ? 1 : 0;
    return n;
}

// Up the middle: three coins, then the checkpoint; from there the breakable wall.
constexpr int AT_CHECKPOINT = 5 + 10 + 100;

TEST_F(ObjectsRun, TheCheckpointTakesOverWithItsOwnQueue) {
    Json dump = Run({UP}, AT_CHECKPOINT);
    EXPECT_EQ(dump["currentCheckPoint"], "CheckPoint");
    // The earlier pieces are gone: one fresh main carrom with the checkpoint's single move.
    ASSERT_EQ(dump["pieces"].size(), 1u);
    const Json& piece = dump["pieces"][0];
    EXPECT_TRUE(piece["isMain"].get<bool>());
    EXPECT_NEAR(piece["position"][0].get<double>(), 0.0, 0.01);
    EXPECT_NEAR(piece["position"][2].get<double>(), -5.0, 0.01);
    EXPECT_EQ(dump["moveLeft"], 1);
    EXPECT_EQ(dump["carromCountText"], "x1");
    EXPECT_EQ(dump["registry"], Json::parse(R"({"coin": 3})"));
    EXPECT_TRUE(Collected(dump, "Coin0") && Collected(dump, "Coin1") && Collected(dump, "Coin2"));
    EXPECT_EQ(Count(dump["sounds"], "GetCoin"), 3);
}

TEST_F(ObjectsRun, ABreakableWallShattersFadesAndStandsAgainAfterARetry) {
    Json before = Run({UP}, AT_CHECKPOINT);
    const int objects = before["objects"].get<int>();

    // Its fragments were made with the level: the break and the fade make and destroy nothing.
    Json hit = Run({UP, Wait(100), UP}, AT_CHECKPOINT + 40);
    EXPECT_TRUE(hit["walls"][0]["broken"].get<bool>());
    EXPECT_EQ(hit["objects"].get<int>(), objects);
    const Json& sounds = hit["sounds"];
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(sounds[sounds.size() - 2], "Hit");
    EXPECT_EQ(sounds.back(), "BreakWall");
    EXPECT_EQ(hit["registry"]["destructible"], 1);

    Json faded = Run({UP, Wait(100), UP}, AT_CHECKPOINT + 40 + 40);
    EXPECT_EQ(faded["objects"].get<int>(), objects);

    // The checkpoint's only move is spent: a loss, then a retry puts the wall back, while the
    // coins taken before the checkpoint stay taken.
    Json retried = Run({UP, Wait(100), UP, Wait(300), RETRY, Wait(5)}, AT_CHECKPOINT + 420);
    EXPECT_FALSE(retried["walls"][0]["broken"].get<bool>());
    EXPECT_TRUE(Collected(retried, "Coin0"));
    EXPECT_EQ(retried["registry"], Json::parse(R"({"coin": 3})"));
    EXPECT_EQ(retried["outcome"], "none");
}

TEST_F(ObjectsRun, AnObstacleDestroysThePieceAndACoinTakenBeforeALossReturns) {
    // Up-left: the healing coin, a coin, then the obstacle.
    Json dump = Run({LEFT, Wait(150)}, 170);
    ASSERT_EQ(dump["pieces"].size(), 2u);
    EXPECT_FALSE(dump["pieces"][0]["alive"].get<bool>());
    EXPECT_TRUE(dump["pieces"][1]["isActive"].get<bool>());
    EXPECT_EQ(dump["currentCheckPoint"], "StartingPoint");
    EXPECT_TRUE(Collected(dump, "LeftCoin"));
    EXPECT_TRUE(dump["healingCoins"][0]["collected"].get<bool>());
    EXPECT_EQ(Count(dump["sounds"], "Dead"), 1);

    Json retried = Run({LEFT, Wait(150), DOWN, Wait(300), RETRY, Wait(5)}, 480);
    EXPECT_FALSE(Collected(retried, "LeftCoin"));
    EXPECT_FALSE(retried["healingCoins"][0]["collected"].get<bool>());
    EXPECT_EQ(retried["registry"], Json::object());
    ASSERT_EQ(retried["pieces"].size(), 1u);
    EXPECT_TRUE(retried["pieces"][0]["isMain"].get<bool>());
}

TEST_F(ObjectsRun, ATeleporterGlidesThePieceAndHandsControlBackOnArrival) {
    Json gliding = Run({RIGHT, Wait(15)}, 40);
    const Json& piece = gliding["pieces"][0];
    EXPECT_TRUE(piece["isMoving"].get<bool>());
    EXPECT_GT(piece["position"][2].get<double>(), -9.0);  // past the teleporter, not there yet
    EXPECT_LT(piece["position"][2].get<double>(), 11.9);

    // A flick during the glide is ignored; once there, the next one is taken.
    Json ignored = Run({RIGHT, Wait(15), RIGHT, Wait(200)}, 240);
    const Json& arrived = ignored["pieces"][0];
    EXPECT_NEAR(arrived["position"][0].get<double>(), 6.0, 0.01);
    EXPECT_NEAR(arrived["position"][2].get<double>(), 12.0, 0.01);
    EXPECT_EQ(ignored["moveLeft"], 1);

    Json taken = Run({RIGHT, Wait(15), RIGHT, Wait(200), DOWN, Wait(5)}, 260);
    EXPECT_EQ(taken["moveLeft"], 0);
}

TEST_F(ObjectsRun, ThePowerWallTakesFourHitPointsAndShovesTheCarromBack) {
    Json before = Run({FAR_RIGHT}, 38);
    const Json& approaching = before["pieces"][0];
    ASSERT_GT(approaching["velocity"][0].get<double>(), 10.0);

    Json after = Run({FAR_RIGHT}, 42);
    const Json& piece = after["pieces"][0];
    EXPECT_EQ(piece["durability"], approaching["durability"].get<int>() - 4);
    // The bounce sends it back, and one physics step of the push adds 20000 x 0.02 s / mass 20
    // = 20 units per second along its new direction of travel.
    // (The bounce alone returns at most 0.65 of the approach.)
    double approach = approaching["velocity"][0].get<double>();
    EXPECT_LT(piece["velocity"][0].get<double>(), -(0.65 * approach + 10.0))
        << "approach " << approach;
    EXPECT_EQ(after["sounds"], Json::parse(R"(["Flick", "Hit"])"));
}

}  // namespace
