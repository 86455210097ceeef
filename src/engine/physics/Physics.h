#pragma once

#include <vector>

#include "engine/math/Ray.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Queries and settings of the current scene's physics world, for code that holds no reference
// to it. Without a physics world, queries hit nothing (and say so in the log).
class Physics {
  public:
    static constexpr int IGNORE_RAYCAST_LAYER = PhysicsWorld::IGNORE_RAYCAST_LAYER;
    static constexpr int DEFAULT_RAYCAST_LAYERS = PhysicsWorld::DEFAULT_RAYCAST_LAYERS;
    static constexpr int ALL_LAYERS = PhysicsWorld::ALL_LAYERS;
    static constexpr float UNLIMITED = PhysicsWorld::UNLIMITED;

    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = UNLIMITED, int layerMask = DEFAULT_RAYCAST_LAYERS,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = UNLIMITED,
                        int layerMask = DEFAULT_RAYCAST_LAYERS,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = UNLIMITED, int layerMask = DEFAULT_RAYCAST_LAYERS,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(
        const Vector3& origin, float radius, const Vector3& direction,
        float maxDistance = UNLIMITED, int layerMask = DEFAULT_RAYCAST_LAYERS,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // The current scene's world, or nullptr.
    static PhysicsWorld* World();
};

}  // namespace engine
