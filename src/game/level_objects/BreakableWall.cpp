#include "game/level_objects/BreakableWall.h"

#include <memory>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/AudioManager.h"
#include "game/game_flow/GameStateManager.h"
#include "game/level_objects/DestructibleState.h"
#include "game/piece/Player.h"

namespace interaction {

std::vector<BreakableWall::Fragment> BreakableWall::Fragment::Split() const {
    float r = engine::Random::Range(0.0f, scale.x + scale.y + scale.z);
    int axis = 0;
    float sum = scale.x;
    while (axis < 2 && sum < r)
        sum += scale[++axis];
    engine::Vector3 half = scale;
    half[axis] *= 0.5f;
    engine::Vector3 offset{0, 0, 0};
    offset[axis] = half[axis] * 0.5f;
    engine::Vector3 shift = rotation * offset;
    return {Fragment(half, position + shift, rotation), Fragment(half, position - shift, rotation)};
}

void BreakableWall::Fragment::Burst(engine::Scene& scene, const engine::Vector3& other,
                                    const engine::Template& tmpl) {
    engine::GameObject* copy = scene.Instantiate(tmpl, position, rotation);
    if (!copy)
        return;
    thisObject = *copy;
    copy->transform().SetLocalScale(scale);
    engine::Rigidbody* body = copy->GetComponent<engine::Rigidbody>();
    if (!body)
        return;
    body->AddExplosionForce(EXPLOSION_FORCE, other, EXPLOSION_RADIUS);
    float a = engine::Random::value();
    float b = engine::Random::value();
    float c = engine::Random::value();
    body->AddTorque({a, b, c}, engine::ForceMode::Impulse);
}

engine::Rigidbody* BreakableWall::Fragment::Body() const {
    engine::GameObject* object = thisObject.get();
    return object ? object->GetComponent<engine::Rigidbody>() : nullptr;
}

std::vector<BreakableWall::Fragment> BreakableWall::Explode(const Fragment& parent, int rate) {
    std::vector<Fragment> result;
    if (rate <= 0)
        return result;
    for (const Fragment& child : parent.Split()) {
        std::vector<Fragment> sub = Explode(child, rate - 1);
        if (sub.empty())
            result.push_back(child);
        else
            result.insert(result.end(), sub.begin(), sub.end());
    }
    return result;
}

void BreakableWall::WallCollideAction(player::Player& other) {
    Fragment root(transform().localScale(), transform().position(), transform().rotation());
    engine::Vector3 hitFrom = other.transform().position();
    if (const engine::Template* tmpl = fragmentTemplate.get()) {
        std::vector<engine::Rigidbody*> bodies;
        for (Fragment& fragment : Explode(root, RATE)) {
            fragment.Burst(scene(), hitFrom, *tmpl);
            if (engine::Rigidbody* body = fragment.Body())
                bodies.push_back(body);
        }
        if (auto* world = scene().GetSystem<engine::PhysicsWorld>())
            world->KeepApart(bodies, PIECES_APART_SECONDS);
    }
    controller::GameStateManager::StatRegister(
        std::make_shared<controller::DestructibleState>(gameObject()));
    if (auto* audio = controller::AudioManager::Instance())
        audio->PlaySoundEffect(SoundEffect::BreakWall);
}

}  // namespace interaction
