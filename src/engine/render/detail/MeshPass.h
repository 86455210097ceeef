#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/detail/GpuMesh.h"
#include "engine/render/detail/ShaderProgram.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;

// Draws mesh renderers: opaque ones first, then transparent ones from the farthest to the
// nearest, blended over what is already drawn. Meshes made of flat faces are lit per vertex,
// curved ones and those with an emblem per pixel; the program, the mesh bound and each program's
// camera and light change only when they must.
class MeshPass {
  public:
    explicit MeshPass(bool gles);
    bool ready() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // The opaque renderers, keeping the transparent ones for DrawTransparent (what lies on the
    // opaque scene, shadows, goes between).
    void DrawOpaque(const Camera& camera, const Light* light,
                    const std::vector<MeshRenderer*>& renderers);
    void DrawTransparent();
    // The dimming with depth for this view: where it starts and ends, how much it takes.
    static Vector3 DepthDimming(const Camera& camera, const Light* light);
    // Whether a renderer with this world matrix is drawn with its mesh's coarse form.
    static bool DrawnCoarse(const MeshRenderer& renderer, const Matrix4& model,
                            const Camera& camera);

  private:
    struct Lighting {
        std::unique_ptr<ShaderProgram> program;
        GLint model = -1, normalMatrix = -1, viewProjection = -1, color = -1, toLight = -1,
              lightColor = -1, sky = -1, ground = -1, depthShade = -1, emblemCount = -1,
              emblemColor = -1;
        bool prepared = false;  // this frame's camera and light are set
    };
    struct Sorted {
        float depth;
        const MeshRenderer* renderer;
    };

    void Prepare(Lighting& lighting) const;
    // The mesh to draw: the coarse one for a round mesh whose outline spans few pixels.
    const GpuMesh* MeshFor(const MeshRenderer& renderer, const Matrix4& model) const;
    void DrawOne(const MeshRenderer& renderer);

    std::string error_;
    static constexpr std::size_t EMBLEMS = static_cast<std::size_t>(Emblem::Rim) + 1;
    Lighting smooth_, flat_;
    std::array<Lighting, EMBLEMS> emblems_;  // by Emblem; None has none
    std::array<std::unique_ptr<GpuMesh>, PRIMITIVE_MESHES> meshes_, coarse_;
    std::array<bool, PRIMITIVE_MESHES> flatFaces_{};
    std::vector<Sorted> transparent_;
    // This frame's camera and light, and what is bound.
    const Camera* camera_ = nullptr;
    const Light* light_ = nullptr;
    const Lighting* used_ = nullptr;
    const GpuMesh* bound_ = nullptr;
};

}  // namespace engine
