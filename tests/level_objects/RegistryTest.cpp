// The checkpoint registry: what each record does on each pass, the passes' order and removals,
// the single-outcome flag and the change of checkpoint.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/game_flow/GameCarromManager.h"
#include "game/game_flow/GameManager.h"
#include "game/game_flow/GameStateManager.h"
#include "game/level_objects/CheckPoint.h"
#include "game/level_objects/CoinState.h"
#include "game/level_objects/DestructibleState.h"
#include "game/level_objects/KeyState.h"
#include "game/piece/CameraManager.h"
#include "game/piece/Player.h"
#include "game/progress/LevelManager.h"
#include "game/shared/IKey.h"
#include "support/SceneFixture.h"

namespace {

using controller::GameStateManager;

// Something a key opens; it counts what it was told.
class CountingKey : public engine::Component, public interaction::IKey {
  public:
    void Lock() override { ++locks; }
    void Unlock() override { ++unlocks; }
    void Toggle() override {}
    int locks = 0;
    int unlocks = 0;
};

// The registry, carrom manager, current checkpoint and coin total are static and outlive a scene,
// so they are cleared on both sides of each test.
class RegistryTest : public testing_support::SceneFixture {
  protected:
    RegistryTest() {
        GameStateManager::Reset();
        controller::GameCarromManager::Reset();
        controller::GameManager::currentCheckPoint.Reset();
        controller::LevelManager::totalCoins = 0;
    }
    // Runs before the base fixture is torn down, so records that refer to scene objects are
    // dropped first. The outcome is cleared as well, so that a finished attempt does not carry
    // over into another test.
    ~RegistryTest() override {
        GameStateManager::Reset();
        controller::GameCarromManager::Reset();
        controller::GameManager::currentCheckPoint.Reset();
        controller::GameManager::outcome = controller::GameManager::Outcome::None;
        controller::LevelManager::totalCoins = 0;
    }

    engine::GameObject& Object(const std::string& name) { return scene().CreateGameObject(name); }
    // A coin the level set-up numbered (as it numbers every coin that is a leaf of the level).
    engine::GameObject& Coin(const std::string& name) {
        // The number given to the instance ID is what makes a coin payable by a win. A coin made
        // with Object() alone can be taken and reverted, but credits nothing.
        engine::GameObject& coin = Object(name);
        GameStateManager::MapCoin(coin.GetInstanceID());
        return coin;
    }
    // Registering the record is what hides the coin; no test deactivates a taken coin by hand.
    static void TakeCoin(engine::GameObject& coin) {
        GameStateManager::StatRegister(std::make_shared<controller::CoinState>(coin));
    }
};

TEST_F(RegistryTest, ACoinTakenAfterTheCheckpointComesBackOnARevert) {
    engine::GameObject& coin = Object("Coin");
    TakeCoin(coin);
    EXPECT_FALSE(coin.activeSelf());
    // The coin was never committed, so the revert shows it again and drops its record, leaving
    // nothing for a later win to pay.
    GameStateManager::StatRevert();
    EXPECT_TRUE(coin.activeSelf());
    EXPECT_TRUE(GameStateManager::status.empty());
    EXPECT_EQ(controller::LevelManager::totalCoins, 0);
}

TEST_F(RegistryTest, ACoinTakenBeforeACheckpointStaysHiddenAndIsCreditedByAWin) {
    engine::GameObject& kept = Coin("Kept");
    engine::GameObject& late = Coin("Late");
    TakeCoin(kept);
    // Commits the coin. Its record stays in the registry, because the win still has to credit it,
    // but reverts no longer bring the coin back. The second revert shows that the first did not
    // undo the commit.
    GameStateManager::StatUpdate();
    GameStateManager::StatRevert();
    GameStateManager::StatRevert();
    EXPECT_FALSE(kept.activeSelf());
    ASSERT_EQ(GameStateManager::status.size(), 1u);

    TakeCoin(late);  // after the last checkpoint: credited too
    GameStateManager::StatFinal();
    EXPECT_EQ(controller::LevelManager::totalCoins, 2);
    EXPECT_TRUE(GameStateManager::status.empty());
}

// A coin with children of its own is never numbered, so its level keeps no entry for it: a win
// would otherwise pay it again every time the level is won.
TEST_F(RegistryTest, AWinCreditsOnlyTheCoinsTheLevelNumbered) {
    engine::GameObject& numbered = Coin("Numbered");
    // This object needs no real children: all that matters to the win is that it was never
    // numbered. Two coins are taken and the total rises by 1.
    engine::GameObject& parent = Object("Parent");
    TakeCoin(numbered);
    TakeCoin(parent);
    GameStateManager::StatFinal();
    EXPECT_EQ(controller::LevelManager::totalCoins, 1);
}

TEST_F(RegistryTest, CoinsTakenAndThenLostAndReloadedCreditNothing) {
    for (const char* name : {"A", "B", "C"})
        TakeCoin(Object(name));
    // The revert models the loss and the reset the reload, so the final pass finds an empty
    // registry.
    GameStateManager::StatRevert();
    GameStateManager::Reset();
    GameStateManager::StatFinal();
    EXPECT_EQ(controller::LevelManager::totalCoins, 0);
}

TEST_F(RegistryTest, ADestroyedObjectReturnsOnARevertAndIsPermanentAfterACommit) {
    engine::GameObject& first = Object("First");
    engine::GameObject& second = Object("Second");
    GameStateManager::StatRegister(std::make_shared<controller::DestructibleState>(first));
    GameStateManager::StatRevert();
    EXPECT_TRUE(first.activeSelf());

    GameStateManager::StatRegister(std::make_shared<controller::DestructibleState>(second));
    // Unlike a coin's record, a destroyed object's record leaves the registry on commit, since a
    // win owes nothing for it. The revert that follows has no record to act on, and the object
    // stays hidden.
    GameStateManager::StatUpdate();
    EXPECT_TRUE(GameStateManager::status.empty());
    GameStateManager::StatRevert();
    EXPECT_FALSE(second.activeSelf());
}

TEST_F(RegistryTest, AKeyIsUnlockedAndHiddenThenLockedAndShownOnARevert) {
    engine::GameObject& object = Object("Key");
    auto& key = object.AddComponent<CountingKey>();
    // The record finds the key through the object's components. Registering it unlocks once and
    // hides the object; the revert below does the opposite and removes the record.
    GameStateManager::StatRegister(std::make_shared<controller::KeyState>(object));
    EXPECT_EQ(key.unlocks, 1);
    EXPECT_FALSE(object.activeSelf());
    GameStateManager::StatRevert();
    EXPECT_EQ(key.locks, 1);
    EXPECT_TRUE(object.activeSelf());
    EXPECT_TRUE(GameStateManager::status.empty());
}

TEST_F(RegistryTest, AKeyRecordWithoutAKeyWarnsAndDoesNothing) {
    engine::GameObject& object = Object("Plain");
    GameStateManager::StatRegister(std::make_shared<controller::KeyState>(object));
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Plain have no key component!"));
    EXPECT_TRUE(object.activeSelf());
    // Hidden by hand, so that the revert can be seen to do nothing: for an object with a key it
    // would have made it active again.
    object.SetActive(false);
    GameStateManager::StatRevert();
    EXPECT_FALSE(object.activeSelf());
}

// A record that writes down every pass it sees.
class Recorder : public controller::IState {
  public:
    // The log is kept by reference and shared by all recorders of a test, which puts their calls
    // in one sequence. It must outlive every record still in the registry.
    Recorder(std::string name, std::vector<std::string>& log, bool removable)
        : name_(std::move(name)), log_(log), removable_(removable) {}
    void Register() override { log_.push_back(name_ + ".register"); }
    void Revert() override { log_.push_back(name_ + ".revert"); }
    void StatUpdate() override { log_.push_back(name_ + ".update"); }
    void StatFinal() override { log_.push_back(name_ + ".final"); }
    // Fixed at construction, where the game's records may change their answer, as a coin does once
    // it is committed.
    bool IsRemovable() override { return removable_; }

  private:
    std::string name_;
    std::vector<std::string>& log_;
    bool removable_;
};

TEST_F(RegistryTest, PassesRunInRegistrationOrderAndKeepTheRestInOrder) {
    std::vector<std::string> log;
    // The removable record sits in the middle, so its removal would expose any reordering of its
    // neighbours.
    auto a = std::make_shared<Recorder>("a", log, false);
    auto b = std::make_shared<Recorder>("b", log, true);
    auto c = std::make_shared<Recorder>("c", log, false);
    for (auto& record : {a, b, c})
        GameStateManager::StatRegister(record);
    // b still receives this revert and is removed by the end of it, so it is missing from the
    // later passes. a and c survive the revert and the update; the final pass empties the registry
    // even though they are not removable.
    GameStateManager::StatRevert();
    GameStateManager::StatUpdate();
    GameStateManager::StatFinal();
    EXPECT_EQ(log, (std::vector<std::string>{"a.register", "b.register", "c.register", "a.revert",
                                             "b.revert", "c.revert", "a.update", "c.update",
                                             "a.final", "c.final"}));
    EXPECT_TRUE(GameStateManager::status.empty());
}

TEST_F(RegistryTest, CoinsAreNumberedInSetUpOrderOnceEach) {
    GameStateManager::MapCoin(40);
    GameStateManager::MapCoin(12);
    // A repeated ID keeps its first number and uses up no new one: 40 stays 0 and 12 stays 1.
    // After the reset counting starts again, so 12 becomes 0.
    GameStateManager::MapCoin(40);
    EXPECT_EQ(GameStateManager::CoinMapGet(40), 0);
    EXPECT_EQ(GameStateManager::CoinMapGet(12), 1);
    GameStateManager::Reset();
    GameStateManager::MapCoin(12);
    EXPECT_EQ(GameStateManager::CoinMapGet(12), 0);
}

// Checkpoints of given ranks, the first one current.
class CheckpointChangeTest : public RegistryTest {
  protected:
    // The level is the rank compared when checkpoints change, and the queue holds one main carrom
    // with a single move. The position is JSON text pasted into the description. The result is
    // looked up by name, so names must be unique within a test.
    interaction::CheckPoint& Point(const std::string& name, int level,
                                   const std::string& position = "[0, 0, 0]") {
        auto result = Build(R"({"name": ")" + name + R"(", "position": )" + position +
                            R"(, "components": [{"type": "CheckPoint", "checkpointLevel": )" +
                            std::to_string(level) +
                            R"(, "carromData": [{"moveCount": 1, "isMain": true}]}]})");
        EXPECT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        return *scene().Find(name)->GetComponent<interaction::CheckPoint>();
    }
    // Sets both halves of being current, the manager's checkpoint and the point's own trigger
    // flag, without the commit and revert that SetCheckpoint performs.
    void MakeCurrent(interaction::CheckPoint& point) {
        controller::GameCarromManager::UpdateCheckPoint(point);
        point.SetTrigger(true);
    }
};

TEST_F(CheckpointChangeTest, OnlyACheckpointOfEqualOrHigherRankTakesOver) {
    struct Case {
        int level;
        bool accepted;
    };
    // The current point has rank 2, so rank 1 is refused while 2 and 3 take over. The rank in each
    // name keeps the lookups apart, as objects from earlier rounds remain in the scene.
    for (Case c : {Case{1, false}, Case{2, true}, Case{3, true}}) {
        SCOPED_TRACE(c.level);
        interaction::CheckPoint& current = Point("Current" + std::to_string(c.level), 2);
        interaction::CheckPoint& next = Point("Next" + std::to_string(c.level), c.level);
        MakeCurrent(current);
        engine::GameObject& coin = Object("Coin");
        TakeCoin(coin);

        GameStateManager::SetCheckpoint(next);
        EXPECT_EQ(controller::GameManager::currentCheckPoint.get() == &next, c.accepted);
        EXPECT_EQ(next.triggered, c.accepted);
        EXPECT_EQ(current.triggered, !c.accepted);
        // Accepted: the coin was committed before the revert, so it stays hidden and pending.
        EXPECT_FALSE(coin.activeSelf());
        ASSERT_EQ(GameStateManager::status.size(), 1u);
        // Tells a committed coin from an uncommitted one: after a refused change the record is
        // still removable, so a later revert would return the coin.
        EXPECT_EQ(GameStateManager::status[0]->IsRemovable(), !c.accepted);
        // Empties the registry so that the next round again finds exactly one record.
        GameStateManager::Reset();
    }
}

TEST_F(CheckpointChangeTest, TheCurrentCheckpointIgnoresASecondEntry) {
    interaction::CheckPoint& current = Point("Current", 1);
    MakeCurrent(current);
    engine::GameObject& coin = Object("Coin");
    TakeCoin(coin);
    // Equal rank alone would let this through, so the current checkpoint has to be recognised as
    // itself. Otherwise staying on it would commit coins taken since it was reached.
    GameStateManager::SetCheckpoint(current);
    ASSERT_EQ(GameStateManager::status.size(), 1u);
    EXPECT_TRUE(GameStateManager::status[0]->IsRemovable());  // not committed
    EXPECT_TRUE(current.triggered);
}

TEST_F(CheckpointChangeTest, OnlyTheFirstOutcomeOfAnAttemptGetsThrough) {
    MakeCurrent(Point("Start", 0));  // a queue for the retry to spawn from
    // The first call claims the outcome and later calls get false, so a win and a loss cannot both
    // count. Retry opens the claim again for the next attempt.
    EXPECT_TRUE(GameStateManager::Ended());
    EXPECT_FALSE(GameStateManager::Ended());
    controller::GameManager::Retry();
    EXPECT_TRUE(GameStateManager::Ended());
}

TEST_F(CheckpointChangeTest, TheNewCheckpointHandsOverItsQueueAndCameraOffset) {
    // The manager spawns pieces from this template, so it has to be set before NextCarrom.
    controller::GameCarromManager::SetCarrom(
        AddTemplate("test_carrom", R"({"name": "Piece", "components": [{"type": "Player"}]})"));
    MakeCurrent(Point("Start", 0));
    controller::GameCarromManager::NextCarrom();
    ASSERT_EQ(controller::GameCarromManager::carromStats.size(), 1u);
    // A handle reads as empty once its object is destroyed, so it can be tested after the change,
    // where a raw pointer would dangle.
    engine::Handle<player::Player> first = controller::GameCarromManager::carromStats[0];

    interaction::CheckPoint& next = Point("Next", 1, "[3, 2, 9]");
    next.cameraPan = {0, 0, 4};
    // Each entry is a move count and the main flag. The first is spawned at once, giving moveLeft
    // 3; the second stays in the queue, so only one piece exists.
    next.carromData = {{3, true}, {1, false}};
    GameStateManager::SetCheckpoint(next);
    Step();

    EXPECT_FALSE(first);  // every earlier piece is removed
    ASSERT_EQ(controller::GameCarromManager::carromStats.size(), 1u);
    const player::Player* piece = controller::GameCarromManager::carromStats[0].get();
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(piece->isMain);
    // The piece takes x and z from the checkpoint but not its height: the point lies at y = 2 and
    // the piece appears at y = 0.25.
    EXPECT_EQ(piece->transform().position(), engine::Vector3(3, 0.25f, 9));
    EXPECT_EQ(controller::GameCarromManager::moveLeft, 3);
    EXPECT_EQ(camera::CameraManager::controlVector, engine::Vector3(0, 0, 4));
    // The template and the camera offset are static too, so both are cleared here for the tests
    // that follow.
    controller::GameCarromManager::SetCarrom(nullptr);
    camera::CameraManager::controlVector = {0, 0, 0};
}

}  // namespace
