#pragma once

namespace interaction {

// Something a key or a button closes, opens or flips.
class IKey {
  public:
    virtual ~IKey() = default;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
    virtual void Toggle() = 0;
};

}  // namespace interaction
