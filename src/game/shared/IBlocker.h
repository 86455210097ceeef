#pragma once

namespace interaction {

// Marks a volume that ends the aim guide line: a carrom shot into it would not come out.
class IBlocker {
  public:
    virtual ~IBlocker() = default;
};

}  // namespace interaction
