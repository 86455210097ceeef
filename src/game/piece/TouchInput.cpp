#include "game/piece/TouchInput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/audio/AudioManager.h"
#include "game/game_flow/GameCarromManager.h"
#include "game/game_flow/GameManager.h"
#include "game/piece/CameraManager.h"
#include "game/piece/GuideLine.h"
#include "game/piece/IndicatorController.h"
#include "game/piece/Movement.h"
#include "game/piece/Player.h"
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

// A pull in the interface's reference pixels (a 1080 x 1920 screen): divided by the factor that
// sizes the interface, so the same pull across the screen gives the same shot on every screen
// size, and maxDistance and triggerDistance mean the same everywhere.
float ReferencePull(const Vector3& from, const Vector3& to) {
    return engine::math::Distance(from, to) / engine::Canvas().scaleFactor();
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
    drag_rawDistance = ReferencePull(lastPosition, clickPosition);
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
    float raw = ReferencePull(lastPosition, clickPosition);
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
            // The force acts in the next physics step; until then the piece counts as moving.
            Player* piece = carrom->GetComponentInChildren<Player>(true);
            if (Movement* motion = piece ? piece->movement.get() : nullptr)
                motion->MarkShot();
            // Louder the harder the shot, and never too soft to hear.
            if (auto* audio = controller::AudioManager::Instance())
                audio->PlaySoundEffect(SoundEffect::Flick, 0.35f + 0.65f * enddrag_rate);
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

namespace {

constexpr float GUIDE_RADIUS = 0.02f;
// Each segment's sweep begins this far along the line from the segment's start, past the piece
// that shoots; a ray from the start covers the stretch before it.
constexpr float GUIDE_LEAD = 1.0f;
// Nearer than this, a hit is where the segment starts: the face it just bounced off.
constexpr float GUIDE_MIN_HIT = 1e-3f;

// The first of `hits` (nearest first) that the line cannot pass: a solid collider or an
// obstacle's volume. The piece that shoots is not in its own way: the line starts inside it and
// crosses it again after bouncing straight back. Colliders that the query began inside are left
// out: a sweep reports them with neither a point nor a face, and the ray from the segment's start
// meets their face. So is the face the segment starts on.
const engine::RaycastHit* FirstStop(const std::vector<engine::RaycastHit>& hits,
                                    const engine::GameObject* shooter, bool& obstacle) {
    for (const engine::RaycastHit& hit : hits) {
        engine::Collider* collider = hit.collider.get();
        if (!collider || hit.distance <= GUIDE_MIN_HIT)
            continue;
        if (shooter && collider->transform().IsChildOf(shooter->transform()))
            continue;
        obstacle =
            collider->isTrigger() && collider->gameObject().GetComponent<interaction::IBlocker>();
        if (collider->isTrigger() && !obstacle)
            continue;
        return &hit;
    }
    return nullptr;
}

}  // namespace

void TouchInput::DrawGuideLine(Vector3 start, Vector3 dir, float maxDistance) {
    GuideLine* line = guideLine.get();
    engine::PhysicsWorld* physics = Physics();
    if (!line)
        return;
    // The line is drawn from the carrom in play.
    const engine::GameObject* shooter = controller::GameCarromManager::carrom.get();
    int n = line->maxLineCount;
    std::vector<Vector3> points{start};
    float remaining = maxDistance;
    while (remaining > 0 && n >= 1) {
        --n;
        engine::Ray aim{start, engine::math::Normalized(dir)};
        std::vector<engine::RaycastHit> closeHits, farHits, lineHits;
        if (physics) {
            closeHits =
                physics->RaycastAll(aim, GUIDE_LEAD + 2 * GUIDE_RADIUS, ~GUIDE_IGNORED_LAYERS);
            farHits =
                physics->SphereCastAll({start + aim.direction * GUIDE_LEAD, aim.direction},
                                       GUIDE_RADIUS, remaining - GUIDE_LEAD, ~GUIDE_IGNORED_LAYERS);
        }
        bool obstacle = false;
        // How far along the line the hit lies: the ray measures from the start, the sweep from
        // its own origin.
        const engine::RaycastHit* nearest = FirstStop(closeHits, shooter, obstacle);
        float d = nearest ? nearest->distance : 0.0f;
        if (!nearest) {
            nearest = FirstStop(farHits, shooter, obstacle);
            d = nearest ? GUIDE_LEAD + nearest->distance : 0.0f;
            // The sweep touches up to its radius off the line; the line itself meets that face
            // where a ray along it does (unless the sweep only grazed an edge).
            if (nearest) {
                lineHits = physics->RaycastAll(aim, d + 2 * GUIDE_RADIUS, ~GUIDE_IGNORED_LAYERS);
                for (const engine::RaycastHit& hit : lineHits) {
                    if (hit.collider == nearest->collider && hit.distance > GUIDE_MIN_HIT) {
                        nearest = &hit;
                        d = hit.distance;
                        break;
                    }
                }
            }
        }
        if (!nearest || d >= remaining) {
            points.push_back(start + dir * remaining);
            break;
        }
        if (obstacle)
            n = 0;
        // The line bends where it meets the face.
        points.push_back(nearest->point);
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
