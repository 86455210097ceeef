#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/detail/ShaderProgram.h"
#include "engine/render/detail/StreamBuffer.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;

// Soft shadows under the meshes that cast one: each lays a blurred dark shape on the plane of
// its lowest point, its footprint drawn out along the light by its height and softer the
// taller it stands (a box's rectangle, a round mesh's disc). One quad a caster, its shape a
// distance worked out per pixel, all in one draw, blended over the opaque scene and hidden by
// whatever stands in front of it.
class ShadowPass {
  public:
    explicit ShadowPass(bool gles);
    bool ready() const { return program_ != nullptr; }
    const std::string& error() const { return error_; }

    void Draw(const Camera& camera, const Light* light,
              const std::vector<MeshRenderer*>& renderers);

  private:
    struct Vertex {
        Vector3 position;
        Vector2 local;  // in the shape's frame, world units
        Vector4 shape;  // half width, half depth, corner radius, softness
    };
    void AppendShadow(const MeshRenderer& caster, const Vector2& sweepPerHeight);

    std::string error_;
    std::unique_ptr<ShaderProgram> program_;
    GLint viewProjection_ = -1;
    StreamBuffer buffer_;
    std::vector<Vertex> vertices_;
};

}  // namespace engine
