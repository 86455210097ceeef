/*
 * Copies a mesh into static GL buffers and records their layout in a vertex array, so that drawing
 * takes one bind and one call. The buffers live as long as the object, which needs the context
 * current when it is made and destroyed.
 */
#include "engine/render/detail/GpuMesh.h"

#include <cstddef>

namespace engine {

GpuMesh::GpuMesh(const Mesh& mesh) : count_(static_cast<GLsizei>(mesh.indices().size())) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(2, buffers_);
    // The vertex array is bound first because it records the index buffer and the attribute
    // pointers set below.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(MeshVertex)),
                 mesh.vertices().data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(std::uint32_t)),
                 mesh.indices().data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    // Unbinding keeps later index buffer bindings from altering this mesh's recorded one.
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(2, buffers_);
    glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::Bind() const {
    glBindVertexArray(vao_);
}

void GpuMesh::Draw() const {
    // The null pointer means offset 0 in the recorded index buffer; the index type matches the
    // 32-bit indices uploaded.
    glDrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine
