/*
 * Forwards static queries and layer settings to the physics world of the current scene, looked up
 * anew on each call, so a change of scene needs no notice here. The queries and
 * IgnoreLayerCollision fetch it through WorldForQuery, which logs an error when there is none.
 * They then report no hit or do nothing. GetIgnoreLayerCollision asks World directly and stays
 * silent.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
PhysicsWorld* WorldForQuery() {
    PhysicsWorld* world = Physics::World();
    if (!world)
        Log::Error("physics query made without a physics world in the current scene");
    return world;
}
}  // namespace

PhysicsWorld* Physics::World() {
    // Null both when no scene is current and when the current one has no physics world.
    Scene* scene = Scene::Current();
    return scene ? scene->GetSystem<PhysicsWorld>() : nullptr;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return Raycast(Ray{origin, direction}, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    PhysicsWorld* world = WorldForQuery();
    // A miss, or a missing world, leaves `hit` as the caller passed it.
    return world && world->Raycast(ray, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    PhysicsWorld* world = WorldForQuery();
    return world ? world->RaycastAll(ray, maxDistance, layerMask, triggers)
                 : std::vector<RaycastHit>{};
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius,
                                               const Vector3& direction, float maxDistance,
                                               int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = WorldForQuery();
    // The direction need not have unit length, as the world normalizes it.
    return world ? world->SphereCastAll(Ray{origin, direction}, radius, maxDistance, layerMask,
                                        triggers)
                 : std::vector<RaycastHit>{};
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (PhysicsWorld* world = WorldForQuery())
        world->IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsWorld* world = World();
    // Without a world no pair of layers counts as ignored.
    return world && world->GetIgnoreLayerCollision(layerA, layerB);
}

}  // namespace engine
