#include "game/piece/TouchInput.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/game_flow/GameCarromManager.h"
#include "game/game_flow/GameManager.h"
#include "game/piece/CameraManager.h"
#include "game/piece/GuideLine.h"
#include "game/piece/IndicatorController.h"
#include "game/shared/IBlocker.h"
#include "game/shared/IClickable.h"

namespace player {

namespace {

using engine::Vector3;
using engine::math::DEG_TO_RAD;

engine::PhysicsWorld* Physics() {
    engine::Scene* scene = engine::Scene::Current();
    return scene ? scene->GetSystem<engine::PhysicsWorld>() : nullptr;
}

// The object a hit stands for: its rigid body's object where it has one.
engine::GameObject* HitObject(const engine::RaycastHit& hit) {
    engine::Transform* t = hit.transform();
    return t ? &t->gameObject() : nullptr;
}

}  // namespace

void TouchInput::Start() {
    cam = engine::Camera::main();
}

void TouchInput::Update() {
    int n = engine::Input::touchCount();
    if (n >= 2) {
        multiTouched = true;
        Terminate();
    } else if (n == 0) {
        multiTouched = false;
    }
    if (n != 1 || multiTouched)
        return;
    engine::Touch touch = engine::Input::GetTouch(0);
    Vector3 p(touch.position.x, touch.position.y, 0);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            StartDrag(p);
            lastPosition = p;
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            Dragging(p);
            break;
        case engine::TouchPhase::Ended:
            EndDrag(p);
            OnTouchAction(p);
            break;
        case engine::TouchPhase::Canceled:
            break;
    }
}

void TouchInput::OnApplicationPause(bool paused) {
    if (paused)
        Terminate();
}

void TouchInput::StartDrag(const Vector3& clickPosition) {
    if (!movementEnabled)
        return;
    dragged = true;
    if (IndicatorController* display = indicator.get())
        display->Show(clickPosition);
}

void TouchInput::Dragging(const Vector3& clickPosition) {
    if (!dragged || !movementEnabled)
        return;
    drag_rawDistance = engine::math::Distance(lastPosition, clickPosition);
    if (drag_rawDistance <= triggerDistance) {
        if (IndicatorController* display = indicator.get())
            display->Refresh(0, engine::math::ZERO);
        camera::CameraManager::Reset();
        return;
    }
    Vector3 dir = engine::math::Normalized(lastPosition - clickPosition);
    drag_distance = std::clamp(drag_rawDistance, 0.0f, maxDistance);
    drag_sin = drag_distance * (90.0f / maxDistance);
    drag_rate = drag_distance / maxDistance;
    if (IndicatorController* display = indicator.get())
        display->Refresh(drag_distance, dir);
    camera::CameraManager::dragZoom = std::sin(drag_sin * DEG_TO_RAD) * -24.0f;
    camera::CameraManager::cameraShake = drag_rate * 2.0f;
    engine::GameObject* carrom = controller::GameCarromManager::carrom.get();
    if (!carrom)
        return;
    float length = controller::GameManager::trajectory ? 90.0f : 18.0f;
    DrawGuideLine(carrom->transform().position(), {dir.x, 0, dir.y}, drag_rate * length);
}

void TouchInput::EndDrag(const Vector3& clickPosition) {
    if (!dragged || !movementEnabled)
        return;
    float raw = engine::math::Distance(lastPosition, clickPosition);
    if (raw > triggerDistance) {
        enddrag_sin = std::clamp(raw, 0.0f, maxDistance) * (90.0f / maxDistance);
        enddrag_rate = std::sin(enddrag_sin * DEG_TO_RAD);
        enddrag_direction = engine::math::Normalized(lastPosition - clickPosition);
        enddrag_powerRate = maxPower * enddrag_rate;
        enddrag_tempForce = {enddrag_direction.x, 0, enddrag_direction.y};
        enddrag_force = enddrag_tempForce * enddrag_powerRate;
        engine::GameObject* carrom = controller::GameCarromManager::carrom.get();
        if (auto* body =
                carrom ? carrom->GetComponentInChildren<engine::Rigidbody>(true) : nullptr) {
            body->AddForce(enddrag_force);
        }
        controller::GameCarromManager::UseMove();
        movementEnabled = controller::GameCarromManager::moveLeft > 0;
        camera::CameraManager::indicatorJigger += enddrag_powerRate / maxPower * 2.5f;
        camera::CameraManager::controlVector = engine::math::ZERO;
    }
    Terminate();
}

void TouchInput::OnTouchAction(const Vector3& clickPosition) {
    engine::Camera* camera = cam.get();
    engine::PhysicsWorld* physics = Physics();
    if (!camera || !physics)
        return;
    engine::RaycastHit hit;
    if (!physics->Raycast(camera->ScreenPointToRay({clickPosition.x, clickPosition.y}), hit))
        return;
    engine::GameObject* object = HitObject(hit);
    if (!object)
        return;
    if (auto* clickable = object->GetComponent<interaction::IClickable>())
        clickable->ClickAction();
}

void TouchInput::DrawGuideLine(Vector3 start, Vector3 dir, float maxDistance) {
    GuideLine* line = guideLine.get();
    engine::PhysicsWorld* physics = Physics();
    if (!line)
        return;
    int n = line->maxLineCount;
    std::vector<Vector3> points{start};
    float remaining = maxDistance;
    while (remaining > 0 && n >= 1) {
        --n;
        std::vector<engine::RaycastHit> hits;
        if (physics) {
            hits = physics->SphereCastAll({start + dir * 1.0f, engine::math::Normalized(dir)},
                                          0.02f, remaining, ~GUIDE_IGNORED_LAYERS);
        }
        const engine::RaycastHit* nearest = nullptr;
        bool nearestIsObstacle = false;
        for (const engine::RaycastHit& hit : hits) {
            engine::Collider* collider = hit.collider.get();
            if (!collider)
                continue;
            bool obstacle =
                collider->isTrigger && collider->gameObject().GetComponent<interaction::IBlocker>();
            if (collider->isTrigger && !obstacle)
                continue;
            if (!nearest || hit.distance < nearest->distance) {
                nearest = &hit;
                nearestIsObstacle = obstacle;
            }
        }
        if (!nearest || nearest->distance >= remaining) {
            points.push_back(start + dir * remaining);
            break;
        }
        if (nearestIsObstacle)
            n = 0;
        float d = nearest->distance;
        points.push_back(start + dir * d);
        remaining -= d;
        dir = engine::math::Reflect(dir, nearest->normal);
        dir.y = 0;
        start = nearest->point;
    }
    line->SetPositions(points, maxDistance);
}

void TouchInput::Terminate() {
    dragged = false;
    if (IndicatorController* display = indicator.get())
        display->Hide();
    if (GuideLine* line = guideLine.get())
        line->Clear(0);
    camera::CameraManager::Reset();
}

void TouchInput::DisableMovement() {
    movementEnabled = false;
    Terminate();
}

}  // namespace player
