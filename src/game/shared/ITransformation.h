#pragma once

namespace transformation {

// An animated level object stepped by the game loader in every fixed step.
class ITransformation {
  public:
    virtual ~ITransformation() = default;
    virtual bool IsEnabled() = 0;
    virtual bool IsWork() = 0;
    virtual void Work() = 0;
    virtual void Toggle() = 0;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};

}  // namespace transformation
