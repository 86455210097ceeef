#pragma once

#include <array>
#include <cstdint>

namespace engine {

// Which pairs of the 32 layers collide: all of them until told otherwise.
class LayerMatrix {
  public:
    LayerMatrix() { masks_.fill(~std::uint32_t(0)); }
    bool Collide(int a, int b) const { return (masks_[Index(a)] >> Index(b)) & 1u; }
    void SetCollide(int a, int b, bool collide);

  private:
    static std::size_t Index(int layer) { return static_cast<std::size_t>(layer & 31); }
    std::array<std::uint32_t, 32> masks_;
};

}  // namespace engine
