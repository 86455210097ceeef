/*
 * Owns a vertex array and its buffer, and draws triangles from whatever was uploaded last. The
 * constructor records the attribute layout once, so a frame needs only Upload and then a draw. A
 * GL context must be current throughout, destruction included.
 */
#include "engine/render/detail/StreamBuffer.h"

#include <algorithm>

namespace engine {

StreamBuffer::StreamBuffer(std::size_t stride, std::initializer_list<Attribute> attributes) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    for (const Attribute& a : attributes) {
        glEnableVertexAttribArray(a.location);
        glVertexAttribPointer(a.location, a.components, GL_FLOAT, GL_FALSE,
                              static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(a.offset));
    }
    glBindVertexArray(0);
}

StreamBuffer::~StreamBuffer() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void StreamBuffer::Upload(const void* data, std::size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Capacity never shrinks, and doubling leaves room to grow: 1000 bytes reserve 2000, and a
    // later 900 keeps that.
    capacity_ = std::max(capacity_, bytes * 2);
    // Fresh storage every frame: writing into the last frame's, which the GL may still be
    // drawing from, would wait for it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

void StreamBuffer::Draw(GLint firstVertex, GLsizei vertexCount) const {
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
}

void StreamBuffer::DrawOverSurfaces(GLsizei vertexCount, float depthOffset) const {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -depthOffset);
    Draw(0, vertexCount);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Depth writes must come back on, or later opaque draws and depth clears would have no effect.
    // Blending, the depth test and disabled culling stay as set here.
    glDepthMask(GL_TRUE);
}

}  // namespace engine
