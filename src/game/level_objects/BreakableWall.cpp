/*
 * Breaks a wall into pieces that were built in advance. Start fills a pool of inactive objects; on
 * a hit, Explode halves the wall's box repeatedly into a random plan, and each planned box is
 * given to one pooled object, which Throw places, shows and pushes away from the carrom. The break
 * is then registered with GameStateManager so that it can be undone. The pool is reused, so Throw
 * has to clear whatever an earlier break left on a piece.
 */
#include "game/level_objects/BreakableWall.h"

#include <algorithm>
#include <memory>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/AudioManager.h"
#include "game/game_flow/GameStateManager.h"
#include "game/level_objects/DestructibleState.h"
#include "game/level_objects/Fragment.h"
#include "game/piece/Player.h"

namespace interaction {

std::vector<BreakableWall::Fragment> BreakableWall::Fragment::Split() const {
    float r = engine::Random::Range(0.0f, scale.x + scale.y + scale.z);
    int axis = 0;
    float sum = scale.x;
    // Walks the lengths until their running sum reaches r. With scale {4, 2, 1} and r = 5, x ends
    // at 4 and y at 6, so y is halved. The axis limit keeps the index within the three components.
    while (axis < 2 && sum < r)
        sum += scale[++axis];
    engine::Vector3 half = scale;
    half[axis] *= 0.5f;
    engine::Vector3 offset{0, 0, 0};
    // Half of the new length: a side of 2 becomes two sides of 1, centred 0.5 either way, so the
    // halves meet exactly at the old centre.
    offset[axis] = half[axis] * 0.5f;
    engine::Vector3 shift = rotation * offset;
    return {Fragment(half, position + shift, rotation), Fragment(half, position - shift, rotation)};
}

engine::Rigidbody* BreakableWall::Fragment::Throw(engine::GameObject& piece,
                                                  const engine::Vector3& other) const {
    piece.transform().SetPositionAndRotation(position, rotation);
    piece.transform().SetLocalScale(scale);
    piece.SetActive(true);
    // The fade is restarted at each throw because the piece may have faded out in an earlier
    // break.
    if (auto* fade = piece.GetComponent<interaction::Fragment>())
        fade->Restart();
    engine::Rigidbody* body = piece.GetComponent<engine::Rigidbody>();
    if (!body)
        return nullptr;
    // A piece thrown before keeps its last motion until told otherwise.
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
    body->AddExplosionForce(EXPLOSION_FORCE, other, EXPLOSION_RADIUS);
    float a = engine::Random::value();
    float b = engine::Random::value();
    float c = engine::Random::value();
    // Each component is between 0 and 1, so the tumble differs from piece to piece.
    body->AddTorque({a, b, c}, engine::ForceMode::Impulse);
    return body;
}

namespace {

// Appends the pieces `piece` splits into over `rate` more halvings, depth first; the piece
// itself when there are none left.
void ExplodeInto(const BreakableWall::Fragment& piece, int rate,
                 std::vector<BreakableWall::Fragment>& out) {
    if (rate <= 0) {
        out.push_back(piece);
        return;
    }
    for (const BreakableWall::Fragment& child : piece.Split())
        ExplodeInto(child, rate - 1, out);
}

}  // namespace

std::vector<BreakableWall::Fragment> BreakableWall::Explode(const Fragment& parent, int rate) {
    std::vector<Fragment> result;
    // No halvings gives an empty plan here, whereas ExplodeInto would return the piece itself.
    if (rate <= 0)
        return result;
    for (const Fragment& child : parent.Split())
        ExplodeInto(child, rate - 1, result);
    return result;
}

void BreakableWall::Start() {
    wallDamage = 8;
    BuildPieces();
}

// Built once, switched off (as the fragment template is), the pieces wake only when thrown.
void BreakableWall::BuildPieces() {
    const engine::Template* tmpl = fragmentTemplate.get();
    if (!tmpl || !pieces_.empty())
        return;
    for (int i = 0; i < PIECE_COUNT; ++i) {
        engine::GameObject* piece = scene().Instantiate(*tmpl);
        // A failed copy ends the build with a smaller pool, which the break copes with by throwing
        // fewer pieces.
        if (!piece)
            break;
        piece->SetActive(false);
        if (auto* fade = piece->GetComponent<interaction::Fragment>())
            fade->TakeMaterial();
        pieces_.emplace_back(piece);
    }
}

// The pieces are created without a parent, so they would outlive the wall if not destroyed here.
void BreakableWall::OnDestroy() {
    for (const auto& piece : pieces_) {
        if (engine::GameObject* object = piece.get())
            scene().Destroy(*object);
    }
}

void BreakableWall::WallCollideAction(player::Player& other) {
    // Without a template there are no pieces, but the break is still registered and heard.
    if (!pieces_.empty()) {
        Fragment root(transform().localScale(), transform().position(), transform().rotation());
        engine::Vector3 hitFrom = other.transform().position();
        std::vector<Fragment> plan = Explode(root, RATE);
        std::vector<engine::Rigidbody*> bodies;
        bodies.reserve(pieces_.size());
        // Plan and pool are paired by index up to the shorter one; a piece that is gone or has no
        // body is left out of bodies.
        for (std::size_t i = 0; i < std::min(plan.size(), pieces_.size()); ++i) {
            engine::GameObject* piece = pieces_[i].get();
            engine::Rigidbody* body = piece ? plan[i].Throw(*piece, hitFrom) : nullptr;
            if (body)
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
