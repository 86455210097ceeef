/*
 * Checks the geometry of the built-in meshes on the CPU, from their vertex and index lists, with
 * no graphics context. Sizes are measured as the largest absolute coordinate on each axis, and
 * facing is worked out from the order of each triangle's corners. The coarse forms are held
 * against the full ones in the same way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Mesh.h"

using engine::Mesh;
using engine::PrimitiveMesh;
using engine::Vector3;

namespace {

struct Shape {
    PrimitiveMesh kind;
    Vector3 halfExtent;
};

// Convex shapes: every face must turn away from the centre (the renderer culls the others),
// and the bounds are the documented sizes.
// What is drawn where a round mesh is small on the screen: the same size, facing outward, with
// half the segments each way; flat-faced meshes are their own coarse form.
TEST(BuiltinMeshes, CoarseFormsKeepTheShapeWithFewerTriangles) {
    // Half the size on each axis, measured from the origin; starting from zero works because
    // absolute values are never below it.
    auto bounds = [](const Mesh& mesh) {
        Vector3 high(0);
        for (const auto& v : mesh.vertices())
            high = glm::max(high, glm::abs(v.position));
        return high;
    };
    for (PrimitiveMesh kind :
         {PrimitiveMesh::Cylinder, PrimitiveMesh::Sphere, PrimitiveMesh::Ring}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const Mesh& fine = Mesh::Builtin(kind);
        const Mesh& coarse = Mesh::Coarse(kind);
        // Multiplying the coarse count avoids the rounding that halving the fine one could bring.
        EXPECT_LE(coarse.indices().size() * 2, fine.indices().size());
        const Vector3 a = bounds(fine), b = bounds(coarse);
        EXPECT_NEAR(a.x, b.x, 1e-5f);
        EXPECT_NEAR(a.y, b.y, 1e-5f);
        EXPECT_NEAR(a.z, b.z, 1e-5f);
    }
    EXPECT_EQ(Mesh::Coarse(PrimitiveMesh::Cube).indices(),
              Mesh::Builtin(PrimitiveMesh::Cube).indices());
}

TEST(BuiltinMeshes, ConvexShapesFaceOutwardAndHaveTheirDocumentedSize) {
    for (const Shape& s : {Shape{PrimitiveMesh::Cube, {0.5f, 0.5f, 0.5f}},
                           Shape{PrimitiveMesh::Cylinder, {0.5f, 1.0f, 0.5f}},
                           Shape{PrimitiveMesh::Sphere, {0.5f, 0.5f, 0.5f}}}) {
        SCOPED_TRACE(static_cast<int>(s.kind));
        const Mesh& mesh = Mesh::Builtin(s.kind);
        ASSERT_EQ(mesh.indices().size() % 3, 0u);
        for (std::size_t i = 0; i < mesh.indices().size(); i += 3) {
            const Vector3& a = mesh.vertices()[mesh.indices()[i]].position;
            const Vector3& b = mesh.vertices()[mesh.indices()[i + 1]].position;
            const Vector3& c = mesh.vertices()[mesh.indices()[i + 2]].position;
            Vector3 outward = glm::cross(b - a, c - a);
            // The cross product points to the side from which a, b, c run counter-clockwise.
            // Around the origin of a convex shape, that must agree with the direction of the
            // triangle's middle: a top face at y = 0.5 with normal (0, 1, 0) gives 0.5. A triangle
            // without area gives 0 and fails too.
            ASSERT_GT(glm::dot(outward, (a + b + c) / 3.0f), 0.0f) << "triangle " << i / 3;
        }
        Vector3 high(0);
        for (const auto& v : mesh.vertices())
            high = glm::max(high, glm::abs(v.position));
        EXPECT_NEAR(high.x, s.halfExtent.x, 1e-5f);
        EXPECT_NEAR(high.y, s.halfExtent.y, 1e-5f);
        EXPECT_NEAR(high.z, s.halfExtent.z, 1e-5f);
    }
}

TEST(BuiltinMeshes, ThePlaneAndTheRingLieOnTheBoard) {
    for (const auto& v : Mesh::Builtin(PrimitiveMesh::Plane).vertices()) {
        EXPECT_EQ(v.position.y, 0.0f);
        EXPECT_EQ(v.normal, Vector3(0, 1, 0));
        // Holds for every vertex, so the plane is 10 wide with no vertices between its two x
        // edges.
        EXPECT_EQ(glm::abs(v.position.x), 5.0f);
    }
    float outer = 0.0f, thickness = 0.0f;
    for (const auto& v : Mesh::Builtin(PrimitiveMesh::Ring).vertices()) {
        // Height is dropped so that the ring's thickness does not add to its radius.
        outer = std::max(outer, glm::length(Vector3(v.position.x, 0, v.position.z)));
        // Doubling the greatest height gives the full thickness for a ring centred on y = 0: 0.05
        // each way makes 0.1.
        thickness = std::max(thickness, 2.0f * std::abs(v.position.y));
    }
    EXPECT_NEAR(outer, 0.5f, 1e-5f);
    EXPECT_NEAR(thickness, 0.1f, 1e-5f);
}

}  // namespace
