#pragma once

namespace engine {
struct Collision;
}
namespace player {
class Player;
}

namespace interaction {

// A level object that reacts when a carrom begins touching it.
class ICollidable {
  public:
    virtual ~ICollidable() = default;
    virtual void CollideAction(player::Player& other, const engine::Collision& collision) = 0;
};

}  // namespace interaction
