#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsFixture.h"

using engine::Rigidbody;
using engine::Vector3;
using testing::ElementsAre;

namespace physics_test {
namespace {

// Pushes its body along +x every step, so it stays pressed against whatever stops it.
struct Shove : engine::Component {
    void FixedUpdate() override { GetComponent<Rigidbody>()->AddForce({20, 0, 0}); }
};

// Destroys whatever body touches its object, at once.
struct Crusher : engine::Component {
    void OnCollisionEnter(const engine::Collision& c) override {
        scene().DestroyImmediate(*c.gameObject());
    }
};

class ContactEventTest : public PhysicsFixture {
  protected:
    long Count(const std::string& text) const {
        return std::count_if(journal.begin(), journal.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }
    // A unit box at x on the axis, logged, with a body that gravity leaves alone.
    Rigidbody& FloatingBox(const std::string& name, float x) {
        auto& body = Log(Box(name, {x, 0, 0}, {1, 1, 1})).gameObject().AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        return body;
    }
};

TEST_F(ContactEventTest, DiscComingToRestAgainstAWallBeginsOneContactWithEach) {
    Log(Floor());
    Log(Box("Wall", {2, 0.5f, 0}, {0.1f, 1, 4}));
    Rigidbody& disc = Disc("Disc", {0, 0.1f, 0});
    disc.gameObject().AddComponent<Shove>();
    Log(disc.gameObject());
    Steps(300);
    EXPECT_NEAR(disc.transform().position().x, 2 - 0.05f - 0.5f, 0.01f) << "resting at the wall";
    EXPECT_EQ(Count("Disc hit Wall"), 1);
    EXPECT_EQ(Count("Wall hit Disc"), 1);
    EXPECT_EQ(Count("Disc hit Floor"), 1);
    EXPECT_EQ(Count("Floor hit Disc"), 1);
}

TEST_F(ContactEventTest, BothSidesAreToldWithTheOtherSideAndFacingContactPoints) {
    engine::GameObject& wall = Box("Wall", {2, 0, 0}, {0.1f, 1, 4});
    EventLog& wallLog = Log(wall);
    Rigidbody& disc = Disc("Disc", {0, 0, 0}, false);
    EventLog& discLog = Log(disc.gameObject());
    disc.SetVelocity({10, 0, 0});
    Steps(20);
    ASSERT_EQ(discLog.collisions.size(), 1u);
    ASSERT_EQ(wallLog.collisions.size(), 1u);
    const engine::Collision& toDisc = discLog.collisions.front();
    const engine::Collision& toWall = wallLog.collisions.front();
    EXPECT_EQ(toDisc.gameObject(), &wall);
    EXPECT_FALSE(toDisc.rigidbody);
    EXPECT_EQ(toWall.rigidbody.get(), &disc);
    ASSERT_GE(toDisc.contactCount(), 1);
    const engine::ContactPoint& point = toDisc.GetContact(0);
    EXPECT_NEAR(point.point.x, 2.0f, 0.1f) << "on the wall";
    EXPECT_NEAR(point.normal.x, -1, 1e-3f) << "from the wall towards the disc";
    EXPECT_NEAR(toWall.GetContact(0).normal.x, 1, 1e-3f);
    EXPECT_NEAR(toDisc.relativeVelocity.x, 10, 1e-3f);
    EXPECT_NEAR(toWall.relativeVelocity.x, -10, 1e-3f);
}

TEST_F(ContactEventTest, DiscPassingThroughATriggerEntersAndExitsOnExactSteps) {
    // The disc's leading edge starts at x = 0.5 and moves 0.1 per step; the volume spans
    // x = 1.05 .. 2.05, so the edge is inside after step 6 and the trailing edge
    // (x - 0.5) leaves it after step 26.
    EventLog& coin = Log(Box("Coin", {1.55f, 0, 0}, {1, 1, 1}, true));
    Rigidbody& disc = Disc("Disc", {0, 0, 0}, false);
    Log(disc.gameObject());
    disc.SetVelocity({5, 0, 0});
    Steps(40);
    EXPECT_THAT(journal, ElementsAre("6 Coin enter Disc", "6 Disc enter Coin", "26 Coin exit Disc",
                                     "26 Disc exit Coin"));
    (void)coin;
}

TEST_F(ContactEventTest, AVolumeMovedOrResizedByGameCodeIsEnteredAndLeftWhereItIsNow) {
    // The discs rest; only the volumes move. A coin slid onto one disc and off again, and a wind
    // area stretched over the other and shrunk back, report on the very steps of the change.
    Rigidbody& left = Disc("Left", {-3, 0, 0}, false);
    Rigidbody& right = Disc("Right", {3, 0, 0}, false);
    Log(left.gameObject());
    Log(right.gameObject());
    engine::GameObject& coin = Box("Coin", {-3, 0, 5}, {1, 1, 1}, true);
    engine::GameObject& wind = Box("Wind", {3, 0, 2}, {1, 1, 1}, true);
    Steps(2);
    coin.transform().SetPosition({-3, 0, 0});
    Steps(2);
    wind.GetComponent<engine::BoxCollider>()->SetSize({1, 1, 4});
    Steps(2);
    coin.transform().SetPosition({-3, 0, -5});
    wind.GetComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
    Steps(2);
    EXPECT_THAT(journal, ElementsAre("3 Left enter Coin", "5 Right enter Wind", "7 Left exit Coin",
                                     "7 Right exit Wind"));
}

TEST_F(ContactEventTest, ManyVolumesOverOneMovingDiscAreEnteredInPairOrder) {
    // A row of coins along the path, one step of the disc apart: each is entered on its own
    // step, and two coins over the same spot on the same step, in the order they were made.
    Rigidbody& disc = Disc("Disc", {0, 0, 0}, false);
    Log(disc.gameObject());
    for (int i = 0; i < 50; ++i)
        Box("Coin" + std::to_string(i), {2.0f + 0.1f * static_cast<float>(i), 0, 0}, {0.05f, 1, 1},
            true);
    Box("Twin", {2.0f, 0, 0}, {0.05f, 1, 1}, true);
    disc.SetVelocity({5, 0, 0});
    Steps(80);
    std::vector<std::string> enters;
    for (const std::string& line : journal) {
        if (line.find(" enter ") != std::string::npos && enters.size() < 4)
            enters.push_back(line);
    }
    EXPECT_THAT(enters, ElementsAre("15 Disc enter Coin0", "15 Disc enter Twin",
                                    "16 Disc enter Coin1", "17 Disc enter Coin2"));
    EXPECT_EQ(Count("enter"), 51);
    EXPECT_EQ(Count("exit"), 51);
}

TEST_F(ContactEventTest, TriggerOnAChildOfABodyTellsItsOwnObjectAndTheBody) {
    // The body there first, or switched on only after its trigger came.
    for (bool bodyLater : {false, true}) {
        SCOPED_TRACE(bodyLater ? "body switched on later" : "body there first");
        journal.clear();
        engine::GameObject& wall = Box("Wall", {0, 0, 0}, {1, 1, 1});
        Rigidbody& disc = Disc("Disc", {3, 0, 0}, false);
        Log(disc.gameObject());
        disc.SetEnabled(!bodyLater);
        engine::GameObject& heart = scene().CreateGameObject("Heart", &disc.transform());
        auto& core = heart.AddComponent<engine::CylinderCollider>();
        core.SetIsTrigger(true);
        core.SetRadius(0.6f);  // reaches past the disc's rim
        Log(heart);
        Steps(2);
        disc.SetEnabled(true);
        disc.SetVelocity({-10, 0, 0});
        Steps(25);
        EXPECT_EQ(Count("Heart enter Wall"), 1);
        EXPECT_EQ(Count("Disc enter Wall"), 1) << "the body's object hears of its child trigger";
        EXPECT_EQ(Count("Disc hit Wall"), 1);
        EXPECT_EQ(Count("Heart hit"), 0);
        scene().DestroyImmediate(wall);
        scene().DestroyImmediate(disc.gameObject());
    }
}

TEST_F(ContactEventTest, NothingHappensBetweenObjectsWithoutABodyButKinematicBodiesCount) {
    Log(Box("StaticA", {0, 0, 0}, {2, 2, 2}));
    Log(Box("StaticB", {0.5f, 0, 0}, {2, 2, 2}));
    Log(Box("Zone", {0, 0, 0}, {3, 3, 3}, true));
    Rigidbody& kinematic = Disc("Kinematic", {10, 0, 0});
    kinematic.SetIsKinematic(true);
    Log(kinematic.gameObject());
    Steps(3);
    EXPECT_TRUE(journal.empty());
    kinematic.transform().SetPosition({0.2f, 0, 0});
    Steps(3);
    EXPECT_THAT(journal, ElementsAre("4 Zone enter Kinematic", "4 Kinematic enter Zone"));
}

TEST_F(ContactEventTest, LeavingTheWorldInsideATriggerGivesNoExitAndComingBackEntersAgain) {
    Log(Box("Zone", {0, 0, 0}, {3, 3, 3}, true));
    Rigidbody& disc = Disc("Disc", {0, 0, 0}, false);
    Log(disc.gameObject());
    Steps(2);
    disc.gameObject().SetActive(false);
    Steps(2);
    disc.gameObject().SetActive(true);
    Steps(2);
    disc.GetComponent<engine::CylinderCollider>()->SetEnabled(false);
    Steps(2);
    disc.GetComponent<engine::CylinderCollider>()->SetEnabled(true);
    Steps(2);
    EXPECT_THAT(journal,
                ElementsAre("1 Zone enter Disc", "1 Disc enter Zone", "5 Zone enter Disc",
                            "5 Disc enter Zone", "9 Zone enter Disc", "9 Disc enter Zone"));
}

TEST_F(ContactEventTest, BodiesKeptApartPassIntoEachOtherUntilTheirTimeIsUp) {
    // Two boxes 0.2 apart, one closing at 0.1 a step: they would touch in step 2. Kept apart
    // for three steps they overlap instead, and meet in step 4.
    Rigidbody& a = FloatingBox("A", 0);
    Rigidbody& b = FloatingBox("B", 1.2f);
    a.SetVelocity({5, 0, 0});
    world.KeepApart({&a, &b}, 0.06f);
    Steps(6);
    auto first = std::find_if(journal.begin(), journal.end(), [](const std::string& line) {
        return line.find("A hit B") != std::string::npos;
    });
    ASSERT_NE(first, journal.end());
    EXPECT_EQ(*first, "4 A hit B");
}

TEST_F(ContactEventTest, BodiesKeptApartAtRestInsideEachOtherMeetAsSoonAsTheirTimeIsUp) {
    // Spawned overlapping and still, nothing in the broadphase moves: they meet all the same in
    // the first step after the three they were kept apart for.
    Rigidbody& a = FloatingBox("A", 0);
    Rigidbody& b = FloatingBox("B", 0.8f);
    world.KeepApart({&a, &b}, 0.06f);
    Steps(6);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "4 A hit B");
    EXPECT_GT(b.transform().position().x - a.transform().position().x, 0.8f) << "pushed apart";
}

TEST_F(ContactEventTest, LayersKeptApartByTheMatrixDoNotMeet) {
    engine::GameObject& floor = Floor();
    floor.SetLayer(9);
    Log(floor);
    Rigidbody& disc = Disc("Disc", {0, 1, 0});
    disc.gameObject().SetLayer(8);
    world.IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(world.GetIgnoreLayerCollision(9, 8));
    Steps(40);
    EXPECT_LT(disc.transform().position().y, -0.5f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ContactEventTest, AHandlerDestroyingTheOtherSideDropsItsPendingEvents) {
    engine::GameObject& wall = Box("Wall", {0, 0, 0}, {1, 1, 1});
    Log(wall);
    wall.AddComponent<Crusher>();
    std::vector<std::string> afterCrusher;
    EventLog& late = wall.AddComponent<EventLog>();
    late.journal = &afterCrusher;
    late.step = &step;
    Log(Box("Zone", {0, 0, 0}, {3, 3, 3}, true));
    // Both discs reach the wall and the zone in the same step; the wall is told first.
    for (float z : {-0.3f, 0.3f}) {
        Rigidbody& disc = Disc("Disc", {0.95f, 0, z}, false);
        Log(disc.gameObject());
    }
    Steps(3);
    EXPECT_EQ(scene().Find("Disc"), nullptr);
    EXPECT_EQ(Count("Wall hit Disc"), 2);
    EXPECT_TRUE(afterCrusher.empty()) << "components after the crusher are not told";
    EXPECT_EQ(Count("Disc hit"), 0) << "a destroyed disc hears nothing more";
    EXPECT_EQ(Count("enter"), 0);
    Steps(2);
    EXPECT_EQ(Count("exit"), 0);
}

}  // namespace
}  // namespace physics_test
