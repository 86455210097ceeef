#pragma once

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "support/SceneFixture.h"

namespace physics_test {

// Writes what an object is told into a journal: "<step> <object> <event> <other object>".
struct EventLog : engine::Component {
    std::vector<std::string>* journal = nullptr;
    const int* step = nullptr;
    std::vector<engine::Collision> collisions;

    void Note(const std::string& what, const engine::GameObject& other) {
        journal->push_back(std::to_string(*step) + " " + gameObject().name() + " " + what + " " +
                           other.name());
    }
    void OnCollisionEnter(const engine::Collision& c) override {
        collisions.push_back(c);
        Note("hit", *c.gameObject());
    }
    void OnTriggerEnter(engine::Collider& other) override { Note("enter", other.gameObject()); }
    void OnTriggerExit(engine::Collider& other) override { Note("exit", other.gameObject()); }
};

// A scene with a physics world, stepped one fixed step (0.02 s) per frame, and builders for
// the pieces of a board: boxes, discs and the journal.
class PhysicsFixture : public testing_support::SceneFixture {
  protected:
    static constexpr float DT = 0.02f;

    PhysicsFixture() : world(scene().AddSystem<engine::PhysicsWorld>()) {}

    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            ++step;
            Step(1, DT);
        }
    }

    engine::GameObject& Box(const std::string& name, const engine::Vector3& position,
                            const engine::Vector3& size, bool trigger = false) {
        engine::GameObject& object = scene().CreateGameObject(name);
        object.transform().SetPosition(position);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        return object;
    }
    // A flat board the size of the test area, its top at y = 0.
    engine::GameObject& Floor() { return Box("Floor", {0, -0.5f, 0}, {60, 1, 60}); }

    // A disc of radius 0.5 and height 0.2 kept flat, resting on y = 0 when there is a floor.
    engine::Rigidbody& Disc(const std::string& name, const engine::Vector3& position,
                            bool useGravity = true) {
        engine::GameObject& object = scene().CreateGameObject(name);
        object.transform().SetPosition(position);
        auto& cylinder = object.AddComponent<engine::CylinderCollider>();
        cylinder.SetRadius(0.5f);
        cylinder.SetHeight(0.2f);
        auto& body = object.AddComponent<engine::Rigidbody>();
        body.SetUseGravity(useGravity);
        body.SetConstraints({.freezeRotationX = true, .freezeRotationZ = true});
        body.SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
        return body;
    }

    EventLog& Log(engine::GameObject& object) {
        auto& log = object.AddComponent<EventLog>();
        log.journal = &journal;
        log.step = &step;
        return log;
    }

    engine::PhysicsWorld& world;
    std::vector<std::string> journal;
    int step = 0;
};

}  // namespace physics_test
