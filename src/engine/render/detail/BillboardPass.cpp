/*
 * Draws lines and particles in two steps: Gather rebuilds the vertices on the CPU, and Draw
 * uploads and blends them. Renderer reads the vertices between the two to tell whether the frame
 * changed, so Gather has to run first in each frame.
 */
#include "engine/render/detail/BillboardPass.h"

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/detail/Shaders.h"

namespace engine {

BillboardPass::BillboardPass(bool gles)
    : program_(ShaderProgram::Build(shaders::UNLIT_VERTEX, shaders::UNLIT_FRAGMENT, gles, error_)),
      buffer_(sizeof(ColorVertex), {{0, 3, offsetof(ColorVertex, position)},
                                    {1, 4, offsetof(ColorVertex, color)},
                                    {2, 2, offsetof(ColorVertex, uv)}}) {
    if (program_)
        viewProjection_ = program_->Uniform("u_viewProjection");
}

void BillboardPass::Gather(const Camera& camera, const std::vector<LineRenderer*>& lines,
                           const std::vector<ParticleSystem*>& particles) {
    vertices_.clear();
    // Lines are built from the eye's position, particles from the camera's right and up axes.
    const Transform& eye = camera.transform();
    for (LineRenderer* line : lines)
        line->AppendGeometry(eye.position(), vertices_);
    for (ParticleSystem* system : particles)
        system->AppendGeometry(eye.right(), eye.up(), vertices_);
}

void BillboardPass::Draw(const Camera& camera) {
    if (vertices_.empty())
        return;

    program_->Use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(camera.viewProjectionMatrix()));
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 1 *
    // 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    buffer_.Upload(vertices_.data(), vertices_.size() * sizeof(ColorVertex));
    buffer_.Draw(0, static_cast<GLsizei>(vertices_.size()));
    // The mask is global GL state; left off, later draws would write no depth.
    glDepthMask(GL_TRUE);
}

}  // namespace engine
