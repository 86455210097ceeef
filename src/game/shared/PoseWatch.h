#pragma once

#include <cstdint>

#include "engine/core/Transform.h"

namespace interaction {

// Whether a transform's world pose can have changed since it was last read: something that
// redoes work when its object moves skips reading and comparing the pose while nothing up the
// chain has been touched.
class PoseWatch {
  public:
    // Nothing in the chain changed since the last Read().
    bool Unchanged(const engine::Transform& transform) const {
        return transform.ChainStamp() <= seen_;
    }
    // The pose is read now.
    void Read() { seen_ = engine::Transform::StampCount(); }

  private:
    std::uint64_t seen_ = 0;  // no stamp is 0: unread, the pose counts as changed
};

}  // namespace interaction
