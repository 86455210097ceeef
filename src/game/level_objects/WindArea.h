#pragma once

#include <map>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace player {
class Player;
}

namespace interaction {

// The blower's wind volume: tracks the carroms inside its trigger volume, and while the wind is
// on pushes each of them along the volume's forward direction every physics step.
class WindArea : public engine::Component {
  public:
    float power = 0;  // force per physics step, in the physics engine's units
    // The carroms inside, by instance id.
    std::map<int, engine::Handle<player::Player>> players;

    // Whether the wind pushes. Kept apart from the component's own switch: entries and exits
    // are tracked while the wind is off too, so a carrom already inside is pushed from the
    // first step after the wind comes on.
    bool on() const { return on_; }
    void SetOn(bool value) { on_ = value; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void FixedUpdate() override;

  private:
    bool on_ = true;
};

}  // namespace interaction
