#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Collider;
class Rigidbody;
struct PhysicsObject;

// The scene's physics world on Bullet. Each fixed step it brings the world up to date with the
// scene (colliders and bodies switched on or off, moved, turned or scaled by game code), steps
// it by exactly dt, writes the bodies' poses back to their transforms and delivers the step's
// contact and trigger events. Queries see the scene as it is at the moment they are made.
class PhysicsWorld : public SceneSystem {
  public:
    static constexpr int IGNORE_RAYCAST_LAYER = 2;
    static constexpr int ALL_LAYERS = ~0;
    static constexpr int DEFAULT_RAYCAST_LAYERS = ~(1 << IGNORE_RAYCAST_LAYER);
    // An unlimited query ends where the world's bounds do.
    static constexpr float UNLIMITED = 1e30f;

    PhysicsWorld();
    ~PhysicsWorld() override;

    void FixedStep(Scene& scene, float dt) override;
    void Clear(Scene& scene) override;

    // The nearest hit along the ray, if any.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = UNLIMITED,
                 int layerMask = DEFAULT_RAYCAST_LAYERS,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit along the ray, nearest first. A collider that contains the ray's start is not hit.
    std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = UNLIMITED, int layerMask = DEFAULT_RAYCAST_LAYERS,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider a sphere meets when swept along the ray, nearest first; the distance is how
    // far the sphere's centre travelled. Colliders that overlap the sphere where it starts come
    // first, at distance 0, with a zero point and the normal opposite to the sweep.
    std::vector<RaycastHit> SphereCastAll(
        const Ray& ray, float radius, float maxDistance = UNLIMITED,
        int layerMask = DEFAULT_RAYCAST_LAYERS,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Whether queries that follow the world's setting hit trigger volumes (they do by default).
    bool queriesHitTriggers = true;

    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& gravity);

    // Keeps these bodies from touching one another for the next `seconds` of simulation (each
    // still meets everything else), so that pieces spawned face to face, like a shattering
    // wall's, fly apart without first pushing on each other.
    void KeepApart(const std::vector<Rigidbody*>& bodies, float seconds);

    // Draws the colliders' outlines and the contact points as lines, for a debug view.
    using LineSink =
        std::function<void(const Vector3& from, const Vector3& to, const Color& color)>;
    void DrawDebug(const LineSink& line);

    // Called by the components as they enter and leave the world.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    // A body whose kind changed (kinematic or not) is built again before the next use.
    void Rebuild(Rigidbody& body);
    // A collider or body whose fields, layer or transform changed is placed and shaped again
    // before the next use; the sync looks at nothing else.
    void Changed(Collider& collider);
    void Changed(Rigidbody& body);
    bool Contains(const Collider& collider) const;
    // How many objects the latest sync looked at: those whose colliders or body changed since
    // the sync before (what a step or query costs beyond Bullet's).
    std::size_t objectsLastSynced() const;
    static const PhysicsObject* ObjectOf(const Collider& collider);

  private:
    struct Bullet;

    void Sync();
    void BuildObjects();
    void BuildBody(Rigidbody& body);
    void BuildLoose(Collider& collider);
    void MarkForBuild(Rigidbody& body);
    void MarkForBuild(Collider& collider);
    void MarkCollidersUnder(Rigidbody& body);
    void Insert(std::unique_ptr<PhysicsObject> object);
    void Destroy(PhysicsObject& object);
    void DestroyAll();
    // Brings every object whose colliders or body changed up to date with them, building anew
    // those that must be.
    void SyncPoses();
    void MarkChanged(PhysicsObject& object);
    // The objects SyncPoses looks at, in the order they entered, unmarked.
    const std::vector<PhysicsObject*>& ObjectsToSync();
    bool SyncBody(PhysicsObject& object);
    void SyncLoose(PhysicsObject& object);
    void PlaceLoose(PhysicsObject& object);
    void SetShape(PhysicsObject& object, std::size_t part);
    void WriteBack();
    void PairApartBodiesAgain();
    std::vector<RaycastHit> Query(const Ray& ray, float radius, float maxDistance, int layerMask,
                                  QueryTriggerInteraction triggers);
    float QueryLength(const Ray& ray, float radius, float maxDistance) const;

    // The Bullet world, and the colliders, bodies and objects in entry order (see Bullet).
    std::unique_ptr<Bullet> bullet_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
};

}  // namespace engine
