#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/HookList.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Transform.h"

namespace engine {

class Template;

// Owns every object of one running scene, its systems and its routines, and runs the frame.
// Frame order (Frame):
//   1. systems' BeginFrame (platform events, input, focus -> OnApplicationPause)
//   2. Time: unscaled dt (clamped), scaled dt, frameCount
//   3. fixed steps due from accumulated scaled time, at most MAX_FIXED_STEPS_PER_FRAME:
//      pending Starts, FixedUpdate, then systems' FixedStep (physics step and its events)
//   4. pending Starts, Update, routines waiting for the next frame or for seconds
//   5. LateUpdate
//   6. systems' Draw
//   7. routines waiting for the end of the frame, delayed and deferred destruction,
//      a requested scene change, systems' EndFrame
class Scene {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene most recently created and still alive; static game code reaches it here.
    static Scene* Current();

    // Objects -----------------------------------------------------------------------------
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    // Spawns a copy of a template; nullptr (and a logged error) when it cannot be built.
    GameObject* Instantiate(const Template& tmpl, const Vector3& position,
                            const Quaternion& rotation, Transform* parent = nullptr);
    GameObject* Instantiate(const Template& tmpl, Transform* parent = nullptr);

    // Destroyed at the end of this frame, or once `delay` seconds of game time have passed.
    void Destroy(GameObject& object, float delay = 0.0f);
    void Destroy(Component& component, float delay = 0.0f);
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);

    const std::vector<GameObject*>& roots() const {
        CompactRoots();
        return roots_;
    }
    // "Name" finds the first active object of that name, depth first; "A/B/C" is a path from
    // a root object (inactive objects included).
    GameObject* Find(std::string_view nameOrPath) const;
    std::size_t ObjectCount() const { return objectCount_; }
    // Changes whenever an object is created, destroyed, re-parented or switched on or off, or a
    // component is added, removed, enabled or disabled: a cached walk of the hierarchy holds
    // while it stays the same.
    std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }

    // Replaces the scene's objects at the end of the frame, through the loader set by the app.
    using SceneLoader = std::function<bool(Scene&, const std::string&)>;
    void SetSceneLoader(SceneLoader loader) { sceneLoader_ = std::move(loader); }
    void LoadScene(std::string name) { pendingScene_ = std::move(name); }
    // Loads the scene that was loaded last once more.
    void ReloadScene() { LoadScene(name_); }
    // The name the scene was last loaded by.
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Destroys every object now (no scene loader involved).
    void Clear();
    // Keeps `object`'s root object, with its routines, when a scene change replaces the
    // scene's objects (Clear still takes it).
    void DontDestroyOnLoad(GameObject& object);

    // Systems -----------------------------------------------------------------------------
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        systems_.push_back(std::move(system));
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        for (const auto& s : systems_) {
            if (auto* match = TypeCast<T>(s.get()))
                return match;
        }
        return nullptr;
    }
    // Every system of type T (or implementing contract T), in the order they were added.
    template <class T>
    std::vector<T*> GetSystems() const {
        std::vector<T*> out;
        for (const auto& s : systems_) {
            if (auto* match = TypeCast<T>(s.get()))
                out.push_back(match);
        }
        return out;
    }

    // Frame -------------------------------------------------------------------------------
    void Frame(float unscaledDeltaTime);
    void SendApplicationPause(bool paused);
    RoutineScheduler& routines() { return routines_; }

    // Template building: objects made while building are inert until brought to life.
    GameObject& CreateInertGameObject(std::string name, Transform* parent);
    void BringToLife(GameObject& root);

  private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    // The scene's lists of components: every one (for OnApplicationPause) and, for each per-step
    // hook, those whose hook is not the empty default (each is listed until it first proves to be).
    enum Hook : int { FIXED_UPDATE, UPDATE, LATE_UPDATE, HOOK_COUNT };
    // The component's `hook` is the empty default.
    void StopCalling(Component& component, Hook hook) { hooks_[hook].Remove(component); }
    void Unlist(Component& component);
    void HierarchyChanged() { ++hierarchyVersion_; }

    void Register(Component& component);
    void ActivateTree(GameObject& object);
    void DeactivateTree(GameObject& object);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void AwakeTree(GameObject& object);
    void RunPendingStarts();
    template <class Call>
    void ForEachRunning(Hook hook, Call call);
    void FixedSteps();
    void DestroyDue();
    void DestroyTree(GameObject& object);
    void ReleaseTree(GameObject& object);
    void AddRoot(GameObject& object);
    void RemoveRoot(GameObject& object);
    void CompactRoots() const;
    void CompactBehaviours();
    void ClearForLoad();

    std::vector<std::unique_ptr<SceneSystem>> systems_;
    // Removal leaves an empty slot, closed up in one pass later, so that taking objects away
    // costs the same however many there are.
    mutable std::vector<GameObject*> roots_;  // nulls until compacted
    mutable std::size_t rootHoles_ = 0;
    std::vector<Handle<GameObject>> keptOnLoad_;
    // In creation order; each takes one of a component's list slots.
    ComponentList all_{0};
    HookList hooks_[HOOK_COUNT] = {HookList(1), HookList(2), HookList(3)};
    std::vector<Handle<Component>> pendingStart_;
    struct DelayedDestroy {
        Handle<GameObject> object;
        Handle<Component> component;
        double at;
    };
    std::vector<DelayedDestroy> delayed_;
    RoutineScheduler routines_;
    SceneLoader sceneLoader_;
    std::string pendingScene_;
    std::string name_;
    double fixedAccumulator_ = 0.0;
    std::size_t objectCount_ = 0;
    std::uint64_t hierarchyVersion_ = 0;
    int walking_ = 0;
    Scene* previousCurrent_ = nullptr;
};

}  // namespace engine
