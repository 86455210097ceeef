#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace engine {
class Camera;
}

namespace player {

class IndicatorController;
class GuideLine;

// The slingshot: a finger goes down anywhere, is pulled away and released, and the carrom is
// pushed the opposite way, harder the longer the pull. Every release also clicks whatever
// clickable level object is under the finger.
class TouchInput : public engine::Component {
  public:
    float maxPower = 0.0f;
    float maxDistance = 1.0f;      // screen pixels of a full pull
    float triggerDistance = 0.0f;  // screen pixels of the dead zone
    engine::Handle<IndicatorController> indicator;
    engine::Handle<GuideLine> guideLine;
    bool movementEnabled = true;
    engine::Vector3 lastPosition{0, 0, 0};
    bool dragged = false;
    bool multiTouched = false;
    engine::Handle<engine::Camera> cam;

    float drag_rawDistance = 0, drag_distance = 0, drag_sin = 0, drag_rate = 0;
    float enddrag_sin = 0, enddrag_rate = 0, enddrag_powerRate = 0;
    engine::Vector3 enddrag_direction{0, 0, 0}, enddrag_force{0, 0, 0}, enddrag_tempForce{0, 0, 0};

    // Layers the guide line passes through.
    static constexpr int GUIDE_IGNORED_LAYERS = (1 << 9) | (1 << 11);

    void Start() override;
    void Update() override;
    void OnDisable() override { Terminate(); }
    void OnApplicationPause(bool paused) override;

    void StartDrag(const engine::Vector3& clickPosition);
    void Dragging(const engine::Vector3& clickPosition);
    void EndDrag(const engine::Vector3& clickPosition);
    void OnTouchAction(const engine::Vector3& clickPosition);
    void DrawGuideLine(engine::Vector3 start, engine::Vector3 dir, float maxDistance);
    void Terminate();
    void EnableMovement() { movementEnabled = true; }
    void DisableMovement();
};

}  // namespace player
