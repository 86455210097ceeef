/*
 * Drives a fan whose wind volume is stretched from the fan to the nearest solid surface ahead.
 * Awake creates the volume as a child of the fan, and Setup switches it and the particle stream
 * according to the triggered flag, casting a ray to find the length. Update runs Setup again when
 * the pose differs from the one last aimed with, so a moving fan keeps its wind fitted. A carrom
 * hitting the body takes wear and sets off feedback scaled by its speed.
 */
#include "game/level_objects/Blower.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/EffectManager.h"
#include "game/audio/Vibration.h"
#include "game/level_objects/WindArea.h"
#include "game/piece/CameraManager.h"
#include "game/piece/Durability.h"
#include "game/piece/Player.h"

namespace interaction {

void Blower::BlowerSequence::Describe(engine::FieldTable<BlowerSequence>& fields) {
    fields.Field("on", &BlowerSequence::on).Field("time", &BlowerSequence::time);
}

void Blower::Awake() {
    particle = GetComponentInChildren<engine::ParticleSystem>(true);
    if (const engine::Template* tmpl = windArea.get()) {
        if (engine::GameObject* copy = scene().Instantiate(*tmpl, &transform())) {
            windAreaInstance = *copy;
            wind = copy->GetComponentInChildren<WindArea>(true);
        }
    }
    // Only logged: Setup checks each part before using it, so a fan without wind still runs its
    // stream.
    if (!wind)
        engine::Log::Error(gameObject().name() + " has no wind area");
}

void Blower::Start() {
    StartSwitch();
}

void Blower::Update() {
    if (watch_.Unchanged(transform()))
        return;
    // The watch can report a change although the pose equals the last aimed one; reading it then
    // settles it without another raycast.
    if (transform().position() != lastPosition || transform().rotation() != lastRotation)
        Setup();
    else
        watch_.Read();
}

void Blower::Setup() {
    WindArea* area = wind.get();
    engine::ParticleSystem* stream = particle.get();
    // Switched off, nothing is measured and the stored pose stays as it was; the next switch-on
    // aims afresh.
    if (!triggered) {
        if (area)
            area->SetOn(false);
        if (stream)
            stream->emission = false;
        return;
    }
    if (area)
        area->SetOn(true);
    if (stream) {
        stream->emission = true;
        stream->Play();
    }
    watch_.Read();
    const engine::Vector3 origin = transform().position();
    const engine::Vector3 forward = transform().rotation() * engine::math::FORWARD;
    float d = MAX_RANGE;
    engine::Vector3 point = origin + forward * MAX_RANGE;  // no surface in range: not settled
    if (auto* physics = scene().GetSystem<engine::PhysicsWorld>()) {
        bool found = false;
        for (const engine::RaycastHit& hit :
             physics->RaycastAll({origin, forward}, MAX_RANGE, ~IGNORED_LAYERS,
                                 engine::QueryTriggerInteraction::Ignore)) {
            // The nearest hit is picked by hand, so the order of the results does not matter.
            if (!found || hit.distance < d) {
                d = hit.distance;
                point = hit.point;
                found = true;
            }
        }
    }
    windLength = d;
    if (engine::GameObject* volume = windAreaInstance.get()) {
        // The volume is centred halfway: a surface 10 units ahead puts it 5 units out with a z
        // scale of 10.
        volume->transform().SetPosition((point + origin) * 0.5f);
        volume->transform().SetLocalScale({2, 2, d});
    }
    // Lifetime follows the length, 0.1 seconds for 10 units, so the stream shortens with the wind.
    if (stream)
        stream->startLifetime = d * 0.01f;
    lastPosition = origin;
    lastRotation = transform().rotation();
}

void Blower::CollideAction(player::Player& other, const engine::Collision& collision) {
    engine::Rigidbody* body = other.rigid.get();
    if (body)
        controller::Vibration::VibrateByVelocity(*body);
    if (player::Durability* durability = other.durability.get())
        durability->WearOff();
    camera::CameraManager::cameraJigger += 1;
    float speed = body ? engine::math::Magnitude(body->velocity()) : 0.0f;
    // Speed 8 gives a shock wave of scale 0.8; below 0.5 it stays at 0.05, above 20 at 2.
    float s = std::clamp(speed * 0.1f, 0.05f, 2.0f);
    if (auto* effects = controller::EffectManager::Instance();
        effects && collision.contactCount() > 0) {
        effects->PlayEffect(Effect::ShockWave, collision.GetContact(0).point, {s, s, s}, 1.2f);
    }
}

}  // namespace interaction
