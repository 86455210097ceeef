/*
 * Runs one crowded physics scene twice in the same process and requires the results to match bit
 * for bit. Each run builds its own scene, world and random source, so no state is handed from the
 * first to the second, and flattens its bodies into a list of floats. The comparison relies on
 * both runs creating bodies and drawing random numbers in the same order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using engine::Vector3;

namespace {

// A board with walls, a dozen discs flicked by seeded random pushes and a burst of small
// cubes; returns every body's position, rotation and velocity after two seconds.
std::vector<float> RunBoard() {
    engine::Scene scene;
    scene.AddSystem<engine::PhysicsWorld>();
    // The fixed seed makes both runs draw the same sequence, so a difference can only arise in the
    // simulation.
    engine::RandomSource random(7);
    auto box = [&](Vector3 position, Vector3 size) {
        engine::GameObject& object = scene.CreateGameObject("box");
        object.transform().SetPosition(position);
        object.AddComponent<engine::BoxCollider>().SetSize(size);
    };
    box({0, -0.5f, 0}, {20, 1, 20});
    for (float side : {-5.0f, 5.0f}) {
        box({side, 0.5f, 0}, {0.2f, 1, 10});
        box({0, 0.5f, side}, {10, 1, 0.2f});
    }
    std::vector<engine::Rigidbody*> bodies;
    for (int i = 0; i < 12; ++i) {
        engine::GameObject& disc = scene.CreateGameObject("disc");
        // Braced initialisers are evaluated left to right, so x is always drawn before z; ordinary
        // function arguments would not guarantee that order.
        disc.transform().SetPosition({random.Range(-4.0f, 4.0f), 0.1f, random.Range(-4.0f, 4.0f)});
        disc.transform().SetLocalScale({1, 0.1f, 1});
        disc.AddComponent<engine::CylinderCollider>().material.bounciness = 0.8f;
        auto& body = disc.AddComponent<engine::Rigidbody>();
        body.SetFreezeRotation(true);
        body.SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
        body.AddForce({random.Range(-3000.0f, 3000.0f), 0, random.Range(-3000.0f, 3000.0f)});
        bodies.push_back(&body);
    }
    for (int i = 0; i < 32; ++i) {
        engine::GameObject& cube = scene.CreateGameObject("fragment");
        // Integer division stacks the cubes four across and eight high. The 0.2 spacing leaves
        // 0.05 between cubes of side 0.15, so they start without overlapping.
        cube.transform().SetPosition({0.2f * (i % 4), 1 + 0.2f * (i / 4), 0});
        cube.transform().SetLocalScale({0.15f, 0.15f, 0.15f});
        cube.AddComponent<engine::BoxCollider>();
        auto& body = cube.AddComponent<engine::Rigidbody>();
        body.AddExplosionForce(1000, {0.3f, 0.5f, -1}, 250);
        body.AddTorque({random.Value(), random.Value(), random.Value()},
                       engine::ForceMode::Impulse);
        bodies.push_back(&body);
    }
    for (int frame = 0; frame < 100; ++frame)
        scene.Frame(0.02f);
    std::vector<float> state;
    // The state is copied out here because the bodies die with the local scene on return. Each of
    // the 44 bodies adds ten floats, in creation order.
    for (engine::Rigidbody* body : bodies) {
        Vector3 p = body->transform().position();
        engine::Quaternion q = body->transform().rotation();
        Vector3 v = body->velocity();
        state.insert(state.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z, v.x, v.y, v.z});
    }
    return state;
}

TEST(Determinism, TheSameInputsTwiceGiveABitIdenticalState) {
    std::vector<float> first = RunBoard();
    std::vector<float> second = RunBoard();
    // Equal sizes must be established first, since the comparison below reads the first run's
    // length from both buffers.
    ASSERT_EQ(first.size(), second.size());
    // Comparing bytes is stricter than comparing floats: 0 and -0 count as different.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    float spread = 0;
    // A stride of ten picks each body's x position, so a state of nothing but zeros, which would
    // also match itself, fails.
    for (std::size_t i = 0; i < first.size(); i += 10)
        spread += std::abs(first[i]);
    EXPECT_GT(spread, 1.0f) << "the bodies moved";
}

}  // namespace
