#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/detail/GlApi.h"

namespace engine {

// A mesh uploaded once into GL buffers: position at attribute 0, normal at 1.
class GpuMesh {
  public:
    explicit GpuMesh(const Mesh& mesh);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Draw needs the mesh bound; binding once serves every draw of it in a row.
    void Bind() const;
    void Draw() const;

  private:
    GLuint vao_ = 0;
    GLuint buffers_[2] = {0, 0};
    GLsizei count_ = 0;
};

}  // namespace engine
