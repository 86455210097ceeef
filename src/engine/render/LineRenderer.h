#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/ColorVertex.h"

namespace engine {

// A polyline drawn as a flat strip that turns to face the camera. Colour and width go from the
// start values at the first point to the end values at the last, along the line's length.
// Points are in world space, or in the object's space when useWorldSpace is off.
class LineRenderer : public Component {
  public:
    std::vector<Vector3> positions;
    Color startColor = Color::White();
    Color endColor = Color::White();
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
    void SetPosition(int index, const Vector3& point);
    Vector3 GetPosition(int index) const;
    // Both widths at once.
    float width() const { return startWidth; }
    void SetWidth(float value) { startWidth = endWidth = value; }

    // Called just before the points are drawn: an owner that moves them every frame can leave
    // them to be worked out only when they are looked at (a headless run draws nothing).
    std::function<void(LineRenderer&)> beforeDraw;

    // Appends the strip's triangles as seen from `cameraPosition`.
    void AppendGeometry(const Vector3& cameraPosition, std::vector<ColorVertex>& out);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
