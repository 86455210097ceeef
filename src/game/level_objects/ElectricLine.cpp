/*
 * Stretches a trigger volume and a line between two points, and jitters the line's inner points
 * only when they are wanted. Update notes where the line ran and how many random numbers its
 * points would take; UpdateElectric moves the object and sets the number of points. CatchUp,
 * reached from the draw hook or from Redraw, settles the numbers owed and places the points.
 */
#include "game/level_objects/ElectricLine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/render/LineRenderer.h"
#include "game/audio/Vibration.h"
#include "game/piece/CameraManager.h"
#include "game/piece/Player.h"
#include "game/shared/Util.h"

namespace interaction {

void ElectricLine::Awake() {
    lineRenderer = GetComponent<engine::LineRenderer>();
    // Its own stream, drawn from the game's: seeded runs repeat, and the jitter leaves the
    // game's stream to the game.
    jitter_->random.Seed(engine::Random::Source().NextUInt());
    if (engine::LineRenderer* line = lineRenderer.get())
        line->beforeDraw = [jitter = jitter_](engine::LineRenderer& drawn) {
            jitter->CatchUp(drawn);
        };
}

void ElectricLine::Update() {
    Jitter& jitter = *jitter_;
    // A record still present was never drawn, so only its count survives: a line of five points
    // adds nine.
    if (jitter.unseen)
        jitter.skipped += jitter.unseen->draws;
    jitter.unseen.reset();
    const engine::LineRenderer* line = lineRenderer.get();
    const int n = line ? line->positionCount() : 0;
    // Two points take no random numbers but still need placing; with one, CatchUp would divide by
    // zero.
    if (n >= 2)
        jitter.unseen = Unseen{startPosition, endPosition, 3 * (n - 2)};  // x, y, z per inner point
}

void ElectricLine::UpdateElectric(const engine::Vector3& start, const engine::Vector3& end) {
    startPosition = start;
    endPosition = end;
    float heading = player::Util::GetAngle(start, end, true);
    transform().SetLocalRotation(engine::math::AngleAxis(heading, engine::math::UP));
    float length = engine::math::Distance(start, end);
    transform().SetLocalScale({0.25f, 1.0f, length * 0.5f});
    transform().SetPosition((start + end) * 0.5f);
    engine::LineRenderer* line = lineRenderer.get();
    if (!line)
        return;
    // One point per three whole units: a length of 10 gives three points, and one under 6 gives
    // fewer than two, for which Update records nothing.
    const auto count = static_cast<std::size_t>(std::max(0.0f, std::floor(length / 3.0f)));
    // This must precede the resize, since the pending record counted its numbers for the old
    // number of points.
    if (count != line->positions.size())
        Redraw();  // the points kept through the resize are this frame's
    line->positions.resize(count);
}

void ElectricLine::Redraw() {
    if (engine::LineRenderer* line = lineRenderer.get())
        jitter_->CatchUp(*line);
}

void ElectricLine::Jitter::CatchUp(engine::LineRenderer& line) {
    if (!unseen)
        return;
    for (; skipped > 0; --skipped)
        random.NextUInt();
    const int n = line.positionCount();
    for (int i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(n - 1);
        engine::Vector3 base = engine::math::LerpUnclamped(unseen->start, unseen->end, t);
        if (i > 0 && i < n - 1) {
            // Separate statements fix the order x, y, z; as constructor arguments the three draws
            // could run in any order.
            float x = random.Range(-1.0f, 1.0f);
            float y = random.Range(-1.0f, 1.0f);
            float z = random.Range(-1.0f, 1.0f);
            base += engine::Vector3(x, y, z);
        }
        line.SetPosition(i, base);
    }
    unseen.reset();
}

void ElectricLine::TriggerAction(player::Player& other) {
    // Already destroyed by another line or post in this step.
    if (!other.gameObject().activeInHierarchy())
        return;
    controller::Vibration::Vibrate(20);
    camera::CameraManager::cameraJigger += 15;
    other.SelfSoftDestruct();
}

}  // namespace interaction
