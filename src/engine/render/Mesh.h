#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
};

// Triangles on the CPU. Every triangle winds counter-clockwise about its outward normal.
// The built-in shapes, in object units:
//   cube      1 x 1 x 1, centred, one flat normal per face
//   cylinder  diameter 1, height 2 along y, centred
//   sphere    diameter 1
//   plane     10 x 10 on x/z, facing +y
//   ring      a torus lying on x/z, outer diameter 1, tube diameter 0.1
class Mesh {
  public:
    const std::vector<MeshVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }

    std::uint32_t AddVertex(const Vector3& position, const Vector3& normal);
    // Winds a, b, c so that the face turns the way its vertex normals point.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    static const Mesh& Builtin(PrimitiveMesh kind);
    // The same shape with a quarter of the triangles of a round one (half the segments each way),
    // for where it is small on the screen; a flat-faced one as it is.
    static const Mesh& Coarse(PrimitiveMesh kind);

  private:
    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
