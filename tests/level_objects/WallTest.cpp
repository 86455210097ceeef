// Walls: the common contact, each kind's own reaction, and the breaking wall's fragments.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/audio/EffectManager.h"
#include "game/game_flow/GameStateManager.h"
#include "game/level_objects/BreakableWall.h"
#include "game/level_objects/Fragment.h"
#include "game/level_objects/NormalWall.h"
#include "game/level_objects/PowerWall.h"
#include "game/piece/Durability.h"
#include "game/piece/Player.h"
#include "support/SceneFixture.h"

namespace {

using controller::GameStateManager;
using engine::Vector3;
using interaction::BreakableWall;

// A carrom floating in an empty world (no gravity, no floor) beside one wall of each kind.
class WallTest : public testing_support::SceneFixture {
  protected:
    // Registers the fragment template before building the board, because the breakable wall refers
    // to it by name. The walls stand 20 units apart and the carrom starts at the origin, so
    // nothing touches by itself: the tests make each contact by calling CollideAction themselves.
    WallTest() {
        scene().AddSystem<engine::PhysicsWorld>();
        AddTemplate("test_fragment", R"({"name": "Piece", "components": [
            {"type": "Rigidbody", "useGravity": false}, {"type": "BoxCollider"},
            {"type": "MeshRenderer", "mesh": "cube", "material": {"transparent": true}},
            {"type": "Fragment"}]})");
        // The Services object is what effects() and audio() reach through Instance(). The carrom
        // starts with durability 20, enough for two breakable-wall hits of 8 but not for a third.
        auto result = Build(R"({"name": "Board", "children": [
            {"name": "Services", "components": [{"type": "AudioManager"}, {"type": "EffectManager"}]},
            {"name": "Normal", "position": [0, 0, 20], "components": [{"type": "BoxCollider"}, {"type": "NormalWall"}]},
            {"name": "Power", "position": [0, 0, 40], "components": [{"type": "BoxCollider"}, {"type": "PowerWall"}]},
            {"name": "Breakable", "position": [0, 0, 60], "components": [{"type": "BoxCollider"},
              {"type": "BreakableWall", "fragmentTemplate": {"template": "test_fragment"}}]},
            {"name": "Carrom", "components": [
              {"type": "Rigidbody", "useGravity": false, "freezeRotation": true},
              {"type": "CylinderCollider", "radius": 0.5, "height": 0.25},
              {"type": "Player", "durability": {"ref": "Carrom"}, "rigid": {"ref": "Carrom"}},
              {"type": "Durability", "durability": 20, "maxDurability": 24}]}]})");
        EXPECT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        carrom = scene().Find("Board/Carrom");
        player = carrom->GetComponent<player::Player>();
        body = carrom->GetComponent<engine::Rigidbody>();
        durability = carrom->GetComponent<player::Durability>();
        // GameStateManager::status is static and outlives the fixture, and some tests count its
        // entries. It is therefore reset here, and again in the destructor so that no entry is
        // left behind once this scene has gone.
        GameStateManager::Reset();
    }
    ~WallTest() override { GameStateManager::Reset(); }

    // Looks the wall up by its base type, so one helper serves all three kinds. The name must be
    // one of the walls built above, since both lookups are dereferenced unchecked.
    interaction::Wall& WallOf(const std::string& name) {
        return *scene().Find("Board/" + name)->GetComponent<interaction::Wall>();
    }
    // Makes a collision with a single contact, in which only the point varies between tests.
    static engine::Collision ContactAt(const Vector3& point) {
        engine::Collision collision;
        collision.contacts.push_back({point, {0, 0, -1}, 0.0f, {}, {}});
        return collision;
    }
    // The wall's fragments that are shown.
    std::vector<engine::GameObject*> Shown() {
        std::vector<engine::GameObject*> shown;
        // Looks among the scene's roots because the fragments are not children of the wall, which
        // is switched off as they appear. The order of roots() is kept: tests match this list
        // index by index with a split plan and with an earlier break.
        for (engine::GameObject* root : scene().roots()) {
            if (root->activeInHierarchy() && root->GetComponent<interaction::Fragment>())
                shown.push_back(root);
        }
        return shown;
    }
    // The contact lies on the wall's near face: the wall is centred at z 60 and is one unit thick,
    // so that face is at 59.5.
    void Break() { WallOf("Breakable").CollideAction(*player, ContactAt({0, 0, 59.5f})); }
    controller::EffectManager& effects() { return *controller::EffectManager::Instance(); }
    controller::AudioManager& audio() { return *controller::AudioManager::Instance(); }

    // Borrowed from the scene, which owns them. They can still be read after a fatal hit, because
    // the carrom is then switched off rather than removed.
    engine::GameObject* carrom;
    player::Player* player;
    engine::Rigidbody* body;
    player::Durability* durability;
};

TEST_F(WallTest, EachKindFixesItsDamageWhenItStartsWhateverWasSetBefore) {
    // Written before the first step, so that starting the walls has something to overwrite. The
    // other tests of this fixture also step once before touching a wall, so that these damages are
    // in place.
    for (const char* name : {"Normal", "Power", "Breakable"})
        WallOf(name).wallDamage = 99;
    Step();
    EXPECT_EQ(WallOf("Normal").wallDamage, 1);
    EXPECT_EQ(WallOf("Power").wallDamage, 4);
    EXPECT_EQ(WallOf("Breakable").wallDamage, 8);
}

TEST_F(WallTest, AContactHurtsJoltsAndPlaysAShockWaveSizedBySpeed) {
    Step();
    struct Case {
        float speed;
        float size;
    };
    // The expected sizes fit speed / 20 held between 0.05 and 2: 10 gives 0.5, 0.5 would give
    // 0.025 and is raised to 0.05, 100 would give 5 and is cut to 2, and a carrom at rest still
    // gets the smallest wave.
    for (Case c : {Case{10, 0.5f}, Case{0.5f, 0.05f}, Case{100, 2.0f}, Case{0, 0.05f}}) {
        SCOPED_TRACE(c.speed);
        effects().played.clear();
        audio().played.clear();
        // Read afresh on each pass because the damage adds up: four hits of 1 take the carrom from
        // 20 to 16, so it survives them all.
        int before = durability->durability;
        body->SetVelocity({0, 0, c.speed});
        WallOf("Normal").CollideAction(*player, ContactAt({1, 2, 3}));
        EXPECT_EQ(durability->durability, before - 1);
        ASSERT_EQ(effects().played.size(), 1u);
        const auto& shock = effects().played[0];
        EXPECT_EQ(shock.effect, Effect::ShockWave);
        EXPECT_EQ(shock.position, Vector3(1, 2, 3));
        EXPECT_NEAR(shock.size.x, c.size, 1e-5f);
        EXPECT_EQ(shock.size.x, shock.size.z);
        EXPECT_FLOAT_EQ(shock.duration, 1.2f);
        // Exactly one sound: the carrom lives through the hit, so Dead must not be among them.
        EXPECT_EQ(audio().played, std::vector<SoundEffect>{SoundEffect::Hit});
    }
}

TEST_F(WallTest, APowerWallShovesAMovingCarromOnAndLeavesOneAtRest) {
    Step();
    // The solver leaves a carrom resting against a wall with a few millionths of a unit per
    // second; that is rest, not a direction to be shoved along.
    for (Vector3 rest : {Vector3(0, 0, 0), Vector3(3e-6f, 0, -2e-6f), Vector3(0, 0, 0.009f)}) {
        // The last case sits just below the 0.01 limit checked after the step, while the slowest
        // moving case further down has speed 0.05. Between them they bracket the speed at which
        // the wall starts to shove.
        SCOPED_TRACE(rest.z);
        durability->durability = 16;  // each hit costs 4: keep the carrom alive
        body->SetVelocity(rest);
        WallOf("Power").CollideAction(*player, ContactAt({0, 0, 0}));
        // The shove shows up in the velocity only once physics has stepped, so the check has to
        // come after a fixed step.
        Step(1, engine::Time::fixedDeltaTime);
        EXPECT_LT(engine::math::Magnitude(body->velocity()), 0.01f);
    }

    // The speed that one fixed step of the push adds: force times time over mass. Both moving
    // cases point along (0.6, 0, 0.8), with speeds 5 and 0.05, and expect the same gain, so the
    // push must not grow with the carrom's speed.
    float dv = interaction::PowerWall::PUSH * engine::Time::fixedDeltaTime / body->mass();
    for (Vector3 moving : {Vector3(3, 0, 4), Vector3(0.03f, 0, 0.04f)}) {
        SCOPED_TRACE(moving.x);
        // Three resting hits and two moving ones cost 5 x 4 = 20, all the carrom started with, so
        // without a refill the last hit would kill it.
        durability->durability = 16;
        body->SetVelocity(moving);
        WallOf("Power").CollideAction(*player, ContactAt({0, 0, 0}));
        Step(1, engine::Time::fixedDeltaTime);
        // One step of the push along the unit direction (0.6, 0, 0.8).
        EXPECT_NEAR(body->velocity().x, moving.x + 0.6f * dv, 0.01f * dv);
        EXPECT_NEAR(body->velocity().z, moving.z + 0.8f * dv, 0.01f * dv);
    }
}

TEST_F(WallTest, ABreakableWallShattersOnAFatalHitHidesAndComesBackOnARevert) {
    Step();
    // Equal to the breakable wall's damage, so the hit leaves exactly 0 and is fatal.
    durability->durability = 8;
    engine::GameObject& wall = WallOf("Breakable").gameObject();
    // The fragments are made with the wall, switched off; breaking it makes nothing new.
    std::size_t objects = scene().ObjectCount();
    EXPECT_TRUE(Shown().empty());
    Break();

    EXPECT_FALSE(carrom->activeSelf());  // destroyed by the hit, and the wall breaks all the same
    EXPECT_FALSE(wall.activeSelf());
    EXPECT_EQ(Shown().size(), 32u);
    EXPECT_EQ(scene().ObjectCount(), objects);
    // The order matters: the damage lands first and kills the carrom, then comes the common hit
    // sound, and the wall's own breaking follows last. A wall that reacted before the common
    // contact would change this list.
    EXPECT_EQ(audio().played, (std::vector<SoundEffect>{SoundEffect::Dead, SoundEffect::Hit,
                                                        SoundEffect::BreakWall}));
    // The break leaves one entry, which is what the revert below uses to stand the wall up again.
    ASSERT_EQ(GameStateManager::status.size(), 1u);

    // The fragments fade and switch themselves off; a revert stands the wall up again.
    Step(40);
    EXPECT_TRUE(Shown().empty());
    // The count is unchanged because faded pieces are switched off, not destroyed, and so remain
    // for the next break.
    EXPECT_EQ(scene().ObjectCount(), objects);
    GameStateManager::StatRevert();
    EXPECT_TRUE(wall.activeSelf());
    EXPECT_TRUE(GameStateManager::status.empty());
}

TEST_F(WallTest, ABreakAfterARevertThrowsTheSamePiecesAfreshAndTheWallTakesThemWithIt) {
    Step();
    // Reads the speeds in the order of Shown(), so entry i of two throws belongs to the same
    // piece.
    auto speeds = [&] {
        std::vector<float> out;
        for (engine::GameObject* piece : Shown())
            out.push_back(
                engine::math::Magnitude(piece->GetComponent<engine::Rigidbody>()->velocity()));
        return out;
    };
    Break();
    std::vector<engine::GameObject*> first = Shown();
    // The pieces get their speed from the physics step after the break, so both throws are
    // measured after exactly one fixed step.
    Step(1, engine::Time::fixedDeltaTime);
    std::vector<float> thrown = speeds();
    Step(40);
    GameStateManager::StatRevert();
    Step();

    // The pieces fly away from the carrom, so it has to stand where it stood the first time for
    // the two throws to compare. It is still alive: the two breaks take it from 20 to 12 and then
    // to 4.
    carrom->transform().SetPosition({0, 0, 0});
    Break();
    // Compares pointers, so the second break must show the very same objects in the same order,
    // not equal copies.
    EXPECT_EQ(Shown(), first);
    Step(1, engine::Time::fixedDeltaTime);
    // As fast as the first time: the flight they ended with is not carried into the new throw.
    std::vector<float> again = speeds();
    ASSERT_EQ(again.size(), thrown.size());
    for (std::size_t i = 0; i < again.size(); ++i)
        EXPECT_NEAR(again[i], thrown[i], 0.05f * thrown[i]) << "piece " << i;

    std::size_t objects = scene().ObjectCount();
    // 33 objects go: the wall and its 32 pieces. The pieces are roots of their own and would not
    // vanish as children, so the wall has to take them with it.
    scene().Destroy(WallOf("Breakable").gameObject());
    Step();
    Step();
    EXPECT_EQ(scene().ObjectCount(), objects - 33);
}

TEST_F(WallTest, ThePiecesTakeThePlannedPlacesExactly) {
    Step();
    engine::Transform& wall = WallOf("Breakable").transform();
    // A turned and stretched wall makes position, rotation and scale all count. It is reshaped
    // after the pieces were made, so they must be placed from the wall as it is when it breaks.
    wall.SetRotation(engine::math::Euler(0, 37, 0));
    wall.SetLocalScale({4, 1, 1});
    // The same seed is set before the break and before the plan, so both draw the same split axes.
    // This holds only while breaking draws no other random number ahead of the split.
    engine::Random::InitState(11);
    Break();
    engine::Random::InitState(11);
    auto plan = BreakableWall::Explode(
        BreakableWall::Fragment(wall.localScale(), wall.position(), wall.rotation()),
        BreakableWall::RATE);
    std::vector<engine::GameObject*> shown = Shown();
    ASSERT_EQ(shown.size(), plan.size());
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const engine::Transform& piece = shown[i]->transform();
        EXPECT_EQ(piece.position(), plan[i].position) << "piece " << i;
        // The comparison is exact, so the planned rotation is normalised to match the unit
        // rotation held by the transform.
        EXPECT_EQ(piece.rotation(), glm::normalize(plan[i].rotation)) << "piece " << i;
        EXPECT_EQ(piece.localScale(), plan[i].scale) << "piece " << i;
    }
}

TEST_F(WallTest, AWallBrokenBeforeACheckpointStaysBroken) {
    Step();
    engine::GameObject& wall = WallOf("Breakable").gameObject();
    Break();
    // A checkpoint settles what has happened so far: it empties the list without undoing anything,
    // so the revert that follows finds nothing to restore.
    GameStateManager::StatUpdate();
    GameStateManager::StatRevert();
    EXPECT_FALSE(wall.activeSelf());
    EXPECT_TRUE(GameStateManager::status.empty());
}

TEST_F(WallTest, FragmentsAreThrownAwayFromTheCarrom) {
    Step();
    // The wall spans z 59.5 to 60.5, so from z 58 every piece lies on the +z side and away from
    // the carrom means a positive z velocity.
    carrom->transform().SetPosition({0, 0, 58});
    Break();
    Step(1, engine::Time::fixedDeltaTime);
    int away = 0, total = 0;
    for (engine::GameObject* piece : Shown()) {
        ++total;
        away += piece->GetComponent<engine::Rigidbody>()->velocity().z > 0 ? 1 : 0;
    }
    // The total is checked as well, so that a break showing too few pieces is reported as such.
    EXPECT_EQ(total, 32);
    EXPECT_EQ(away, 32);
}

// The split plan, without spawning anything.
class ExplodeTest : public ::testing::Test {
  protected:
    // A fixed seed makes the drawn axes the same on every run.
    ExplodeTest() { engine::Random::InitState(7); }
};

TEST_F(ExplodeTest, ThirtyTwoPiecesTileTheWall) {
    engine::Quaternion turn = engine::math::Euler(0, 30, 0);
    BreakableWall::Fragment root({1, 1, 1}, {2, 0.5f, 3}, turn);
    auto pieces = BreakableWall::Explode(root, 5);
    ASSERT_EQ(pieces.size(), 32u);
    float volume = 0;
    Vector3 centroid{0, 0, 0};
    for (const auto& piece : pieces) {
        volume += piece.scale.x * piece.scale.y * piece.scale.z;
        centroid += piece.position / 32.0f;
        int exponents = 0;
        for (int axis = 0; axis < 3; ++axis) {
            // Each split halves one side, so a side of the unit wall is always 1 over a power of
            // two. Sides 0.25, 0.5 and 0.25 give exponents 2 + 1 + 2 = 5, one for each of the five
            // splits, and a volume of 1/32.
            float e = -std::log2(piece.scale[axis]);
            EXPECT_NEAR(e, std::round(e), 1e-5f);
            exponents += static_cast<int>(std::round(e));
        }
        EXPECT_EQ(exponents, 5);
        EXPECT_EQ(piece.rotation, turn);
        // Every piece lies inside the wall's box.
        Vector3 local = glm::inverse(turn) * (piece.position - root.position);
        // In the wall's own frame, centre distance plus half the side may not pass 0.5. A piece
        // 0.25 wide at the edge has its centre at 0.375, and 0.375 + 0.125 just reaches it.
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_LE(std::abs(local[axis]) + piece.scale[axis] / 2, 0.5f + 1e-5f);
    }
    EXPECT_NEAR(volume, 1.0f, 1e-5f);
    // The volume alone would also come out right with pieces heaped on one side; the mean position
    // shows that they balance around the wall's centre.
    EXPECT_NEAR(glm::length(centroid - root.position), 0.0f, 1e-5f);
}

TEST_F(ExplodeTest, NoRateGivesNoPiecesAndOneSplitGivesThePlusHalfFirst) {
    BreakableWall::Fragment root({1, 1, 8}, {0, 0, 0}, engine::math::IDENTITY);
    // Zero splits give an empty list, not the whole wall as a single piece.
    EXPECT_TRUE(BreakableWall::Explode(root, 0).empty());
    engine::Random::InitState(1);
    auto halves = root.Split();
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_EQ(halves[0].position, -halves[1].position);
    // Whichever axis was drawn, the first half sits on its positive side.
    Vector3 offset = halves[0].position;
    // Only the drawn axis has an offset, so the sum is that offset: 2 if the side of 8 was split,
    // 0.25 for a side of 1.
    EXPECT_GT(offset.x + offset.y + offset.z, 0.0f);
}

TEST_F(ExplodeTest, TheSplitAxisIsDrawnInProportionToItsLength) {
    BreakableWall::Fragment root({4, 1, 1}, {0, 0, 0}, engine::math::IDENTITY);
    int counts[3] = {0, 0, 0};
    constexpr int DRAWS = 6000;
    for (int i = 0; i < DRAWS; ++i) {
        Vector3 scale = root.Split()[0].scale;
        // The halved side is the only one shorter than the root's, so each draw adds one to a
        // single counter.
        for (int axis = 0; axis < 3; ++axis)
            counts[axis] += scale[axis] < root.scale[axis] ? 1 : 0;
    }
    // Sides 4, 1 and 1 add up to 6, giving chances of 4/6, 1/6 and 1/6. With 6000 draws the spread
    // of these shares is about 0.006, so 0.03 leaves ample room.
    EXPECT_NEAR(counts[0] / double(DRAWS), 2.0 / 3.0, 0.03);
    EXPECT_NEAR(counts[1] / double(DRAWS), 1.0 / 6.0, 0.03);
    EXPECT_NEAR(counts[2] / double(DRAWS), 1.0 / 6.0, 0.03);
}

class FragmentFadeTest : public testing_support::SceneFixture {};

TEST_F(FragmentFadeTest, FadesToNothingOverItsTimeThenSwitchesOffOnTheNextFrame) {
    auto result = Build(R"({"name": "Piece", "components": [
        {"type": "MeshRenderer", "mesh": "cube", "material": {"transparent": true}},
        {"type": "Fragment", "time": 0.5}]})");
    ASSERT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
    engine::GameObject* piece = scene().Find("Piece");
    auto* renderer = piece->GetComponent<engine::MeshRenderer>();
    // The very first frame already fades: 0.25 of 0.5 seconds leaves half of both colour and
    // alpha.
    Step(1, 0.25f);
    EXPECT_NEAR(renderer->material().color.r, 0.5f, 1e-5f);
    EXPECT_NEAR(renderer->material().color.a, 0.5f, 1e-5f);
    // 0.25 + 0.25 is exactly 0.5 in floating point, so this frame lands on the end itself and not
    // slightly past it.
    Step(1, 0.25f);
    EXPECT_NEAR(renderer->material().color.a, 0.0f, 1e-5f);
    EXPECT_TRUE(piece->activeSelf());  // exactly at its time: still shown
    Step(1, 0.01f);
    EXPECT_FALSE(piece->activeSelf());

    // Kept, to fade once more from the start when it is thrown again.
    piece->GetComponent<interaction::Fragment>()->Restart();
    // Restart() comes before the piece is shown, so its next frame counts from zero. With the old
    // time still running, the piece would be past its end and switch off again.
    piece->SetActive(true);
    Step(1, 0.25f);
    EXPECT_NEAR(renderer->material().color.a, 0.5f, 1e-5f);
    EXPECT_TRUE(piece->activeSelf());
}

}  // namespace
