/*
 * Softens the stair-stepped outlines of opaque meshes by laying thin strips along their edges. The
 * constructor works out the folds of the built-in meshes once, in both full and coarse form. Draw
 * then walks the renderers, and AppendFringes projects each fold to the screen, picks the face
 * that owns the edge and adds a strip on the side away from that face. All strips share one vertex
 * list and go out in one draw, lit with the same light values for the whole frame.
 */
#include "engine/render/detail/EdgeFringePass.h"

#include <cmath>
#include <cstddef>
#include <map>
#include <tuple>
#include <utility>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/detail/MeshPass.h"
#include "engine/render/detail/Shaders.h"

namespace engine {

namespace {

// Faces meeting at less than this turn are one smooth surface (a cylinder's side): no fold.
const float SMOOTH_COS = std::cos(25.0f * math::DEG_TO_RAD);
constexpr float WIDTH = 1.0f;  // pixels: a strip reaches past the pixels its edge crosses

// Spheres and rings are left out; their entries in the fold tables stay empty.
bool Fringed(PrimitiveMesh kind) {
    return kind == PrimitiveMesh::Cube || kind == PrimitiveMesh::Cylinder ||
           kind == PrimitiveMesh::Plane;
}

using Key = std::tuple<long, long, long>;

// A position as a key, so that the corners flat faces keep apart meet again.
Key KeyOf(const Vector3& p) {
    // Rounds to steps of 0.0001, so 0.5 and 0.50003 both become 5000 and meet as one corner.
    return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

}  // namespace

// Files each triangle under its three edges, then keeps the edges with one side and those where
// two faces meet sharply. A cube of twelve triangles has 18 edges: 12 are folds, and 6 are face
// diagonals, dropped because their two normals agree. An edge with more than two sides is dropped
// as well.
std::vector<EdgeFringePass::Fold> EdgeFringePass::FoldsOf(const Mesh& mesh) {
    struct Side {
        Vector3 normal, inward;
    };
    struct Edge {
        Vector3 from, to;
        std::vector<Side> sides;
    };
    std::map<std::pair<Key, Key>, Edge> edges;
    const auto& v = mesh.vertices();
    const auto& index = mesh.indices();
    for (std::size_t k = 0; k + 2 < index.size(); k += 3) {
        const Vector3 p[3] = {v[index[k]].position, v[index[k + 1]].position,
                              v[index[k + 2]].position};
        const Vector3 cross = glm::cross(p[1] - p[0], p[2] - p[0]);
        // A triangle without area has no normal, and normalizing its zero cross product would give
        // NaN.
        if (glm::length(cross) < 1e-9f)
            continue;
        const Vector3 normal = glm::normalize(cross);
        for (int e = 0; e < 3; ++e) {
            const Vector3& a = p[e];
            const Vector3& b = p[(e + 1) % 3];
            const Vector3& c = p[(e + 2) % 3];
            const Key ka = KeyOf(a), kb = KeyOf(b);
            // Neighbouring triangles can walk a shared edge in opposite directions; putting the
            // smaller key first brings both to the same map entry.
            const bool flip = kb < ka;
            Edge& edge = edges[flip ? std::pair{kb, ka} : std::pair{ka, kb}];
            edge.from = flip ? b : a;
            edge.to = flip ? a : b;
            // The direction into the face runs from the middle of the edge to the opposite corner.
            // It is not normalized, so its length grows with the triangle.
            edge.sides.push_back({normal, c - 0.5f * (a + b)});
        }
    }
    std::vector<Fold> folds;
    for (const auto& [key, edge] : edges) {
        const auto& s = edge.sides;
        if (s.size() == 1) {
            folds.push_back({edge.from, edge.to, {s[0].normal, {}}, {s[0].inward, {}}, false});
        } else if (s.size() == 2 && glm::dot(s[0].normal, s[1].normal) < SMOOTH_COS) {
            // The limit is the cosine of 25 degrees, about 0.906: a cube's faces give 0 and make a
            // fold, while sides turned by 15 degrees give about 0.966 and do not.
            folds.push_back(
                {edge.from, edge.to, {s[0].normal, s[1].normal}, {s[0].inward, s[1].inward}, true});
        }
    }
    return folds;
}

// error_ is declared before program_, so it already exists when Build is handed it.
EdgeFringePass::EdgeFringePass(bool gles)
    : program_(ShaderProgram::Build(std::string(shaders::LIGHTING) + shaders::FRINGE_VERTEX,
                                    std::string(shaders::DEPTH_DIMMING) + shaders::FRINGE_FRAGMENT,
                                    gles, error_)),
      buffer_(sizeof(Vertex), {{0, 4, offsetof(Vertex, clip)},
                               {1, 3, offsetof(Vertex, normal)},
                               {2, 4, offsetof(Vertex, color)},
                               {3, 1, offsetof(Vertex, distance)}}) {
    if (program_) {
        toLight_ = program_->Uniform("u_toLight");
        lightColor_ = program_->Uniform("u_lightColor");
        sky_ = program_->Uniform("u_skyColor");
        ground_ = program_->Uniform("u_groundColor");
        depthShade_ = program_->Uniform("u_depthShade");
    }
    for (std::size_t k = 0; k < PRIMITIVE_MESHES; ++k) {
        const auto kind = static_cast<PrimitiveMesh>(k);
        if (!Fringed(kind))
            continue;
        folds_[k] = FoldsOf(Mesh::Builtin(kind));
        coarseFolds_[k] = FoldsOf(Mesh::Coarse(kind));
    }
}

void EdgeFringePass::Draw(const Camera& camera, const Light* light,
                          const std::vector<MeshRenderer*>& renderers, int width, int height) {
    vertices_.clear();
    // Set before the loop, since AppendFringes converts between clip space and pixels with it.
    pixels_ = {static_cast<float>(width), static_cast<float>(height)};
    const Matrix4 viewProjection = camera.viewProjectionMatrix();
    const Vector3 eye = camera.transform().position();
    for (const MeshRenderer* r : renderers) {
        // Transparent meshes are not drawn yet when this pass runs, so a strip would have no drawn
        // face to continue.
        if (Fringed(r->mesh()) && !r->sharedMaterial()->transparent)
            AppendFringes(*r, camera, viewProjection, eye);
    }
    if (vertices_.empty())
        return;
    buffer_.Upload(vertices_.data(), vertices_.size() * sizeof(Vertex));
    program_->Use();
    const Vector3 toLight = Light::ToLight(light);
    const Color c =
        light ? light->color * light->intensity : Color::White() * Light::DEFAULT_INTENSITY;
    const Color sky = light ? light->ambientColor : Light::DEFAULT_AMBIENT;
    const Color ground = light ? light->groundColor : Light::DEFAULT_GROUND;
    // Taken from the mesh pass, so that strips dim with depth by the same values as the meshes.
    const Vector3 dimming = MeshPass::DepthDimming(camera, light);
    glUniform3f(toLight_, toLight.x, toLight.y, toLight.z);
    glUniform3f(lightColor_, c.r, c.g, c.b);
    glUniform3f(sky_, sky.r, sky.g, sky.b);
    glUniform3f(ground_, ground.r, ground.g, ground.b);
    glUniform3f(depthShade_, dimming.x, dimming.y, dimming.z);
    buffer_.DrawOverSurfaces(static_cast<GLsizei>(vertices_.size()), 4.0f);
}

void EdgeFringePass::AppendFringes(const MeshRenderer& renderer, const Camera& camera,
                                   const Matrix4& viewProjection, const Vector3& eye) {
    const Matrix4 model = renderer.transform().localToWorldMatrix();
    const glm::mat3 m(model);
    // These cross products are the inverse transpose times the determinant, and need no inversion.
    // Under a scale of (2, 1, 1) the normal (1, 1, 0) becomes (1, 2, 0), still at right angles to
    // the stretched surface direction (2, -1, 0). The length changes, so results are normalized
    // where used.
    const glm::mat3 normalMatrix(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]),
                                 glm::cross(m[0], m[1]));
    const auto kind = static_cast<std::size_t>(renderer.mesh());
    // The folds of the mesh as the mesh pass drew it.
    const std::vector<Fold>& folds =
        (MeshPass::DrawnCoarse(renderer, model, camera) ? coarseFolds_ : folds_)[kind];
    const Matrix4 mvp = viewProjection * model;
    const Color& color = renderer.sharedMaterial()->color;
    const Vector4 rgba(color.r, color.g, color.b, color.a);
    // Clip space to pixels: x / w = 0 in a frame 800 wide lands at 400. It divides by w, so the
    // loop calls it after its check on w.
    auto screen = [&](const Vector4& clip) {
        return Vector2((clip.x / clip.w * 0.5f + 0.5f) * pixels_.x,
                       (clip.y / clip.w * 0.5f + 0.5f) * pixels_.y);
    };
    for (const Fold& fold : folds) {
        const Vector3 toEye = glm::normalize(eye - Vector3(model * Vector4(fold.from, 1.0f)));
        // The missing second face of a border edge stays at -1, so it never owns the edge and
        // never keeps it alive.
        float facing[2] = {glm::dot(glm::normalize(normalMatrix * fold.normal[0]), toEye), -1.0f};
        if (fold.twoFaces)
            facing[1] = glm::dot(glm::normalize(normalMatrix * fold.normal[1]), toEye);
        // With both faces turned away, the edge lies on the mesh's far side.
        if (facing[0] <= 0.0f && facing[1] <= 0.0f)
            continue;
        // The face turned more to the eye lends the strip its normal, and so its lighting; a tie
        // goes to the first.
        const int owner = facing[0] >= facing[1] ? 0 : 1;
        const Vector4 c0 = mvp * Vector4(fold.from, 1.0f);
        const Vector4 c1 = mvp * Vector4(fold.to, 1.0f);
        // A point slightly inside the owner face; once projected, it tells on which side of the
        // edge that face lies.
        const Vector4 ci =
            mvp * Vector4(0.5f * (fold.from + fold.to) + 0.01f * fold.inward[owner], 1.0f);
        // At or behind the eye the division by w blows up or mirrors the point. The whole edge is
        // skipped, not clipped.
        if (c0.w <= 1e-3f || c1.w <= 1e-3f || ci.w <= 1e-3f)
            continue;
        const Vector2 s0 = screen(c0), s1 = screen(c1), si = screen(ci);
        const Vector2 along = s1 - s0;
        // An edge seen end on has hardly any direction on screen, and normalizing a zero vector
        // would give NaN.
        if (glm::length(along) < 0.5f)
            continue;
        // A perpendicular of the edge, turned to point away from the face. For an edge along (10,
        // 0) it is (0, 1); if the face lies above, the dot product is positive and it becomes (0,
        // -1).
        Vector2 out = glm::normalize(Vector2(-along.y, along.x));
        if (glm::dot(out, si - 0.5f * (s0 + s1)) > 0.0f)
            out = -out;
        const Vector3 normal = glm::normalize(normalMatrix * fold.normal[owner]);
        auto vertex = [&](const Vector4& clip, float reach) {
            // The reverse of `screen`: pixels become clip units, multiplied by w to cancel the
            // later division. One pixel at width 800 and w = 5 is 1 / 800 * 2 * 5 = 0.0125. z and
            // w stay as they were, so the strip keeps the edge's depth.
            const Vector2 shift = out * reach / pixels_ * 2.0f * clip.w;
            return Vertex{
                {clip.x + shift.x, clip.y + shift.y, clip.z, clip.w}, normal, rgba, reach};
        };
        const Vertex p0 = vertex(c0, 0.0f), p1 = vertex(c1, 0.0f);
        const Vertex q1 = vertex(c1, WIDTH), q0 = vertex(c0, WIDTH);
        // Two triangles cover the strip. The distance is 0 along the edge and WIDTH at the outer
        // side, and is interpolated between them for the fade.
        vertices_.insert(vertices_.end(), {p0, p1, q1, p0, q1, q0});
    }
}

}  // namespace engine
