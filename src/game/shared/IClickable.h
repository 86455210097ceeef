#pragma once

namespace interaction {

// A level object that reacts to a tap on it.
class IClickable {
  public:
    virtual ~IClickable() = default;
    virtual void ClickAction() = 0;
};

}  // namespace interaction
