#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/detail/ShaderProgram.h"
#include "engine/render/detail/StreamBuffer.h"

namespace engine {

class Camera;
class Light;
class Mesh;
class MeshRenderer;

// Smooth outlines where no multisampling smooths them: along every edge of a box, a cylinder or
// a plane where a face turned to the eye meets one turned away (or, at a fold, a face more
// turned to the eye meets one less), a strip a pixel wide lays the nearer face's lit colour over
// what lies beyond, fading with the distance from the edge, so that a stair-stepped edge gives
// each pixel beyond it the share its face covers. The strips are worked out on the CPU from the
// meshes' folds, a few dozen a mesh.
class EdgeFringePass {
  public:
    explicit EdgeFringePass(bool gles);
    bool ready() const { return program_ != nullptr; }
    const std::string& error() const { return error_; }

    void Draw(const Camera& camera, const Light* light, const std::vector<MeshRenderer*>& renderers,
              int width, int height);

  private:
    // A fold of a mesh, in its own space: the edge, and per face beside it the face's normal and
    // a direction from the edge into it. An edge of one face only (a plane's) has no second.
    struct Fold {
        Vector3 from, to;
        Vector3 normal[2];
        Vector3 inward[2];
        bool twoFaces;
    };
    struct Vertex {
        Vector4 clip;
        Vector3 normal;  // the face's, in the world
        Vector4 color;
        float distance;  // pixels from the edge
    };
    static std::vector<Fold> FoldsOf(const Mesh& mesh);
    void AppendFringes(const MeshRenderer& renderer, const Camera& camera,
                       const Matrix4& viewProjection, const Vector3& eye);

    std::string error_;
    std::unique_ptr<ShaderProgram> program_;
    GLint toLight_ = -1, lightColor_ = -1, sky_ = -1, ground_ = -1, depthShade_ = -1;
    StreamBuffer buffer_;
    std::vector<Vertex> vertices_;
    std::array<std::vector<Fold>, PRIMITIVE_MESHES> folds_, coarseFolds_;
    Vector2 pixels_;  // the frame's size
};

}  // namespace engine
