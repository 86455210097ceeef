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
// nearest, blended over what is already drawn. Meshes made of flat faces are lit per vertex,
// curved ones per pixel; the program, the mesh bound and each program's camera and light
// change only when they must.
class MeshPass {
  public:
    explicit MeshPass(bool gles);
    bool ready() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    void Draw(const Camera& camera, const Light* light,
              const std::vector<MeshRenderer*>& renderers);

  private:
    struct Lighting {
        std::unique_ptr<ShaderProgram> program;
        GLint model = -1, normalMatrix = -1, viewProjection = -1, color = -1, toLight = -1,
              lightColor = -1, sky = -1, ground = -1;
        bool prepared = false;  // this frame's camera and light are set
    };
    struct Sorted {
        float depth;
        const MeshRenderer* renderer;
    };

    void Prepare(Lighting& lighting) const;
    void DrawOne(const MeshRenderer& renderer);

    std::string error_;
    Lighting smooth_, flat_;
    std::array<std::unique_ptr<GpuMesh>, 5> meshes_;
    std::array<bool, 5> flatFaces_{};
    std::vector<Sorted> transparent_;
    // This frame's camera and light, and what is bound.
    const Camera* camera_ = nullptr;
    const Light* light_ = nullptr;
    const Lighting* used_ = nullptr;
    const GpuMesh* bound_ = nullptr;
};

}  // namespace engine
