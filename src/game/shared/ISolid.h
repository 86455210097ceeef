#pragma once

namespace interaction {

// Marks the level's walls: the piece's core dies when it is squeezed into one while slow.
class ISolid {
  public:
    virtual ~ISolid() = default;
};

}  // namespace interaction
