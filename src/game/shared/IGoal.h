#pragma once

namespace interaction {

// A place where a resting main carrom wins the level: the piece's level-clear check finds it
// below the carrom and asks for its stars.
class IGoal {
  public:
    virtual ~IGoal() = default;
    virtual int StarCount() const = 0;  // 1 to 3
};

}  // namespace interaction
