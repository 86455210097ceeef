#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

// The scene's directional light, shining along its object's forward axis, and the ambient
// light around it: ambientColor from above, groundColor from below, blended by how a surface
// faces. The first enabled light is used.
class Light : public Component {
  public:
    static constexpr Color DEFAULT_AMBIENT{0.56f, 0.58f, 0.64f};
    static constexpr Color DEFAULT_GROUND{0.36f, 0.35f, 0.40f};
    static constexpr float DEFAULT_INTENSITY = 0.55f;
    static constexpr float DEFAULT_DEPTH_SHADE = 0.3f;
    static constexpr float DEFAULT_DEPTH_START = 0.85f;
    static constexpr float DEFAULT_DEPTH_END = 1.35f;

    Color color = Color::White();
    float intensity = DEFAULT_INTENSITY;
    Color ambientColor = DEFAULT_AMBIENT;
    Color groundColor = DEFAULT_GROUND;
    // Depth: the light dims by depthShade of itself from depthStart to depthEnd times the
    // distance at which the camera's view meets the ground (y = 0) ahead of it.
    float depthShade = DEFAULT_DEPTH_SHADE;
    float depthStart = DEFAULT_DEPTH_START;
    float depthEnd = DEFAULT_DEPTH_END;

    static Light* main();
    // The unit direction towards the light: against the light's forward axis; without a light,
    // from above, behind the viewer's left shoulder.
    static Vector3 ToLight(const Light* light);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
