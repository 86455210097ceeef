/*
 * Builds the primitive shapes once, at two levels of detail, and hands out references to them.
 * Curved shapes sample a function over a grid in AddSurface, while flat faces go through
 * AddFlatQuad; both end in AddTriangle, which settles the winding from the vertex normals. Shape
 * code therefore has to give correct outward normals but may list corners in either direction.
 */
#include "engine/render/Mesh.h"

#include <array>
#include <cmath>
#include <functional>

namespace engine {

std::uint32_t Mesh::AddVertex(const Vector3& position, const Vector3& normal) {
    vertices_.push_back({position, normal});
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const MeshVertex& va = vertices_[a];
    const MeshVertex& vb = vertices_[b];
    const MeshVertex& vc = vertices_[c];
    // The cross product points to the side from which a, b, c run counter-clockwise. If that is
    // against the summed normals, swapping b and c turns the face over. The three indices must
    // already exist in vertices_.
    Vector3 face = glm::cross(vb.position - va.position, vc.position - va.position);
    if (glm::dot(face, va.normal + vb.normal + vc.normal) < 0.0f)
        std::swap(b, c);
    indices_.insert(indices_.end(), {a, b, c});
}

void Mesh::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // The corners must follow the outline in order, since both triangles share the diagonal from a
    // to c.
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

namespace {

// A surface over a (columns+1) x (rows+1) grid of parameters in [0, 1]^2; `at` gives a point
// and its normal.
using SurfacePoint = std::function<MeshVertex(float u, float v)>;

void AddSurface(Mesh& mesh, int columns, int rows, const SurfacePoint& at) {
    // Indices start after the vertices already in the mesh, so a surface can be added to one that
    // has others.
    std::uint32_t first = static_cast<std::uint32_t>(mesh.vertices().size());
    for (int j = 0; j <= rows; ++j) {
        // Both ends are included: a closed shape gets its seam column twice, at u = 0 and u = 1,
        // so no index has to wrap. With 40 columns and 1 row this makes 41 x 2 = 82 vertices.
        for (int i = 0; i <= columns; ++i) {
            MeshVertex v = at(static_cast<float>(i) / columns, static_cast<float>(j) / rows);
            mesh.AddVertex(v.position, v.normal);
        }
    }
    auto index = [&](int i, int j) {
        return first + static_cast<std::uint32_t>(j * (columns + 1) + i);
    };
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            std::uint32_t a = index(i, j), b = index(i + 1, j), c = index(i + 1, j + 1),
                          d = index(i, j + 1);
            // Poles collapse a row to one point: skip the degenerate half.
            if (mesh.vertices()[a].position != mesh.vertices()[b].position)
                mesh.AddTriangle(a, b, c);
            if (mesh.vertices()[c].position != mesh.vertices()[d].position)
                mesh.AddTriangle(a, c, d);
        }
    }
}

void AddFlatQuad(Mesh& mesh, const Vector3& normal, const std::array<Vector3, 4>& corners) {
    // Each quad gets four vertices of its own, because a corner shared with a neighbouring face
    // would need a second normal.
    std::uint32_t a = mesh.AddVertex(corners[0], normal);
    std::uint32_t b = mesh.AddVertex(corners[1], normal);
    std::uint32_t c = mesh.AddVertex(corners[2], normal);
    std::uint32_t d = mesh.AddVertex(corners[3], normal);
    mesh.AddQuad(a, b, c, d);
}

Mesh MakeCube() {
    Mesh mesh;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            Vector3 n(0), u(0), v(0);
            n[axis] = side;
            // u and v are half-edges along the other two axes, taken in cyclic order: for y they
            // are z and x. Their cross product points along +axis on both sides, so AddTriangle
            // flips the faces at side -1.
            u[(axis + 1) % 3] = 0.5f;
            v[(axis + 2) % 3] = 0.5f;
            Vector3 c = n * 0.5f;
            AddFlatQuad(mesh, n, {c - u - v, c + u - v, c + u + v, c - u + v});
        }
    }
    return mesh;
}

constexpr int ROUND_SEGMENTS = 40;
// Small on the screen, a quarter of the triangles show the same outline to a fraction of a pixel.
constexpr int COARSE_SEGMENTS = 20;

Mesh MakeCylinder(int segments) {
    Mesh mesh;
    AddSurface(mesh, segments, 1, [](float u, float v) {
        float a = u * 2.0f * math::PI;
        Vector3 n(std::cos(a), 0.0f, std::sin(a));
        return MeshVertex{Vector3(n.x * 0.5f, v * 2.0f - 1.0f, n.z * 0.5f), n};
    });
    // The caps repeat the rim with normals straight up or down, which keeps a hard edge against
    // the side's outward normals.
    for (float side : {-1.0f, 1.0f}) {
        Vector3 n(0.0f, side, 0.0f);
        // n serves as position too: the cap's centre lies at y = -1 or 1, as the height is 2.
        std::uint32_t centre = mesh.AddVertex(n, n);
        std::uint32_t first = centre + 1;
        for (int i = 0; i < segments; ++i) {
            float a = static_cast<float>(i) / static_cast<float>(segments) * 2.0f * math::PI;
            mesh.AddVertex(Vector3(0.5f * std::cos(a), side, 0.5f * std::sin(a)), n);
        }
        const auto count = static_cast<std::uint32_t>(segments);
        // A fan around the centre; the modulo closes it, so with 40 segments the last triangle
        // joins rim vertices 39 and 0.
        for (std::uint32_t i = 0; i < count; ++i)
            mesh.AddTriangle(centre, first + i, first + (i + 1) % count);
    }
    return mesh;
}

Mesh MakeSphere(int segments) {
    Mesh mesh;
    // Rows cover half a turn and columns a whole one, so half as many rows give equal angles: 40
    // segments make steps of 9 degrees both ways.
    AddSurface(mesh, segments, segments / 2, [](float u, float v) {
        float a = u * 2.0f * math::PI;
        float b = v * math::PI;
        Vector3 n(std::sin(b) * std::cos(a), -std::cos(b), std::sin(b) * std::sin(a));
        return MeshVertex{n * 0.5f, n};
    });
    return mesh;
}

Mesh MakePlane() {
    Mesh mesh;
    AddFlatQuad(mesh, math::UP,
                {Vector3(-5, 0, -5), Vector3(5, 0, -5), Vector3(5, 0, 5), Vector3(-5, 0, 5)});
    return mesh;
}

// `tubeSegments` a multiple of four, so that the tube's top and sides are vertices.
Mesh MakeRing(int segments, int tubeSegments) {
    constexpr float TUBE = 0.05f;
    // The tube's centre line runs at radius 0.45, so the ring reaches from 0.4 to 0.5.
    constexpr float CENTRE = 0.5f - TUBE;
    Mesh mesh;
    AddSurface(mesh, segments * 2, tubeSegments, [](float u, float v) {
        float a = u * 2.0f * math::PI;
        float b = v * 2.0f * math::PI;
        Vector3 around(std::cos(a), 0.0f, std::sin(a));
        Vector3 n = around * std::cos(b) + math::UP * std::sin(b);
        return MeshVertex{around * CENTRE + n * TUBE, n};
    });
    return mesh;
}

}  // namespace

const Mesh& Mesh::Builtin(PrimitiveMesh kind) {
    // Built on the first call and kept until the program ends. The kind is the index, so this
    // order must match PrimitiveMesh's values, here and in Coarse.
    static const std::array<Mesh, PRIMITIVE_MESHES> meshes = {
        MakeCube(), MakeCylinder(ROUND_SEGMENTS), MakeSphere(ROUND_SEGMENTS), MakePlane(),
        MakeRing(ROUND_SEGMENTS, 12)};
    return meshes[static_cast<std::size_t>(kind)];
}

const Mesh& Mesh::Coarse(PrimitiveMesh kind) {
    static const std::array<Mesh, PRIMITIVE_MESHES> meshes = {
        MakeCube(), MakeCylinder(COARSE_SEGMENTS), MakeSphere(COARSE_SEGMENTS), MakePlane(),
        MakeRing(COARSE_SEGMENTS, 8)};
    return meshes[static_cast<std::size_t>(kind)];
}

}  // namespace engine
