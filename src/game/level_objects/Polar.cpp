/*
 * Runs an electric post: Start spawns a line for each child present and tells the child who its
 * parent is, and the inherited switch then shows or hides the lines through Trigger. Update
 * re-places lines when the post moves, its own and its parents'. Contact kills through Deadly,
 * which reads the same parent list.
 */
#include "game/level_objects/Polar.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/EffectManager.h"
#include "game/audio/Vibration.h"
#include "game/level_objects/ElectricLine.h"
#include "game/piece/Player.h"

namespace interaction {

void Polar::PolarSequence::Describe(engine::FieldTable<PolarSequence>& fields) {
    fields.Field("on", &PolarSequence::on).Field("time", &PolarSequence::time);
}

void Polar::Start() {
    position = transform().position();
    watch_.Read();
    locked = requireKey;
    const engine::Template* tmpl = electricLine.get();
    for (const auto& handle : childPolar) {
        Polar* child = handle.get();
        if (!child)
            continue;
        ElectricLine* line = nullptr;
        if (tmpl) {
            if (engine::GameObject* copy = scene().Instantiate(*tmpl, &transform()))
                line = copy->GetComponentInChildren<ElectricLine>(true);
        }
        if (!line)
            engine::Log::Error(gameObject().name() + " could not spawn its electric line");
        electricLineInstances.emplace_back(line);
        // The child needs this link to move the parent's line when it rides away, and to know that
        // a live parent makes it deadly.
        child->parentPolar.emplace_back(this);
    }
    // This comes after the lines are spawned because it applies the switch at once, and Trigger
    // can only show or hide lines that exist.
    StartSwitch();
}

void Polar::Trigger() {
    for (const auto& handle : electricLineInstances) {
        if (ElectricLine* line = handle.get())
            line->gameObject().SetActive(triggered);
    }
    // Update leaves this post's own lines alone while it is off, so they may be out of place when
    // it comes on.
    if (triggered)
        UpdateElectric();
}

void Polar::UpdateElectric() {
    for (std::size_t i = 0; i < childPolar.size() && i < electricLineInstances.size(); ++i) {
        Polar* child = childPolar[i].get();
        ElectricLine* line = electricLineInstances[i].get();
        if (child && line)
            line->UpdateElectric(transform().position(), child->transform().position());
    }
}

void Polar::Update() {
    if (watch_.Unchanged(transform()))
        return;
    const engine::Vector3 now = transform().position();
    watch_.Read();
    // A changed pose with an unchanged position leaves the line ends where they were.
    if (now == position)
        return;
    if (triggered)
        UpdateElectric();
    // The parents' lines end at this post, so they must follow it even while it is off itself.
    for (const auto& handle : parentPolar) {
        if (Polar* parent = handle.get())
            parent->UpdateElectric();
    }
    position = now;
}

bool Polar::Deadly() const {
    if (triggered)
        return true;
    return std::any_of(parentPolar.begin(), parentPolar.end(), [](const engine::Handle<Polar>& h) {
        const Polar* parent = h.get();
        return parent && parent->triggered;
    });
}

void Polar::CollideAction(player::Player& other, const engine::Collision& collision) {
    engine::Rigidbody* body = other.rigid.get();
    if (body)
        controller::Vibration::VibrateByVelocity(*body);
    float speed = body ? engine::math::Magnitude(body->velocity()) : 0.0f;
    // The shock wave grows with speed between two limits: speed 10 gives 1, anything below 0.5
    // gives 0.05 and anything above 20 gives 2. A carrom without a body gets the smallest.
    float s = std::clamp(speed * 0.1f, 0.05f, 2.0f);
    if (auto* effects = controller::EffectManager::Instance();
        effects && collision.contactCount() > 0) {
        effects->PlayEffect(Effect::ShockWave, collision.GetContact(0).point, {s, s, s}, 1.2f);
    }
    // A carrom already switched off is not destroyed a second time.
    if (Deadly() && other.gameObject().activeInHierarchy())
        other.SelfSoftDestruct();
}

}  // namespace interaction
