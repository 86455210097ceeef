#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"

namespace engine {

// Position, rotation and scale relative to the parent, and the parent/child tree. World values
// are derived from the chain of parents. Always the first component of its object.
class Transform : public Component {
  public:
    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& p) {
        localPosition_ = p;
        Touch();
    }
    void SetLocalRotation(const Quaternion& q) {
        localRotation_ = glm::normalize(q);
        Touch();
    }
    void SetLocalScale(const Vector3& s) {
        localScale_ = s;
        Touch();
    }
    Vector3 localEulerAngles() const { return math::EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(math::Euler(degrees)); }

    // World values are derived again only after this transform or a parent changed; reading
    // one that holds costs no call (they are asked for every frame of things that stand still).
    Vector3 position() const {
        if (!parent_)
            return localPosition_;
        return Holds(positionSeen_) ? worldPosition_ : DerivePosition();
    }
    void SetPosition(const Vector3& world);
    Quaternion rotation() const {
        if (!parent_)
            return localRotation_;
        return Holds(rotationSeen_) ? worldRotation_ : DeriveRotation();
    }
    void SetRotation(const Quaternion& world);
    Vector3 eulerAngles() const { return math::EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(math::Euler(degrees)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    // The world scale as the product of the local scales up the chain (no skew).
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * math::FORWARD; }
    Vector3 right() const { return rotation() * math::RIGHT; }
    Vector3 up() const { return rotation() * math::UP; }

    Matrix4 localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const;

    void Translate(const Vector3& worldOffset) { SetPosition(position() + worldOffset); }
    // Turns by Euler angles about the object's own axes.
    void Rotate(const Vector3& eulerDegrees) {
        SetLocalRotation(localRotation_ * math::Euler(eulerDegrees));
    }

    Transform* parent() const { return parent_; }
    // Re-parents (nullptr: to the scene root). With worldPositionStays the world pose is kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    int GetSiblingIndex() const;
    // A descendant by a "child/grandchild" path of names, inactive ones included.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

    // Each change of a transform's local values or parent takes a new stamp from one count that
    // only grows, so that whoever keeps a world pose derived from a transform can tell whether
    // it still holds: it does while ChainStamp() is no later than StampCount() read when it
    // was derived.
    static std::uint64_t StampCount() { return stampCount_; }
    // The latest stamp of this transform and its parents.
    std::uint64_t ChainStamp() const { return chainStamp_; }

    // A watcher's OnPlacementChanged runs whenever this transform or a parent changes (and when
    // its object's layer does), so that it need not compare stamps to find out.
    void Watch(Component& watcher) { watchers_.push_back(&watcher); }
    void Unwatch(Component& watcher) { std::erase(watchers_, &watcher); }

  private:
    friend class Scene;
    friend class GameObject;

    // The new stamp is the latest of every chain through this transform: it is handed down to
    // all below, so that reading a chain's stamp, which happens far more often, walks nothing.
    void Touch() {
        chainStamp_ = ++stampCount_;
        if (!watchers_.empty())
            TellWatchers();
        if (!children_.empty())
            StampChildren();
    }
    void StampChildren();
    void TellWatchers() const;
    // Whether a world value derived when the stamp count stood at `seen` still holds.
    bool Holds(std::uint64_t seen) const { return seen != 0 && chainStamp_ <= seen; }
    Vector3 DerivePosition() const;
    Quaternion DeriveRotation() const;

    inline static std::uint64_t stampCount_ = 0;
    // A new transform's stamp is the latest of all, whatever parent it is given.
    std::uint64_t chainStamp_ = ++stampCount_;
    // localToWorldMatrix, rotation and position as last derived, when the stamp count stood at
    // worldSeen_, rotationSeen_ and positionSeen_ (0: never).
    mutable Matrix4 world_{1.0f};
    mutable std::uint64_t worldSeen_ = 0;
    mutable Quaternion worldRotation_{1, 0, 0, 0};
    mutable std::uint64_t rotationSeen_ = 0;
    mutable Vector3 worldPosition_{0, 0, 0};
    mutable std::uint64_t positionSeen_ = 0;

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::vector<Component*> watchers_;
};

}  // namespace engine
