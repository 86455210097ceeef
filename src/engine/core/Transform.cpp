/*
 * Keeps the parent and child tree and derives world values from local ones on demand. Each change
 * goes through Touch, which takes a new stamp, tells the watchers and hands the stamp down to all
 * descendants; a cached world value holds while its transform's stamp is no later than the count
 * noted when it was derived. Setters turn world values into local ones through the parent, so the
 * parent link has to be right before they are called.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Scene.h"

namespace engine {

Matrix4 Transform::localToWorldMatrix() const {
    if (Holds(worldSeen_))
        return world_;
    // Scale applies first, then rotation, then translation: with scale 2 and position (1, 0, 0),
    // the local point (3, 0, 0) lands at (7, 0, 0).
    Matrix4 local = glm::translate(Matrix4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(Matrix4(1.0f), localScale_);
    world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    worldSeen_ = stampCount_;
    return world_;
}

// Each child is stamped before its own watchers are told, so a watcher that reads the child's
// world values gets fresh ones.
void Transform::StampChildren() {
    for (Transform* child : children_) {
        child->chainStamp_ = chainStamp_;
        if (!child->watchers_.empty())
            child->TellWatchers();
        if (!child->children_.empty())
            child->StampChildren();
    }
}

// OnPlacementChanged must not call Watch or Unwatch on this transform, as that would change the
// list being walked.
void Transform::TellWatchers() const {
    for (Component* watcher : watchers_)
        watcher->OnPlacementChanged();
}

// Inverted anew on each call, not cached. A scale of 0 on an axis anywhere up the chain leaves no
// inverse.
Matrix4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

// Needs a parent; position() answers for a root itself.
Vector3 Transform::DerivePosition() const {
    worldPosition_ = parent_->TransformPoint(localPosition_);
    positionSeen_ = stampCount_;
    return worldPosition_;
}

// Under an unturned, unscaled parent at (10, 0, 0), world (12, 0, 0) is stored as local (2, 0, 0).
void Transform::SetPosition(const Vector3& world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    Touch();
}

Quaternion Transform::DeriveRotation() const {
    worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
    rotationSeen_ = stampCount_;
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& world) {
    Quaternion q = glm::normalize(world);
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalizing
    // keeps rounding errors from building up.
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : q;
    Touch();
}

// Watchers are told twice, the first time with the old rotation still in place.
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(localToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(worldToLocalMatrix() * Vector4(world, 1.0f));
}

// Uses rotation alone, so scale does not change the length of the direction.
Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return glm::inverse(rotation()) * world;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Going under itself or a descendant would make a loop of parents, in which root() and
    // IsChildOf could run forever.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this)))
        return;
    // The world pose must be read before the link changes, as it is derived through the old
    // parent.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    GameObject& object = gameObject();
    Scene& scene = object.scene();
    bool wasActive = object.activeInHierarchy();

    if (parent_) {
        std::erase(parent_->children_, this);
    } else {
        scene.RemoveRoot(object);
    }
    parent_ = parent;
    scene.HierarchyChanged();
    Touch();
    if (parent_) {
        parent_->children_.push_back(this);
    } else {
        scene.AddRoot(object);
    }
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        Vector3 parentScale = parent_ ? parent_->lossyScale() : math::ONE;
        // Divides out the new parent's scale: world 4 under a parent of 2 gives local 2. An axis
        // on which the parent is 0 gets 0, avoiding a division by zero.
        localScale_ = Vector3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                              parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                              parentScale.z != 0 ? worldScale.z / parentScale.z : 0);
        Touch();
    }
    object.RefreshActiveInHierarchy();
    // Hooks run last, once the tree is consistent, and only when the move really switched a live
    // object on or off.
    if (!object.live_ || wasActive == object.activeInHierarchy())
        return;
    if (object.activeInHierarchy()) {
        scene.ActivateTree(object);
    } else {
        scene.DeactivateTree(object);
    }
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        // roots() closes up empty slots first, so the index counts real objects only.
        const auto& roots = gameObject().scene().roots();
        auto it = std::find(roots.begin(), roots.end(), &gameObject());
        return static_cast<int>(it - roots.begin());
    }
    const auto& siblings = parent_->children_;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return static_cast<int>(it - siblings.begin());
}

// Empty parts are skipped, so "a//b" equals "a/b", and an empty path gives this transform. The
// first child of a matching name is taken without going back: if a second "a" holds the "b", the
// result is nullptr.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (name.empty())
            continue;
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->gameObject().name() == name) {
                next = child;
                break;
            }
        }
        if (!next)
            return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

// A transform counts as a child of itself here, since the walk starts at this.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor)
            return true;
    }
    return false;
}

}  // namespace engine
