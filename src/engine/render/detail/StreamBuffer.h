#pragma once

#include <cstddef>
#include <initializer_list>

#include "engine/render/detail/GlApi.h"

namespace engine {

// A vertex buffer refilled every frame, with float attributes at fixed locations.
class StreamBuffer {
  public:
    struct Attribute {
        GLuint location;
        GLint components;
        std::size_t offset;
    };

    StreamBuffer(std::size_t stride, std::initializer_list<Attribute> attributes);
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    void Upload(const void* data, std::size_t bytes);
    void Draw(GLint firstVertex, GLsizei vertexCount) const;
    // Draws the whole upload blended over the surfaces already drawn, pulled towards the eye by
    // `depthOffset` units so it wins the depth test where it lies on them (shadows, edge
    // fringes), writing no depth and leaving the frame's alpha alone.
    void DrawOverSurfaces(GLsizei vertexCount, float depthOffset) const;

  private:
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace engine
