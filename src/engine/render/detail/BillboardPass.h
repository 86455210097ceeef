#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/ColorVertex.h"
#include "engine/render/detail/ShaderProgram.h"
#include "engine/render/detail/StreamBuffer.h"

namespace engine {

class Camera;
class LineRenderer;
class ParticleSystem;

// Draws line renderers and particles as camera-facing geometry rebuilt every frame, blended
// over the scene, testing depth without writing it.
class BillboardPass {
  public:
    explicit BillboardPass(bool gles);
    bool ready() const { return program_ != nullptr; }
    const std::string& error() const { return error_; }

    // Builds this frame's geometry (which brings the particles up to date), then draws it.
    void Gather(const Camera& camera, const std::vector<LineRenderer*>& lines,
                const std::vector<ParticleSystem*>& particles);
    const std::vector<ColorVertex>& vertices() const { return vertices_; }
    void Draw(const Camera& camera);

  private:
    std::string error_;
    std::unique_ptr<ShaderProgram> program_;
    GLint viewProjection_ = -1;
    StreamBuffer buffer_;
    std::vector<ColorVertex> vertices_;
};

}  // namespace engine
