/*
 * Carries objects and components from creation to deletion and runs the frame loop over them. A
 * new object is inert until BringToLife marks its tree live; activation then calls Awake and
 * OnEnable and queues Start in pendingStart_, which is drained before each fixed step and before
 * Update. Deferred destruction collects in delayed_ and is carried out late in the frame, where
 * hooks run first, then links are cut, then memory is freed. Hooks may create or destroy objects
 * at nearly every step, so loops that call them mostly hold handles or indices, and emptied list
 * slots are closed up later.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Scenes form a chain through previousCurrent_, so ending the current one brings back the one
// before it.
Scene* currentScene = nullptr;
}

Scene::Scene() : previousCurrent_(currentScene) {
    currentScene = this;
    Time::Reset();
}

// Clear has to come first: destroying objects still calls the systems' Clear, stops routines and
// runs OnDisable and OnDestroy, and those hooks may reach this scene through Current().
Scene::~Scene() {
    Clear();
    routines_.Clear();
    systems_.clear();
    if (currentScene == this)
        currentScene = previousCurrent_;
}

Scene* Scene::Current() {
    return currentScene;
}

// Objects ---------------------------------------------------------------------------------

GameObject& Scene::CreateInertGameObject(std::string name, Transform* parent) {
    // The scene owns this raw pointer through the tree of roots and children; ReleaseTree deletes
    // it.
    auto* object = new GameObject(*this, std::move(name));
    ++objectCount_;
    HierarchyChanged();
    if (parent) {
        object->transform_->parent_ = parent;
        parent->children_.push_back(object->transform_);
    } else {
        AddRoot(*object);
    }
    // Needs the parent link made above, since the active state depends on the parents as well as
    // on the object itself.
    object->RefreshActiveInHierarchy();
    return *object;
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
    GameObject& object = CreateInertGameObject(std::move(name), parent);
    BringToLife(object);
    return object;
}

// Until live_ is set, Register only lists a component and calls no hook, so a whole tree can be
// built before any Awake runs. If the root is inactive the tree is marked live but not woken; that
// is left to a later activation.
void Scene::BringToLife(GameObject& root) {
    // Mark the whole tree live first, so hooks see a consistent tree, then wake it.
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        object->live_ = true;
        for (Transform* child : object->transform_->children_)
            stack.push_back(&child->gameObject());
    }
    if (root.activeInHierarchy())
        ActivateTree(root);
}

// Transforms are kept out of the lists and get no hooks, which is why loops over components_
// elsewhere start at index 1.
void Scene::Register(Component& component) {
    if (dynamic_cast<Transform*>(&component))
        return;
    all_.Add(component);
    for (HookList& hook : hooks_)
        hook.Add(component);
    GameObject& object = component.gameObject();
    if (!object.live_ || !object.activeInHierarchy())
        return;
    // Set before the call, so that an activation caused by Awake itself does not call Awake a
    // second time.
    component.awoken_ = true;
    component.Awake();
    // Awake may have disabled the component or switched its object off, so both are read again
    // here.
    if (component.enabled_ && object.activeInHierarchy())
        EnableComponent(component);
}

void Scene::ActivateTree(GameObject& root) {
    // Snapshot the tree: hooks may add or remove objects while it is woken.
    std::vector<Handle<GameObject>> objects;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        // An object switched off itself hides everything below it, so its children are not even
        // pushed.
        if (!object->activeSelf())
            continue;
        objects.emplace_back(object);
        auto& children = object->transform_->children_;
        // Pushed in reverse so the stack yields children in order: for children A, B the stack
        // gets B, then A, and A with all its descendants is visited before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            stack.push_back(&(*it)->gameObject());
        }
    }
    for (auto& handle : objects) {
        GameObject* object = handle.get();
        if (!object || !object->activeInHierarchy() || object->destroying_)
            continue;
        std::vector<Handle<Component>> components;
        for (std::size_t i = 1; i < object->components_.size(); ++i) {
            components.emplace_back(object->components_[i].get());
        }
        for (auto& c : components) {
            // The handle is tested first: if a hook destroyed the object, its components went with
            // it and the object pointer must not be used.
            if (!c || !object->activeInHierarchy())
                continue;
            // Awake runs once in a component's life; switching the object off and on again repeats
            // only OnEnable.
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
            }
            if (c && c->enabled_ && object->activeInHierarchy())
                EnableComponent(*c);
        }
    }
}

// Walks inactive objects too, which does no harm because DisableComponent ignores components that
// are not switched on. The handles are gathered before any OnDisable runs, so a hook may destroy
// components still to come.
void Scene::DeactivateTree(GameObject& root) {
    std::vector<Handle<Component>> components;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        for (std::size_t i = 1; i < object->components_.size(); ++i) {
            components.emplace_back(object->components_[i].get());
        }
        auto& children = object->transform_->children_;
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            stack.push_back(&(*it)->gameObject());
        }
    }
    for (auto& c : components) {
        if (!c)
            continue;
        routines_.StopAll(*c);
        DisableComponent(*c);
    }
}

// enabled_ is the component's own switch, while enabledState_ records that it is really running,
// with its object active. Testing enabledState_ here and in DisableComponent keeps OnEnable and
// OnDisable strictly paired, however often either method is called.
void Scene::EnableComponent(Component& component) {
    if (component.enabledState_ || component.destroying_)
        return;
    component.enabledState_ = true;
    for (HookList& hook : hooks_)
        hook.Enabled(component);
    component.OnEnable();
    // A component switched off and on before its Start is queued twice; RunPendingStarts skips the
    // second entry because started_ is set by then.
    if (!component.started_)
        pendingStart_.emplace_back(&component);
}

void Scene::DisableComponent(Component& component) {
    if (!component.enabledState_)
        return;
    component.enabledState_ = false;
    for (HookList& hook : hooks_)
        hook.Disabled(component);
    component.OnDisable();
}

// A delayed object stays fully in use until its time comes: with Time::time at 10 and a delay of
// 2.5 it is due at 12.5. Without a delay it is marked destroying_ at once, which hides it from
// Find and from activation, and its time of 0.0 makes it due at the next DestroyDue.
void Scene::Destroy(GameObject& object, float delay) {
    if (delay > 0.0f) {
        delayed_.push_back({Handle<GameObject>(object), {}, Time::time + delay});
        return;
    }
    object.destroying_ = true;
    delayed_.push_back({Handle<GameObject>(object), {}, 0.0});
}

void Scene::Destroy(Component& component, float delay) {
    if (dynamic_cast<Transform*>(&component)) {
        Log::Error("a Transform cannot be destroyed; destroy its GameObject instead");
        return;
    }
    // The component is not marked here, so it goes on getting its hooks until DestroyDue reaches
    // it.
    delayed_.push_back({{}, Handle<Component>(component), delay > 0.0f ? Time::time + delay : 0.0});
}

// The hooks in DestroyTree run while the tree is still linked, so they can look at parents and
// children. The parent is read only afterwards, and the link is cut before ReleaseTree frees the
// memory it points to.
void Scene::DestroyImmediate(GameObject& object) {
    DestroyTree(object);
    Transform* parent = object.transform_->parent_;
    if (parent) {
        std::erase(parent->children_, object.transform_);
    } else {
        RemoveRoot(object);
    }
    ReleaseTree(object);
}

void Scene::DestroyImmediate(Component& component) {
    if (dynamic_cast<Transform*>(&component)) {
        Log::Error("a Transform cannot be destroyed; destroy its GameObject instead");
        return;
    }
    GameObject& object = component.gameObject();
    routines_.StopAll(component);
    DisableComponent(component);
    component.destroying_ = true;
    if (component.awoken_)
        component.OnDestroy();
    // The lists hold plain pointers, so the component must leave them before the next line frees
    // it. From there on the component reference is dead, and only object may be used.
    Unlist(component);
    std::erase_if(object.components_, [&](const auto& c) { return c.get() == &component; });
    object.ForgetLookUps();
    HierarchyChanged();
}

void Scene::DestroyTree(GameObject& root) {
    // Switch the tree off, then tell every woken component it is going.
    std::vector<GameObject*> objects;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        objects.push_back(object);
        for (Transform* child : object->transform_->children_)
            stack.push_back(&child->gameObject());
    }
    // All are marked before the first hook runs, so that a hook which activates part of the tree
    // again wakes nothing in it.
    for (GameObject* object : objects)
        object->destroying_ = true;
    if (root.live_ && root.activeInHierarchy())
        DeactivateTree(root);
    for (GameObject* object : objects) {
        for (std::size_t i = 1; i < object->components_.size(); ++i) {
            Component& c = *object->components_[i];
            // Needed although DeactivateTree stops routines: that call is skipped for an inactive
            // tree, and OnDisable may have started new ones.
            routines_.StopAll(c);
            c.destroying_ = true;
            if (c.awoken_)
                c.OnDestroy();
        }
    }
}

// Children are freed before their parent, as they are reached through its children_ list.
void Scene::ReleaseTree(GameObject& object) {
    for (Transform* child : object.transform_->children_)
        ReleaseTree(child->gameObject());
    for (std::size_t i = 1; i < object.components_.size(); ++i)
        Unlist(*object.components_[i]);
    --objectCount_;
    HierarchyChanged();
    delete &object;
}

void Scene::Unlist(Component& component) {
    all_.Remove(component);
    for (HookList& hook : hooks_)
        hook.Remove(component);
}

void Scene::AddRoot(GameObject& object) {
    object.rootSlot_ = roots_.size();
    roots_.push_back(&object);
}

// rootSlot_ gives the slot directly, so no search is needed. The slot is emptied, not erased,
// which keeps the rootSlot_ of the other roots valid.
void Scene::RemoveRoot(GameObject& object) {
    roots_[object.rootSlot_] = nullptr;
    ++rootHoles_;
}

// Closes the holes in order and renumbers: roots A, null, C become A, C, and C's slot goes from 2
// to 1. Since roots() calls this, code walking roots_ must not let a hook run that could call
// roots() and shift the entries.
void Scene::CompactRoots() const {
    if (rootHoles_ == 0)
        return;
    std::erase(roots_, nullptr);
    for (std::size_t i = 0; i < roots_.size(); ++i)
        roots_[i]->rootSlot_ = i;
    rootHoles_ = 0;
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
    std::string_view path = nameOrPath;
    if (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    // "A/B/C" splits into the root name "A" and the rest "B/C". Several roots may share a name, so
    // each match is tried until one holds the rest of the path. "/A" has no slash left by now and
    // is searched as a plain name.
    std::size_t slash = path.find('/');
    if (slash != std::string_view::npos) {
        std::string_view rootName = path.substr(0, slash);
        for (GameObject* root : roots()) {
            if (root->name() != rootName || root->destroying_)
                continue;
            if (Transform* found = root->transform().Find(path.substr(slash + 1))) {
                return &found->gameObject();
            }
        }
        return nullptr;
    }
    const std::vector<GameObject*>& roots = this->roots();
    std::vector<GameObject*> stack(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        if (!object->activeInHierarchy() || object->destroying_)
            continue;
        if (object->name() == path)
            return object;
        auto& children = object->transform_->children_;
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            stack.push_back(&(*it)->gameObject());
        }
    }
    return nullptr;
}

void Scene::Clear() {
    for (auto& system : systems_)
        system->Clear(*this);
    CompactRoots();
    // DestroyImmediate leaves a null in the root's slot, which the next round pops, taking its
    // hole off the count. Roots that an OnDestroy hook creates land at the back and are destroyed
    // too.
    while (!roots_.empty()) {
        if (roots_.back()) {
            DestroyImmediate(*roots_.back());
        } else {
            roots_.pop_back();
            --rootHoles_;
        }
    }
    delayed_.clear();
    pendingStart_.clear();
    CompactBehaviours();
}

// The root is settled at the time of the call. If it is later put under a root that is not kept,
// it is destroyed together with that one.
void Scene::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform().root().gameObject();
    std::erase_if(keptOnLoad_, [](const Handle<GameObject>& kept) { return !kept; });
    if (std::find(keptOnLoad_.begin(), keptOnLoad_.end(), &root) == keptOnLoad_.end())
        keptOnLoad_.emplace_back(&root);
}

void Scene::ClearForLoad() {
    for (auto& system : systems_)
        system->Clear(*this);
    // Handles are needed because one root's OnDestroy may destroy another root on the list.
    std::vector<Handle<GameObject>> going;
    for (GameObject* root : roots()) {
        if (std::find(keptOnLoad_.begin(), keptOnLoad_.end(), root) == keptOnLoad_.end())
            going.emplace_back(root);
    }
    for (auto it = going.rbegin(); it != going.rend(); ++it) {
        if (GameObject* root = it->get())
            DestroyImmediate(*root);
    }
    // What is kept may still be waiting to start or to be destroyed after a delay.
    std::erase_if(delayed_, [](const DelayedDestroy& d) { return !d.object && !d.component; });
    std::erase_if(pendingStart_, [](const Handle<Component>& c) { return !c; });
    CompactBehaviours();
}

// Frame -----------------------------------------------------------------------------------

template <class Call>
void Scene::ForEachRunning(Hook hook, Call call) {
    // While walking_ is above zero CompactBehaviours does nothing, so slots keep their places
    // under the walk. It is a count and not a flag so that walks can nest.
    ++walking_;
    hooks_[hook].Walk(call);
    --walking_;
}

void Scene::RunPendingStarts() {
    // Starting may enable further components; keep going until none is waiting.
    while (!pendingStart_.empty()) {
        std::vector<Handle<Component>> batch;
        // Start may add to pendingStart_, so the batch is taken out before it is walked.
        batch.swap(pendingStart_);
        for (auto& handle : batch) {
            Component* c = handle.get();
            // A component switched off before its Start is dropped here; enabling it queues it
            // again, as started_ is still false.
            if (!c || c->started_ || !c->enabledState_ || c->destroying_)
                continue;
            c->started_ = true;
            for (HookList& hook : hooks_)
                hook.Started(*c);
            c->Start();
        }
    }
}

// Spends scaled time in equal steps and carries the rest over: a 0.05 s frame with 0.02 s steps
// runs two and keeps 0.01 s. During a step the static clock shows fixed time, so the frame's own
// values are saved first and put back at the end.
void Scene::FixedSteps() {
    fixedAccumulator_ += Time::deltaTime;
    float frameDelta = Time::deltaTime;
    double frameTime = Time::time;
    int steps = 0;
    // The small tolerance lets a step run when rounding leaves the sum a hair short. A step length
    // of zero would never use the sum up, so it ends the loop.
    while (fixedAccumulator_ + 1e-9 >= Time::fixedDeltaTime && Time::fixedDeltaTime > 0.0f) {
        if (steps == Time::MAX_FIXED_STEPS_PER_FRAME) {
            fixedAccumulator_ = 0.0;  // too far behind: drop the rest rather than spiral
            break;
        }
        fixedAccumulator_ -= Time::fixedDeltaTime;
        ++steps;
        Time::inFixedTimeStep = true;
        Time::fixedTime += Time::fixedDeltaTime;
        Time::deltaTime = Time::fixedDeltaTime;
        Time::time = Time::fixedTime;
        RunPendingStarts();
        ForEachRunning(FIXED_UPDATE, [](Component& c) { c.FixedUpdate(); });
        for (auto& system : systems_)
            system->FixedStep(*this, Time::fixedDeltaTime);
        Time::inFixedTimeStep = false;
    }
    Time::deltaTime = frameDelta;
    Time::time = frameTime;
}

void Scene::Frame(float unscaledDeltaTime) {
    for (auto& system : systems_)
        system->BeginFrame(*this);

    // A 0.5 s hitch counts as 1/3 s, and a negative delta or time scale counts as 0, so neither
    // clock runs backwards here.
    Time::unscaledDeltaTime = std::clamp(unscaledDeltaTime, 0.0f, Time::MAXIMUM_DELTA);
    Time::deltaTime = Time::unscaledDeltaTime * std::max(Time::timeScale, 0.0f);
    Time::unscaledTime += Time::unscaledDeltaTime;
    Time::time += Time::deltaTime;
    ++Time::frameCount;

    FixedSteps();

    // A frame may be too short for any fixed step, so starts are run here as well, ahead of the
    // first Update.
    RunPendingStarts();
    ForEachRunning(UPDATE, [](Component& c) { c.Update(); });
    routines_.Resume(RoutineScheduler::Phase::AfterUpdate);

    ForEachRunning(LATE_UPDATE, [](Component& c) { c.LateUpdate(); });

    for (auto& system : systems_)
        system->Draw(*this);

    routines_.Resume(RoutineScheduler::Phase::EndOfFrame);
    DestroyDue();
    if (!pendingScene_.empty()) {
        // The request is emptied before the loader runs, so a LoadScene call made while loading
        // stands for the next frame. The old objects go before the loader is tried and do not come
        // back if it fails.
        std::string name = std::exchange(pendingScene_, {});
        ClearForLoad();
        if (!sceneLoader_) {
            Log::Error("no scene loader is set; cannot load scene " + name);
        } else if (!sceneLoader_(*this, name)) {
            Log::Error("scene " + name + " could not be loaded");
        }
    }
    CompactBehaviours();
    for (auto& system : systems_)
        system->EndFrame(*this);
}

void Scene::DestroyDue() {
    // Most frames nothing is due: look before sorting the entries out.
    auto isDue = [](const DelayedDestroy& entry) { return entry.at <= Time::time; };
    if (std::none_of(delayed_.begin(), delayed_.end(), isDue))
        return;
    // Destroying may schedule more destruction; those wait for the next frame.
    std::vector<DelayedDestroy> due;
    std::vector<DelayedDestroy> later;
    for (auto& entry : delayed_) {
        (isDue(entry) ? due : later).push_back(std::move(entry));
    }
    // Put back before anything is destroyed, so that Destroy calls from hooks add to the new list
    // and not to the one being worked through.
    delayed_ = std::move(later);
    for (auto& entry : due) {
        // An object destroyed twice in one frame has two entries; the second finds its handle
        // empty and does nothing.
        if (GameObject* object = entry.object.get()) {
            DestroyImmediate(*object);
        } else if (Component* component = entry.component.get()) {
            DestroyImmediate(*component);
        }
    }
}

void Scene::CompactBehaviours() {
    if (walking_ > 0)
        return;
    all_.Compact();
    for (HookList& hook : hooks_)
        hook.Compact();
}

void Scene::SendApplicationPause(bool paused) {
    ++walking_;
    const std::vector<Component*>& items = all_.items();
    // Components added by a callback lie past this count and are not told. The loop uses an index
    // because the list may grow and move its storage meanwhile.
    std::size_t count = items.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = items[i];
        if (c && c->enabledState_ && !c->destroying_)
            c->OnApplicationPause(paused);
    }
    --walking_;
}

}  // namespace engine
