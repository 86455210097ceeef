/*
 * Runs a button's presses and keeps its colour, events and undo record in step. Start and Lock
 * both go through Setup, which restores the off colour and rebuilds the listeners. A press opens a
 * ToggleState record, or adds to the one still open, then flips the colour. ToggleState::Register
 * calls back into Toggle to fire the event.
 */
#include "game/level_objects/TriggerButton.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/audio/EffectManager.h"
#include "game/game_flow/GameStateManager.h"
#include "game/level_objects/ToggleState.h"

namespace interaction {

void TriggerButton::Start() {
    Setup();
}

void TriggerButton::Setup() {
    if (engine::MeshRenderer* renderer = buttonMesh.get()) {
        renderer->material();  // its own copy from now on
        material = renderer->sharedMaterial();
    }
    if (canClick) {
        if (canHit) {
            canHit = false;
            engine::Log::Warning("Clickable button is not collidible.");
        }
        SetColor(CLICK_OFF);
    }
    if (canHit)
        SetColor(HIT_OFF);
    // Setup runs again on each Lock, so the old listeners go first; otherwise the events would
    // reach their targets twice.
    ClearEvents();
    Wire(true);
}

void TriggerButton::Lock() {
    lockEvent.Invoke();
    Setup();
}

void TriggerButton::ChangeColor() {
    if (!material)
        return;
    // Both off colours have red 1 and ON has red 0, so the red channel alone tells the state.
    if (material->color.r != 0)
        SetColor(ON);
    else
        SetColor(canClick ? CLICK_OFF : HIT_OFF);
}

void TriggerButton::Action() {
    if (auto* effects = controller::EffectManager::Instance())
        effects->PlayEffect(Effect::TouchEffect, transform().position(), 0.8f);
    if (registered && state) {
        state->Register();
    } else {
        state = std::make_shared<controller::ToggleState>(*this);
        controller::GameStateManager::StatRegister(state);
        registered = true;
    }
    ChangeColor();
}

engine::Color TriggerButton::color() const {
    if (material)
        return material->color;
    const engine::MeshRenderer* renderer = buttonMesh.get();
    return renderer ? renderer->sharedMaterial()->color : engine::Color::White();
}

void TriggerButton::SetColor(const engine::Color& c) {
    if (material)
        material->color = c;
}

}  // namespace interaction
