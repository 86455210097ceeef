#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList2D.h"
#include "engine/render/detail/ShaderProgram.h"
#include "engine/render/detail/StreamBuffer.h"

namespace engine {

// Draws a 2D list over the frame in pixels: shapes from signed distances in the fragment
// shader, bitmaps as textures tinted by the corner colours. All items go up in one buffer and
// are drawn in list order, one draw per run of items of the same shape and texture; items
// that change no pixel (transparent at every corner, or off the frame) are left out.
// Bitmaps are uploaded once and again only when their version changes; textures of bitmaps no
// one holds any more are freed.
class OverlayPass {
  public:
    explicit OverlayPass(bool gles);
    ~OverlayPass();
    OverlayPass(const OverlayPass&) = delete;
    OverlayPass& operator=(const OverlayPass&) = delete;
    bool ready() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    void Draw(const DrawList2D& list, int width, int height);
    // Whether an item can change a pixel of a width x height frame: not when it is transparent
    // at every corner or lies wholly off the frame (a page faded out or slid away).
    static bool Shows(const DrawItem2D& item, int width, int height);

  private:
    static constexpr std::size_t SHAPES = static_cast<std::size_t>(Shape2D::Bitmap) + 1;
    static constexpr float EDGE_MARGIN = 1.0f;  // pixels every shape's quad grows by

    struct Vertex {
        Vector2 position;
        Color color;
        Vector2 local;
        Vector3 shape;  // half width, half height, radius or thickness
        Vector2 uv;
    };
    struct Texture {
        std::weak_ptr<const Bitmap> bitmap;
        GLuint id = 0;
        std::uint64_t version = 0;
    };
    struct Program {
        std::unique_ptr<ShaderProgram> program;
        GLint screenSize = -1;
    };
    // Consecutive items drawn with one program and one texture (0 for the shapes, which take
    // none).
    struct Run {
        Shape2D shape;
        GLuint texture;
        GLint first;
        GLsizei count;
    };

    void AppendItem(const DrawItem2D& item);
    GLuint TextureFor(const DrawItem2D& item);
    void FreeUnusedTextures();

    std::string error_;
    std::array<Program, SHAPES> programs_;
    StreamBuffer buffer_;
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
    GLuint white_ = 0;
    std::unordered_map<const Bitmap*, Texture> textures_;
};

}  // namespace engine
