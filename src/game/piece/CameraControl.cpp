/*
 * Turns a two-finger gesture into changes of the shared pan vector. The first finger's movement
 * pans x and z, and the change in finger distance drives y. Any other number of touches leaves the
 * vector unchanged.
 */
#include "game/piece/CameraControl.h"

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/piece/CameraManager.h"

namespace camera {

void CameraControl::Update() {
    if (engine::Input::touchCount() != 2)
        return;
    engine::Touch first = engine::Input::GetTouch(0);
    engine::Touch second = engine::Input::GetTouch(1);
    engine::Vector2 d = first.deltaPosition;
    // A new second finger sets the baseline, so the first pinch is not measured from the last
    // gesture's distance.
    if (second.phase == engine::TouchPhase::Began) {
        lastTouchDistance = glm::length(first.position - second.position);
    }
    float pinch = 0.0f;
    if (second.phase == engine::TouchPhase::Moved) {
        float n = glm::length(first.position - second.position);
        // Spreading from 200 to 230 pixels gives 30, which lowers y.
        pinch = n - lastTouchDistance;
        lastTouchDistance = n;
    }
    float rate = cameraMoveRate * engine::Time::deltaTime;
    CameraManager::controlVector += engine::Vector3(-d.x * rate, -pinch * rate, -d.y * rate);
}

}  // namespace camera
