/*
 * Keeps an object's components and its cached active state, and tells the scene when either
 * changes. The cached state combines the object's own flag with its parent's cached state, so a
 * change is pushed down through the children and reading it never climbs the tree.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    // The transform is linked by hand instead of through Attach, so it comes first in components_
    // and is not passed to Scene::Register here.
    transform->gameObject_ = this;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LAYER_COUNT) {
        Log::Error("layer " + std::to_string(layer) + " of " + name_ + " is outside 0..31");
        return;
    }
    layer_ = layer;
    if (!transform_->watchers_.empty())
        transform_->TellWatchers();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    scene_->HierarchyChanged();
    // Read before the refresh to detect a real change: under an inactive parent, activeSelf_ flips
    // but this stays false, so no tree is activated or deactivated.
    bool wasActive = activeInHierarchy_;
    RefreshActiveInHierarchy();
    if (!live_ || wasActive == activeInHierarchy_)
        return;
    if (activeInHierarchy_) {
        scene_->ActivateTree(*this);
    } else {
        scene_->DeactivateTree(*this);
    }
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_->parent();
    // Must be set before the loop, since each child reads its parent's value.
    activeInHierarchy_ = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    for (Transform* child : transform_->children_)
        child->gameObject().RefreshActiveInHierarchy();
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    // A nullptr remembered for this type would otherwise keep GetComponent from finding the new
    // component.
    ForgetLookUps();
    scene_->HierarchyChanged();
    scene_->Register(ref);
    return ref;
}

int GameObject::ChildCount() const {
    return transform_->childCount();
}

GameObject& GameObject::ChildObject(int index) const {
    return transform_->GetChild(index).gameObject();
}

GameObject* GameObject::ParentObject() const {
    Transform* parent = transform_->parent();
    return parent ? &parent->gameObject() : nullptr;
}

}  // namespace engine
