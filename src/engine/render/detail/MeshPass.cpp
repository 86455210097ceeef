#include "engine/render/detail/MeshPass.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/detail/Shaders.h"

namespace engine {

MeshPass::MeshPass(bool gles)
    : program_(ShaderProgram::Build(shaders::MESH_VERTEX, shaders::MESH_FRAGMENT, gles, error_)) {
    for (std::size_t i = 0; i < meshes_.size(); ++i)
        meshes_[i] = std::make_unique<GpuMesh>(Mesh::Builtin(static_cast<PrimitiveMesh>(i)));
    if (!program_)
        return;
    const ShaderProgram& p = *program_;
    uniforms_ = {p.Uniform("u_model"),          p.Uniform("u_normalMatrix"),
                 p.Uniform("u_viewProjection"), p.Uniform("u_color"),
                 p.Uniform("u_toLight"),        p.Uniform("u_lightColor"),
                 p.Uniform("u_skyColor"),       p.Uniform("u_groundColor")};
}

void MeshPass::Draw(const Camera& camera, const Light* light,
                    const std::vector<MeshRenderer*>& renderers) {
    program_->Use();
    glUniformMatrix4fv(uniforms_.viewProjection, 1, GL_FALSE,
                       glm::value_ptr(camera.viewProjectionMatrix()));
    SetLight(light);

    // The view mirrors z (see Camera), so outward faces wind clockwise on screen.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    transparent_.clear();
    const Vector3 eye = camera.transform().position();
    const Vector3 forward = camera.transform().forward();
    for (const MeshRenderer* r : renderers) {
        if (r->sharedMaterial()->transparent)
            transparent_.push_back({glm::dot(r->transform().position() - eye, forward), r});
        else
            DrawOne(*r);
    }

    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [](const Sorted& a, const Sorted& b) { return a.depth > b.depth; });
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Sorted& s : transparent_)
        DrawOne(*s.renderer);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
}

void MeshPass::SetLight(const Light* light) const {
    // Without a light object, white light comes from above, behind the viewer's left shoulder.
    Vector3 toLight =
        light ? -light->transform().forward() : math::Normalized(Vector3(-0.35f, 0.85f, -0.4f));
    Color c = light ? light->color * light->intensity : Color::White() * Light::DEFAULT_INTENSITY;
    Color sky = light ? light->ambientColor : Light::DEFAULT_AMBIENT;
    Color ground = light ? light->groundColor : Light::DEFAULT_GROUND;
    glUniform3f(uniforms_.toLight, toLight.x, toLight.y, toLight.z);
    glUniform3f(uniforms_.lightColor, c.r, c.g, c.b);
    glUniform3f(uniforms_.sky, sky.r, sky.g, sky.b);
    glUniform3f(uniforms_.ground, ground.r, ground.g, ground.b);
}

void MeshPass::DrawOne(const MeshRenderer& renderer) const {
    const Matrix4 model = renderer.transform().localToWorldMatrix();
    // The cofactor matrix turns normals like the inverse transpose (up to a scale the shader
    // normalises away) and stays defined for a scale of 0 on an axis, as on a flattened ring.
    const glm::mat3 m(model);
    const glm::mat3 normalMatrix(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]),
                                 glm::cross(m[0], m[1]));
    const Color& c = renderer.sharedMaterial()->color;
    glUniformMatrix4fv(uniforms_.model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(uniforms_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4f(uniforms_.color, c.r, c.g, c.b, c.a);
    meshes_[static_cast<std::size_t>(renderer.mesh())]->Draw();
}

}  // namespace engine
