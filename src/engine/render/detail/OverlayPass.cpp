#include "engine/render/detail/OverlayPass.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/detail/Shaders.h"

namespace engine {

namespace {

// The overlay shader numbers the shapes in the order of Shape2D.
static_assert(static_cast<int>(Shape2D::Rectangle) == 0 &&
              static_cast<int>(Shape2D::RoundedRectangle) == 1 &&
              static_cast<int>(Shape2D::Circle) == 2 && static_cast<int>(Shape2D::Star) == 3 &&
              static_cast<int>(Shape2D::Padlock) == 4 && static_cast<int>(Shape2D::Arrow) == 5 &&
              static_cast<int>(Shape2D::Ring) == 6 && static_cast<int>(Shape2D::Bitmap) == 7);

GLuint MakeTexture(int width, int height, const std::uint8_t* rgba) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return id;
}

}  // namespace

OverlayPass::OverlayPass(bool gles)
    : program_(
          ShaderProgram::Build(shaders::OVERLAY_VERTEX, shaders::OVERLAY_FRAGMENT, gles, error_)),
      buffer_(sizeof(Vertex), {{0, 2, offsetof(Vertex, position)},
                               {1, 4, offsetof(Vertex, color)},
                               {2, 2, offsetof(Vertex, local)},
                               {3, 4, offsetof(Vertex, shape)},
                               {4, 2, offsetof(Vertex, uv)}}) {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = MakeTexture(1, 1, white);
}

OverlayPass::~OverlayPass() {
    glDeleteTextures(1, &white_);
    for (auto& [key, texture] : textures_)
        glDeleteTextures(1, &texture.id);
}

void OverlayPass::Draw(const DrawList2D& list, int width, int height) {
    FreeUnusedTextures();
    if (list.items().empty())
        return;
    vertices_.clear();
    for (const DrawItem2D& item : list.items())
        AppendItem(item);
    buffer_.Upload(vertices_.data(), vertices_.size() * sizeof(Vertex));

    program_->Use();
    glUniform2f(program_->Uniform("u_screenSize"), static_cast<float>(width),
                static_cast<float>(height));
    glUniform1i(program_->Uniform("u_texture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // One draw call per run of items that use the same texture.
    const auto& items = list.items();
    std::size_t runStart = 0;
    GLuint runTexture = 0;
    for (std::size_t i = 0; i <= items.size(); ++i) {
        GLuint texture = i < items.size() && items[i].shape == Shape2D::Bitmap && items[i].bitmap
                             ? TextureFor(items[i].bitmap)
                             : white_;
        if (i == items.size() || (i > runStart && texture != runTexture)) {
            glBindTexture(GL_TEXTURE_2D, runTexture);
            buffer_.Draw(static_cast<GLint>(runStart * 6),
                         static_cast<GLsizei>((i - runStart) * 6));
            runStart = i;
        }
        runTexture = texture;
    }
    glEnable(GL_DEPTH_TEST);
}

void OverlayPass::AppendItem(const DrawItem2D& item) {
    const Vector2* c = item.corners;
    const float halfWidth = 0.5f * glm::length(c[1] - c[0]);
    const float halfHeight = 0.5f * glm::length(c[3] - c[0]);
    float parameter = 0.0f;
    if (item.shape == Shape2D::RoundedRectangle)
        parameter = item.cornerRadius;
    else if (item.shape == Shape2D::Ring)
        parameter = item.thickness > 0.0f ? item.thickness : 0.2f * std::min(halfWidth, halfHeight);
    const Vector4 shape(halfWidth, halfHeight, parameter, static_cast<float>(item.shape));
    const Vector2 local[4] = {{-halfWidth, -halfHeight},
                              {halfWidth, -halfHeight},
                              {halfWidth, halfHeight},
                              {-halfWidth, halfHeight}};
    // Bitmap rows are stored top first: the upper corners sample row 0.
    const Vector2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    auto vertex = [&](int k) { return Vertex{c[k], item.colors[k], local[k], shape, uv[k]}; };
    vertices_.insert(vertices_.end(),
                     {vertex(0), vertex(1), vertex(2), vertex(0), vertex(2), vertex(3)});
}

GLuint OverlayPass::TextureFor(const std::shared_ptr<const Bitmap>& bitmap) {
    Texture& texture = textures_[bitmap.get()];
    bool stale = texture.bitmap.lock() != bitmap || texture.version != bitmap->version;
    if (texture.id != 0 && !stale)
        return texture.id;
    glDeleteTextures(1, &texture.id);
    const bool complete =
        bitmap->width > 0 && bitmap->height > 0 &&
        bitmap->rgba.size() == static_cast<std::size_t>(bitmap->width) * bitmap->height * 4;
    const std::uint8_t clear[4] = {0, 0, 0, 0};
    texture.id = complete ? MakeTexture(bitmap->width, bitmap->height, bitmap->rgba.data())
                          : MakeTexture(1, 1, clear);
    texture.bitmap = bitmap;
    texture.version = bitmap->version;
    return texture.id;
}

void OverlayPass::FreeUnusedTextures() {
    std::erase_if(textures_, [](auto& entry) {
        if (!entry.second.bitmap.expired())
            return false;
        glDeleteTextures(1, &entry.second.id);
        return true;
    });
}

}  // namespace engine
