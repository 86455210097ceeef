/*
 * Pushes the carroms inside the volume with a constant force. The trigger callbacks keep the
 * players map by instance id, and FixedUpdate reads it while the wind is on. That loop also drops
 * entries whose carrom is gone or inactive, without waiting for an exit callback.
 */
#include "game/level_objects/WindArea.h"

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/piece/Player.h"

namespace interaction {

namespace {

// The collider may sit on a child, so the object holding its rigidbody is tried second.
player::Player* PlayerOf(engine::Collider& collider) {
    if (auto* p = collider.gameObject().GetComponent<player::Player>())
        return p;
    engine::Rigidbody* body = collider.attachedRigidbody();
    return body ? body->gameObject().GetComponent<player::Player>() : nullptr;
}

}  // namespace

void WindArea::OnTriggerEnter(engine::Collider& other) {
    if (player::Player* p = PlayerOf(other))
        players.try_emplace(p->gameObject().GetInstanceID(), p);
}

void WindArea::OnTriggerExit(engine::Collider& other) {
    if (player::Player* p = PlayerOf(other))
        players.erase(p->gameObject().GetInstanceID());
}

void WindArea::FixedUpdate() {
    if (!on_ || players.empty())
        return;
    const engine::Vector3 force = transform().forward() * power;
    // Ids are collected and erased after the loop, since erasing the current entry would break the
    // range-for's iterator.
    std::vector<int> gone;
    for (auto& [id, handle] : players) {
        player::Player* p = handle.get();
        if (!p || !p->gameObject().activeInHierarchy()) {
            gone.push_back(id);
            continue;
        }
        if (engine::Rigidbody* body = p->rigid.get())
            body->AddForce(force, engine::ForceMode::Force);
    }
    for (int id : gone)
        players.erase(id);
}

}  // namespace interaction
