#pragma once

#include <memory>

namespace engine {

// Base of everything that lives in a scene. Each object has a unique instance id and a
// liveness token that weak handles watch: when the object is gone, its handles test false.
class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    std::weak_ptr<const void> LivenessToken() const { return token_; }

  private:
    int instanceId_;
    std::shared_ptr<const void> token_;
};

}  // namespace engine
