#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeCast.h"

namespace engine {

class Component;
class Transform;
class Scene;

// A named object in the scene, with a layer (0..31), an active flag, a Transform and an ordered
// list of components. Created and destroyed through its Scene.
class GameObject : public Object {
  public:
    static constexpr int LAYER_COUNT = 32;

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    // Look-ups by type or contract: the first match in component order.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its children depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its parents.
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class Scene;
    friend class Transform;
    friend class Component;

    GameObject(Scene& scene, std::string name);
    Component& Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();
    int ChildCount() const;
    GameObject& ChildObject(int index) const;
    GameObject* ParentObject() const;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
    void ForgetLookUps() { lookUps_.clear(); }

    Scene* scene_;
    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool live_ = false;         // lifecycle runs; false while a template is still being built
    bool destroying_ = false;   // scheduled for destruction at the end of the frame
    std::size_t rootSlot_ = 0;  // its place in the scene's roots, while it is one
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    // GetComponent's answers by type (the match as a T*, or nullptr), kept until the list of
    // components changes: a type test per component is slow, and per-frame code asks again.
    struct LookUp {
        const std::type_info* type;
        void* match;
    };
    mutable std::vector<LookUp> lookUps_;
};

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
}

template <class T>
T* GameObject::GetComponent() const {
    const std::type_info* type = &typeid(T);
    for (const LookUp& lookUp : lookUps_) {
        if (lookUp.type == type)
            return static_cast<T*>(lookUp.match);
    }
    T* found = nullptr;
    for (const auto& component : components_) {
        if ((found = TypeCast<T>(component.get())))
            break;
    }
    lookUps_.push_back({type, const_cast<void*>(static_cast<const void*>(found))});
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& component : components_) {
        if (auto* match = TypeCast<T>(component.get()))
            out.push_back(match);
    }
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive,
                                   bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_)
        return;
    for (const auto& component : components_) {
        if (auto* match = TypeCast<T>(component.get())) {
            out.push_back(match);
            if (firstOnly)
                return;
        }
    }
    for (int i = 0, n = ChildCount(); i < n; ++i) {
        ChildObject(i).CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty())
            return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->ParentObject()) {
        if (T* match = o->GetComponent<T>())
            return match;
    }
    return nullptr;
}

}  // namespace engine
