/*
 * Turns a 2D draw list into one vertex buffer and a list of runs, then draws the runs in order.
 * Draw first frees textures whose bitmaps are gone, then filters items with Shows, finds each
 * one's texture and appends six vertices. The upload comes after the whole list is gathered, and
 * the runs index into it. Textures are cached between frames by bitmap address, backed by a weak
 * pointer and a version. Construction, drawing and destruction make GL calls, so the context must
 * be current for them.
 */
#include "engine/render/detail/OverlayPass.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>

#include "engine/render/detail/Shaders.h"

namespace engine {

namespace {

// The overlay shader numbers the shapes in the order of Shape2D.
static_assert(static_cast<int>(Shape2D::Rectangle) == 0 &&
              static_cast<int>(Shape2D::RoundedRectangle) == 1 &&
              static_cast<int>(Shape2D::Circle) == 2 && static_cast<int>(Shape2D::Star) == 3 &&
              static_cast<int>(Shape2D::Padlock) == 4 && static_cast<int>(Shape2D::Arrow) == 5 &&
              static_cast<int>(Shape2D::Ring) == 6 && static_cast<int>(Shape2D::Bitmap) == 7);

// Leaves the new texture bound, and the caller must delete it. The linear minifying filter
// matters: GL's default expects mipmaps, and with level 0 alone the texture would be incomplete.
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

bool OverlayPass::Shows(const DrawItem2D& item, int width, int height) {
    if (std::all_of(std::begin(item.colors), std::end(item.colors),
                    [](const Color& c) { return c.a <= 0.0f; }))
        return false;
    // Tests the box around the corners, so a rotated item may pass while touching no pixel, which
    // costs a draw but loses nothing. A box that merely touches the frame's border is left out.
    Vector2 low = item.corners[0], high = item.corners[0];
    for (const Vector2& c : item.corners) {
        low = glm::min(low, c);
        high = glm::max(high, c);
    }
    return high.x > 0.0f && high.y > 0.0f && low.x < static_cast<float>(width) &&
           low.y < static_cast<float>(height);
}

OverlayPass::OverlayPass(bool gles)
    : buffer_(sizeof(Vertex), {{0, 2, offsetof(Vertex, position)},
                               {1, 4, offsetof(Vertex, color)},
                               {2, 2, offsetof(Vertex, local)},
                               {3, 3, offsetof(Vertex, shape)},
                               {4, 2, offsetof(Vertex, uv)}}) {
    for (std::size_t shape = 0; shape < SHAPES; ++shape) {
        // The shape is fixed when the shader is compiled, so there is no branch on it per pixel. A
        // failed build does not stop the loop: error_ gathers the messages of the shapes that
        // failed.
        std::string error;
        const std::string fragment = "#define SHAPE " + std::to_string(shape) + "\n" +
                                     shaders::SHAPE_DISTANCES + shaders::OVERLAY_FRAGMENT;
        Program& p = programs_[shape];
        p.program = ShaderProgram::Build(shaders::OVERLAY_VERTEX, fragment, gles, error);
        if (!p.program) {
            error_ += error;
            continue;
        }
        p.screenSize = p.program->Uniform("u_screenSize");
    }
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
    vertices_.clear();
    runs_.clear();
    for (const DrawItem2D& item : list.items()) {
        if (!Shows(item, width, height))
            continue;
        const GLuint texture = TextureFor(item);
        // Only neighbours are merged, since reordering would change what covers what. Circle,
        // circle, star, circle gives three runs with first 0, 12, 18 and counts 12, 6, 6.
        if (runs_.empty() || runs_.back().shape != item.shape || runs_.back().texture != texture)
            runs_.push_back({item.shape, texture, static_cast<GLint>(vertices_.size()), 0});
        AppendItem(item);
        runs_.back().count += 6;
    }
    if (runs_.empty())
        return;
    buffer_.Upload(vertices_.data(), vertices_.size() * sizeof(Vertex));

    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const Program* used = nullptr;
    GLuint bound = 0;  // uploads bind their textures: none is known to be bound yet
    for (const Run& run : runs_) {
        const Program& p = programs_[static_cast<std::size_t>(run.shape)];
        if (&p != used) {
            p.program->Use();
            glUniform2f(p.screenSize, static_cast<float>(width), static_cast<float>(height));
            used = &p;
        }
        // Shape runs carry texture 0 and leave the binding alone, so the same bitmap drawn on both
        // sides of a shape is bound once.
        if (run.texture != 0 && run.texture != bound) {
            glBindTexture(GL_TEXTURE_2D, run.texture);
            bound = run.texture;
        }
        buffer_.Draw(run.first, run.count);
    }
    glEnable(GL_DEPTH_TEST);
}

// Works from the corners' own directions, so rotated items need no special case. Corner 0 to 1 is
// the width and 0 to 3 the height; the quad is taken to be a parallelogram.
void OverlayPass::AppendItem(const DrawItem2D& item) {
    const Vector2* c = item.corners;
    const Vector2 across = c[1] - c[0], up = c[3] - c[0];
    const float halfWidth = 0.5f * glm::length(across);
    const float halfHeight = 0.5f * glm::length(up);
    float parameter = 0.0f;
    // The meaning of the third number depends on the shape. A ring without a thickness gets a
    // fifth of its smaller half side: a 40 x 20 quad gives 0.2 * 10 = 2 pixels.
    if (item.shape == Shape2D::RoundedRectangle)
        parameter = item.cornerRadius;
    else if (item.shape == Shape2D::Ring)
        parameter = item.thickness > 0.0f ? item.thickness : 0.2f * std::min(halfWidth, halfHeight);
    const Vector3 shape(halfWidth, halfHeight, parameter);
    // A shape's smoothed edge reaches half a pixel beyond its outline, so its quad grows by a
    // pixel on every side: without that a shape that fills its quad (a circle) loses the
    // outer half of its edge where the outline falls just inside a pixel centre. A bitmap is
    // drawn as it is.
    const float grow = item.shape == Shape2D::Bitmap || halfWidth <= 0.0f || halfHeight <= 0.0f
                           ? 0.0f
                           : EDGE_MARGIN;
    // Dividing by the full side gives a unit vector; grow is 0 for an empty side, which keeps this
    // from dividing by zero.
    const Vector2 dx = grow > 0.0f ? across / (2.0f * halfWidth) * grow : Vector2(0.0f);
    const Vector2 dy = grow > 0.0f ? up / (2.0f * halfHeight) * grow : Vector2(0.0f);
    const Vector2 position[4] = {c[0] - dx - dy, c[1] + dx - dy, c[2] + dx + dy, c[3] - dx + dy};
    // The local coordinates grow with the quad while the half sizes in shape do not, so the
    // outline stays put: a 100 x 40 item spans -51 to 51 and -21 to 21 around a 50 x 20 half size.
    const float x = halfWidth + grow, y = halfHeight + grow;
    const Vector2 local[4] = {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
    // Bitmap rows are stored top first: the upper corners sample row 0.
    const Vector2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    auto vertex = [&](int k) {
        return Vertex{position[k], item.colors[k], local[k], shape, uv[k]};
    };
    vertices_.insert(vertices_.end(),
                     {vertex(0), vertex(1), vertex(2), vertex(0), vertex(2), vertex(3)});
}

GLuint OverlayPass::TextureFor(const DrawItem2D& item) {
    if (item.shape != Shape2D::Bitmap)
        return 0;
    if (!item.bitmap)
        return white_;  // a tinted box
    const std::shared_ptr<const Bitmap>& bitmap = item.bitmap;
    Texture& texture = textures_[bitmap.get()];
    // The key is a bare address, which a new bitmap may reuse after an old one is freed. Comparing
    // the locked weak pointer catches that, and a fresh entry counts as stale too.
    bool stale = texture.bitmap.lock() != bitmap || texture.version != bitmap->version;
    if (texture.id != 0 && !stale)
        return texture.id;
    glDeleteTextures(1, &texture.id);
    // GL reads width * height * 4 bytes without knowing the vector's size, so a 2 x 3 bitmap must
    // hold exactly 24. One that does not match is drawn as a clear pixel.
    const bool complete =
        bitmap->width > 0 && bitmap->height > 0 &&
        bitmap->rgba.size() == static_cast<std::size_t>(bitmap->width) * bitmap->height * 4;
    const std::uint8_t clear[4] = {0, 0, 0, 0};
    texture.id = complete ? MakeTexture(bitmap->width, bitmap->height, bitmap->rgba.data())
                          : MakeTexture(1, 1, clear);
    // Held weakly, so the cache does not keep a bitmap alive.
    texture.bitmap = bitmap;
    texture.version = bitmap->version;
    return texture.id;
}

void OverlayPass::FreeUnusedTextures() {
    // The texture is deleted inside the test, just before its entry goes, because the entry holds
    // its id.
    std::erase_if(textures_, [](auto& entry) {
        if (!entry.second.bitmap.expired())
            return false;
        glDeleteTextures(1, &entry.second.id);
        return true;
    });
}

}  // namespace engine
