#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

#include "engine/data/FieldCodec.h"

namespace engine {

// The built-in meshes a MeshRenderer can draw, by the names designers write.
enum class PrimitiveMesh { Cube, Cylinder, Sphere, Plane, Ring };
inline constexpr std::size_t PRIMITIVE_MESHES = 5;

template <>
struct EnumNames<PrimitiveMesh> {
    static constexpr std::pair<std::string_view, PrimitiveMesh> values[] = {
        {"cube", PrimitiveMesh::Cube},
        {"cylinder", PrimitiveMesh::Cylinder},
        {"sphere", PrimitiveMesh::Sphere},
        {"plane", PrimitiveMesh::Plane},
        {"ring", PrimitiveMesh::Ring}};
};

}  // namespace engine
