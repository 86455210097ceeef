#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

namespace controller {

// Draws faintly on the board the paths the carroms took in the player's last MAX_ATTEMPTS
// attempts at the level being played, older ones fainter, unless the settings switch them off.
// An attempt ends with its outcome, or when the level is loaded again before one.
class GhostTrails : public engine::Component {
  public:
    static constexpr int MAX_ATTEMPTS = 3;
    static constexpr float SAMPLE_DISTANCE = 0.25f;  // world units between recorded points
    static constexpr float LIFT = 0.05f;             // above the path, so the floor hides none

    engine::Color color{0.15f, 0.25f, 0.45f, 0.5f};  // the newest trail; older ones fade
    float width = 0.3f;

    // One carrom's path after another, in the order they were played.
    using Attempt = std::vector<std::vector<engine::Vector3>>;

    void FixedUpdate() override;
    void LateUpdate() override;

    // The finished attempts of a level, oldest first.
    const std::deque<Attempt>& AttemptsOf(const std::string& level) const;

  private:
    void Record();
    void EndAttempt();
    void Redraw();
    std::string CurrentLevel() const;

    std::map<std::string, std::deque<Attempt>> attempts_;
    std::string level_;  // the level the attempt in progress is played on
    engine::Handle<engine::GameObject> levelObject_;
    Attempt current_;
    engine::Handle<engine::GameObject> carrom_;  // the carrom whose path is being recorded
    bool ended_ = false;                         // the attempt in progress has its outcome
    bool drawn_ = false;                         // the trails shown match what is stored
    bool shown_ = true;
    std::vector<engine::Handle<engine::GameObject>> lines_;
};

}  // namespace controller
