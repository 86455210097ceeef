#pragma once

#include <cstddef>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Collider;
struct Collision;

// A behaviour attached to a GameObject. The scene calls the hooks in this order:
//   Awake        once, when the component exists on an object that is active in the hierarchy
//   OnEnable     each time it becomes enabled and active
//   Start        once, before its first FixedUpdate or Update
//   FixedUpdate  every fixed step; Update and LateUpdate every frame
//   OnDisable    each time it stops being enabled and active (also before destruction)
//   OnDestroy    once, when it is destroyed (only if Awake ran)
class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Look-ups on this component's object (see GameObject).
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Routines: run at once up to their first wait; they end with this component's object.
    void StartCoroutine(Routine routine);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty defaults take the component off the scene's list for that hook, so the frame
    // walks only the components that do something each step or frame.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // Only while it watches its transform (Transform::Watch): that transform or a parent moved,
    // turned, was scaled or re-parented, or its object's layer changed.
    virtual void OnPlacementChanged() {}

  private:
    friend class GameObject;
    friend class Scene;
    friend class ComponentList;
    friend class HookList;

    static constexpr std::size_t UNLISTED = static_cast<std::size_t>(-1);
    static constexpr int LIST_COUNT = 4;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledState_ = false;  // OnEnable called and OnDisable not yet
    bool started_ = false;
    bool destroying_ = false;
    // Its place in each of the scene's lists of components, and its seat in those of the hook
    // lists (see Scene::Hook and HookList).
    std::size_t hookSlots_[LIST_COUNT] = {UNLISTED, UNLISTED, UNLISTED, UNLISTED};
    std::size_t seats_[LIST_COUNT] = {UNLISTED, UNLISTED, UNLISTED, UNLISTED};
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

// Inline: per-frame code asks for these many times a frame.
inline Transform& Component::transform() const {
    return gameObject_->transform();
}
inline Scene& Component::scene() const {
    return gameObject_->scene();
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
