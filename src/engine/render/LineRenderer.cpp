/*
 * Turns a polyline into triangles that face the camera, and keeps enabled renderers in their
 * shared list. AppendGeometry lets beforeDraw move the points, brings them to world space,
 * measures the distance along the line and emits one quad per segment.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/EnabledList.h"

namespace engine {

void LineRenderer::SetPosition(int index, const Vector3& point) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer on '" + gameObject().name() + "': no position " +
                   std::to_string(index) + " of " + std::to_string(positionCount()));
        return;
    }
    positions[static_cast<std::size_t>(index)] = point;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount())
        return math::ZERO;
    return positions[static_cast<std::size_t>(index)];
}

void LineRenderer::AppendGeometry(const Vector3& cameraPosition, std::vector<ColorVertex>& out) {
    if (beforeDraw)
        beforeDraw(*this);
    // Counted after beforeDraw, which may change how many points there are; fewer than two draw
    // nothing.
    const std::size_t n = positions.size();
    if (n < 2)
        return;
    std::vector<Vector3> world(n);
    for (std::size_t i = 0; i < n; ++i)
        world[i] = useWorldSpace ? positions[i] : transform().TransformPoint(positions[i]);

    std::vector<float> along(n, 0.0f);
    for (std::size_t i = 1; i < n; ++i)
        along[i] = along[i - 1] + math::Distance(world[i - 1], world[i]);
    const float length = along[n - 1];

    // Each point gets two strip vertices, offset across the line and across the view.
    std::vector<ColorVertex> edge(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        // The tangent runs from the previous point to the next, clamped at both ends, so the two
        // segments meeting at a bend share one edge.
        Vector3 tangent =
            math::Normalized(world[std::min(i + 1, n - 1)] - world[i > 0 ? i - 1 : 0]);
        Vector3 side = math::Normalized(glm::cross(tangent, cameraPosition - world[i]));
        // Points 0, 1 and 4 units along the line give t of 0, 0.25 and 1; when all points
        // coincide, t goes by index instead.
        float t = length > 0.0f ? along[i] / length : static_cast<float>(i) / (n - 1);
        float halfWidth = 0.5f * math::Lerp(startWidth, endWidth, t);
        Color color = math::Lerp(startColor, endColor, t);
        edge[2 * i] = {world[i] - side * halfWidth, color};
        edge[2 * i + 1] = {world[i] + side * halfWidth, color};
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const ColorVertex* q = &edge[2 * i];
        out.insert(out.end(), {q[0], q[1], q[3], q[0], q[3], q[2]});
    }
}

void LineRenderer::OnEnable() {
    EnabledList<LineRenderer>::Add(*this);
}

void LineRenderer::OnDisable() {
    EnabledList<LineRenderer>::Remove(*this);
}

}  // namespace engine
