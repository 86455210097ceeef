#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/detail/GpuMesh.h"
#include "engine/render/detail/ShaderProgram.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;

// Draws mesh renderers: opaque ones first, then transparent ones from the farthest to the
// nearest, blended over what is already drawn.
class MeshPass {
  public:
    explicit MeshPass(bool gles);
    bool ready() const { return program_ != nullptr; }
    const std::string& error() const { return error_; }

    void Draw(const Camera& camera, const Light* light,
              const std::vector<MeshRenderer*>& renderers);

  private:
    void SetLight(const Light* light) const;
    void DrawOne(const MeshRenderer& renderer) const;

    std::string error_;
    std::unique_ptr<ShaderProgram> program_;
    struct Uniforms {
        GLint model, normalMatrix, viewProjection, color, toLight, lightColor, sky, ground;
    } uniforms_{};
    std::array<std::unique_ptr<GpuMesh>, 5> meshes_;
    struct Sorted {
        float depth;
        const MeshRenderer* renderer;
    };
    std::vector<Sorted> transparent_;
};

}  // namespace engine
