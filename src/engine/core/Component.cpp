/*
 * Turns a component's state changes into calls on its scene, which carries out the enabling and
 * disabling, runs the routines and keeps the lists of per-frame hooks.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

void Component::SetEnabled(bool value) {
    if (enabled_ == value)
        return;
    enabled_ = value;
    gameObject_->scene().HierarchyChanged();
    // On an object that is inactive or not yet live, the new flag is stored but neither
    // EnableComponent nor DisableComponent is called.
    if (!gameObject_->live_ || !gameObject_->activeInHierarchy())
        return;
    if (value) {
        gameObject_->scene().EnableComponent(*this);
    } else {
        gameObject_->scene().DisableComponent(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_->activeInHierarchy() && !destroying_;
}

void Component::StartCoroutine(Routine routine) {
    // Routines end with their object's activity, so one cannot start on an inactive object.
    if (!gameObject_->activeInHierarchy() || gameObject_->destroying_) {
        Log::Warning("a routine cannot start on " + gameObject_->name() +
                     ": the object is inactive");
        return;
    }
    gameObject_->scene().routines().Start(*this, std::move(routine));
}

void Component::StopAllCoroutines() {
    gameObject_->scene().routines().StopAll(*this);
}

// An override must not call this base version: that would take the component off the fixed-step
// list. The same holds for Update and LateUpdate with their lists.
void Component::FixedUpdate() {
    if (gameObject_)
        gameObject_->scene().StopCalling(*this, Scene::FIXED_UPDATE);
}

void Component::Update() {
    if (gameObject_)
        gameObject_->scene().StopCalling(*this, Scene::UPDATE);
}

void Component::LateUpdate() {
    if (gameObject_)
        gameObject_->scene().StopCalling(*this, Scene::LATE_UPDATE);
}

}  // namespace engine
