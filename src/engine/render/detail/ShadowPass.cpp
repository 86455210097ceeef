/*
 * Rebuilds a list of ground quads each frame and hands it to the stream buffer in one upload. Draw
 * reduces the light to a horizontal shift per unit of height, and AppendShadow turns a caster's
 * matrix into six vertices using that shift. Size and placement are settled here, while the
 * fragment shader derives the blurred edge from the shape carried in the vertices. Draw uses the
 * program unchecked, so ready() must hold first.
 */
#include "engine/render/detail/ShadowPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/detail/Shaders.h"

namespace engine {

namespace {

// The light is kept at least this steep, so a low sun does not stretch shadows across the board.
constexpr float MIN_LIGHT_HEIGHT = 0.5f;
constexpr float BASE_SOFTNESS = 0.06f;  // world units of blur at the foot of a caster
constexpr float SOFTNESS_PER_HEIGHT = 0.35f;
// Above the ground and the flat pads lying on it (their tops stand up to 0.04 over it).
constexpr float LIFT = 0.05f;

Vector2 XZ(const Vector3& v) {
    return {v.x, v.z};
}

}  // namespace

// error_ is passed to Build, so it has to stay declared ahead of program_.
ShadowPass::ShadowPass(bool gles)
    : program_(ShaderProgram::Build(
          shaders::SHADOW_VERTEX, std::string(shaders::SHAPE_DISTANCES) + shaders::SHADOW_FRAGMENT,
          gles, error_)),
      buffer_(sizeof(Vertex), {{0, 3, offsetof(Vertex, position)},
                               {1, 2, offsetof(Vertex, local)},
                               {2, 4, offsetof(Vertex, shape)}}) {
    if (program_)
        viewProjection_ = program_->Uniform("u_viewProjection");
}

void ShadowPass::Draw(const Camera& camera, const Light* light,
                      const std::vector<MeshRenderer*>& renderers) {
    vertices_.clear();
    Vector3 toLight = Light::ToLight(light);
    toLight.y = std::max(toLight.y, MIN_LIGHT_HEIGHT);
    // A toLight of (0.6, 0.8, 0) gives (-0.75, 0), so a caster 2 high throws its shadow 1.5
    // towards -x.
    const Vector2 sweepPerHeight = -XZ(toLight) / toLight.y;
    for (const MeshRenderer* r : renderers) {
        if (r->castShadow && !r->sharedMaterial()->transparent)
            AppendShadow(*r, sweepPerHeight);
    }
    if (vertices_.empty())
        return;
    buffer_.Upload(vertices_.data(), vertices_.size() * sizeof(Vertex));
    program_->Use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(camera.viewProjectionMatrix()));
    buffer_.DrawOverSurfaces(static_cast<GLsizei>(vertices_.size()), 2.0f);
}

void ShadowPass::AppendShadow(const MeshRenderer& caster, const Vector2& sweepPerHeight) {
    const Matrix4 m = caster.transform().localToWorldMatrix();
    const Vector3 ax(m[0]), ay(m[1]), az(m[2]), centre(m[3]);
    // The mesh's half extents in its own space (see Mesh).
    const bool round =
        caster.mesh() != PrimitiveMesh::Cube && caster.mesh() != PrimitiveMesh::Plane;
    Vector3 half(0.5f, 0.5f, 0.5f);
    if (caster.mesh() == PrimitiveMesh::Cylinder)
        half.y = 1.0f;
    else if (caster.mesh() == PrimitiveMesh::Ring)
        half.y = 0.05f;
    else if (caster.mesh() == PrimitiveMesh::Plane)
        half = {5.0f, 0.0f, 5.0f};
    // Half the world height of the turned and scaled box: an upright cube scaled by 2 has reach 1,
    // height 2 and softness 0.06 + 0.7 = 0.76.
    const float reach = std::abs(ax.y) * half.x + std::abs(ay.y) * half.y + std::abs(az.y) * half.z;
    const float ground = centre.y - reach;
    const float height = 2.0f * reach;
    const Vector2 sweep = sweepPerHeight * height;
    const float softness = BASE_SOFTNESS + SOFTNESS_PER_HEIGHT * height;

    // The shape's frame on the ground: a box's own axes, or for a round mesh the sweep's.
    Vector2 u = XZ(ax), w = XZ(az);
    Vector2 extent(glm::length(u) * half.x, glm::length(w) * half.z);
    float radius = 0.0f;
    if (round) {
        radius = std::max(extent.x, extent.y);
        const float length = glm::length(sweep);
        // With the light overhead there is no sweep to normalize, and any axis suits a disc.
        u = length > 1e-4f ? sweep / length : Vector2(1.0f, 0.0f);
        w = {-u.y, u.x};
        // A capsule: radius 0.5 and a sweep of 1.5 give half sizes 1.25 by 0.5.
        extent = {radius + 0.5f * length, radius};
    } else {
        // An axis standing upright has no direction on the ground, so a substitute avoids dividing
        // by zero.
        u = glm::length(u) > 1e-6f ? glm::normalize(u) : Vector2(1.0f, 0.0f);
        w = glm::length(w) > 1e-6f ? glm::normalize(w) : Vector2(-u.y, u.x);
        extent += 0.5f * Vector2(std::abs(glm::dot(sweep, u)), std::abs(glm::dot(sweep, w)));
    }
    if (extent.x <= 0.0f || extent.y <= 0.0f)
        return;
    // Moving by half the sweep keeps the near end under the caster.
    const Vector2 middle = XZ(centre) + 0.5f * sweep;
    // The shader's fade reaches zero at softness beyond the edge; a smaller quad would cut it off.
    const Vector2 outer = extent + softness;
    const Vector4 shape(extent, radius, softness);
    auto vertex = [&](float su, float sw) {
        const Vector2 local(su * outer.x, sw * outer.y);
        const Vector2 at = middle + u * local.x + w * local.y;
        return Vertex{{at.x, ground + LIFT, at.y}, local, shape};
    };
    const Vertex a = vertex(-1, -1), b = vertex(1, -1), c = vertex(1, 1), d = vertex(-1, 1);
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
}

}  // namespace engine
