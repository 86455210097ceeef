#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <LinearMath/btMotionState.h>

#include "engine/physics/ShapeSpec.h"
#include "engine/physics/detail/Pose.h"

struct btDbvtNode;

namespace engine {

class Collider;
class Rigidbody;

// One collision object of the Bullet world and the colliders it stands for:
//   Body     a Rigidbody with its solid colliders (a compound shape when there are several)
//   Static   one solid collider without a body; made kinematic once game code moves it
//   Trigger  one trigger collider, following its object (and so its body, if any)
struct PhysicsObject {
    enum class Kind { Body, Static, Trigger };

    struct Part {
        Collider* collider;
        ShapeSpec spec;
        Pose offset;  // in the collision object's frame (Body only)
        std::unique_ptr<btCollisionShape> shape;
        // What a part on the body's own object was last placed from: its spec and offset follow
        // from these alone, so while they hold the same bits the part stays as it is.
        struct Inputs {
            Vector3 bodyScale{0, 0, 0};
            Vector3 center{0, 0, 0};
            std::array<float, 3> shape{};
        };
        std::optional<Inputs> placedFrom;
    };

    Kind kind = Kind::Static;
    Rigidbody* body = nullptr;  // Body: the owner; Trigger: the body it is attached to, if any
    std::vector<Part> parts;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionObject> object;
    std::unique_ptr<btMotionState> motion;  // kinematic objects are moved through it
    Pose synced;                            // the world pose last given to or taken from it
    // The world pose of the transform it follows (of its body's, for a Body), as derived when
    // the transform stamp count stood at `ownerSeen` (see Transform::ChainStamp), and the
    // collider centre and shape fields (Collider::ShapeFieldValues) `synced` was placed with
    // (Static and Trigger).
    Pose owner;
    std::uint64_t ownerSeen = 0;
    Vector3 ownerCenter{0, 0, 0};
    std::array<float, 3> ownerShape{};
    int layer = 0;
    bool isTrigger = false;
    Vector3 velocityBefore{0, 0, 0};  // at the start of the step

    // Bodies of one group make no contact with each other before the world's step `untilStep`.
    struct Apart {
        int group = 0;  // 0: none
        long untilStep = 0;
    };
    Apart apart;
    // Whether x and y are kept apart in the world's step `step`.
    static bool KeptApart(const PhysicsObject& x, const PhysicsObject& y, long step) {
        return x.apart.group != 0 && x.apart.group == y.apart.group && step < x.apart.untilStep;
    }

    // Where the world and the trigger tracker keep it.
    std::size_t slot = 0;
    std::size_t bodySlot = 0;  // Body only
    std::size_t probeSlot = 0;
    std::size_t attachedSlot = 0;
    bool changePending = false;  // the world's next sync looks at it
    btDbvtNode* volumeLeaf = nullptr;

    Collider& ColliderAt(int childIndex) const;
    // Whether the object moves with a body that the world simulates (not kinematic).
    bool IsDynamic() const;
    bool HasBody() const { return body != nullptr; }
    btCollisionShape* RootShape() const;
    static PhysicsObject* Of(const btCollisionObject* object) {
        return static_cast<PhysicsObject*>(object->getUserPointer());
    }
};

}  // namespace engine
