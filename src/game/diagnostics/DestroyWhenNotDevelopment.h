#pragma once

#include "engine/core/Component.h"

namespace controller {

// Marks an object (and everything below it) as a development aid: outside a development run it
// destroys itself as soon as it is created.
class DestroyWhenNotDevelopment : public engine::Component {
  public:
    void Awake() override;
};

}  // namespace controller
