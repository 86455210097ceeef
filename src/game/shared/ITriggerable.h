#pragma once

namespace player {
class Player;
}

namespace interaction {

// A level object that reacts when a carrom enters its trigger volume.
class ITriggerable {
  public:
    virtual ~ITriggerable() = default;
    virtual void TriggerAction(player::Player& other) = 0;
};

}  // namespace interaction
