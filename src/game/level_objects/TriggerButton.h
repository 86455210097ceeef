#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "game/level_objects/TriggerWiring.h"
#include "game/shared/IKey.h"

namespace engine {
class MeshRenderer;
struct Material;
}  // namespace engine
namespace controller {
class ToggleState;
}

namespace interaction {

// A button that flips its transformations between running and paused at each press, pressed
// either by a tap (canClick) or by a carrom's hit (canHit), never both. Its colour shows the
// parity of the presses: red or yellow when off, green when on.
class TriggerButton : public engine::Component, public TriggerWiring, public IKey {
  public:
    static inline const engine::Color CLICK_OFF{1, 0, 0, 1};
    static inline const engine::Color HIT_OFF{1, 1, 0, 1};
    static inline const engine::Color ON{0, 1, 0, 1};

    bool canClick = true;
    bool canHit = false;
    engine::Handle<engine::MeshRenderer> buttonMesh;
    std::shared_ptr<engine::Material> material;  // the renderer's own instance
    bool registered = false;                     // `state` is open in the registry
    std::shared_ptr<controller::ToggleState> state;

    void Start() override;
    void Toggle() override { toggleEvent.Invoke(); }
    void Unlock() override { unlockEvent.Invoke(); }
    // Locks the transformations, then sets the button up again as when it started.
    void Lock() override;
    void ChangeColor();
    // One press.
    void Action();

    // The colour shown now (the authored one when the button has no material).
    engine::Color color() const;

  private:
    void Setup();
    void SetColor(const engine::Color& c);
};

}  // namespace interaction
