#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList2D.h"
#include "engine/render/detail/ShaderProgram.h"
#include "engine/render/detail/StreamBuffer.h"

namespace engine {

// Draws a 2D list over the frame in pixels: shapes from signed distances in the fragment
// shader, bitmaps as textures tinted by the corner colours. Bitmaps are uploaded once and again
// only when their version changes; textures of bitmaps no one holds any more are freed.
class OverlayPass {
  public:
    explicit OverlayPass(bool gles);
    ~OverlayPass();
    OverlayPass(const OverlayPass&) = delete;
    OverlayPass& operator=(const OverlayPass&) = delete;
    bool ready() const { return program_ != nullptr; }
    const std::string& error() const { return error_; }

    void Draw(const DrawList2D& list, int width, int height);

  private:
    struct Vertex {
        Vector2 position;
        Color color;
        Vector2 local;
        Vector4 shape;  // half width, half height, radius or thickness, kind
        Vector2 uv;
    };
    struct Texture {
        std::weak_ptr<const Bitmap> bitmap;
        GLuint id = 0;
        std::uint64_t version = 0;
    };

    void AppendItem(const DrawItem2D& item);
    GLuint TextureFor(const std::shared_ptr<const Bitmap>& bitmap);
    void FreeUnusedTextures();

    std::string error_;
    std::unique_ptr<ShaderProgram> program_;
    StreamBuffer buffer_;
    std::vector<Vertex> vertices_;
    GLuint white_ = 0;
    std::unordered_map<const Bitmap*, Texture> textures_;
};

}  // namespace engine
