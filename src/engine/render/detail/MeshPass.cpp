/*
 * Draws a frame's meshes in two steps that share state. DrawOpaque stores the camera and light,
 * draws the opaque renderers at once and queues the transparent ones with their depth.
 * DrawTransparent sorts and blends that queue, so it must follow DrawOpaque while the camera,
 * light and renderers are still alive. Both go through DrawOne, which picks a program and a mesh
 * and skips binding what the previous draw left bound. The constructor needs a current GL context,
 * and ready() must hold before drawing, because a failed build leaves programs null.
 */
#include "engine/render/detail/MeshPass.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/detail/Shaders.h"

namespace engine {

namespace {

// Every triangle's corners share one normal: lighting per vertex then gives each pixel the
// colour lighting per pixel would.
// The emblem shader numbers the emblems in the order of Emblem.
static_assert(static_cast<int>(Emblem::Stars) == 1 && static_cast<int>(Emblem::Flag) == 2 &&
              static_cast<int>(Emblem::Spiral) == 3 && static_cast<int>(Emblem::Frame) == 4 &&
              static_cast<int>(Emblem::Rim) == 5);

// A round mesh whose outline is smaller than this radius on the screen is drawn coarse.
constexpr float COARSE_BELOW_PIXELS = 32.0f;

// Walks the indices three at a time, so their count must be a multiple of 3. The comparison is
// exact: normals that differ by rounding make the mesh count as curved, which costs speed but not
// quality.
bool FlatFaces(const Mesh& mesh) {
    const auto& v = mesh.vertices();
    const auto& i = mesh.indices();
    for (std::size_t k = 0; k < i.size(); k += 3) {
        if (v[i[k]].normal != v[i[k + 1]].normal || v[i[k]].normal != v[i[k + 2]].normal)
            return false;
    }
    return true;
}

}  // namespace

MeshPass::MeshPass(bool gles) {
    const std::string lighting = shaders::LIGHTING;
    const std::string dimming = shaders::DEPTH_DIMMING;
    // The lighting code goes into the fragment stage here and into the vertex stage for flat_:
    // that is the whole difference between lighting per pixel and per vertex.
    smooth_.program =
        ShaderProgram::Build(shaders::SMOOTH_MESH_VERTEX,
                             lighting + dimming + shaders::SMOOTH_MESH_FRAGMENT, gles, error_);
    // Building stops at the first failure, so error_ keeps the message of the stage that broke.
    if (error_.empty()) {
        flat_.program = ShaderProgram::Build(lighting + shaders::FLAT_MESH_VERTEX,
                                             dimming + shaders::FLAT_MESH_FRAGMENT, gles, error_);
    }
    // Starts at 1 because slot 0 stands for no emblem; its program stays null and the uniform
    // lookup below skips it.
    for (std::size_t e = 1; e < EMBLEMS && error_.empty(); ++e) {
        emblems_[e].program =
            ShaderProgram::Build(shaders::EMBLEM_MESH_VERTEX,
                                 "#define EMBLEM " + std::to_string(e) + "\n" + lighting + dimming +
                                     shaders::SHAPE_DISTANCES + shaders::EMBLEM_MESH_FRAGMENT,
                                 gles, error_);
    }
    std::vector<Lighting*> programs = {&smooth_, &flat_};
    for (Lighting& l : emblems_)
        programs.push_back(&l);
    for (Lighting* l : programs) {
        if (!l->program)
            continue;
        const ShaderProgram& p = *l->program;
        // A name that a program does not use gives location -1, which glUniform calls ignore, so
        // one set of lookups serves the three kinds of program.
        l->model = p.Uniform("u_model");
        l->normalMatrix = p.Uniform("u_normalMatrix");
        l->viewProjection = p.Uniform("u_viewProjection");
        l->color = p.Uniform("u_color");
        l->toLight = p.Uniform("u_toLight");
        l->lightColor = p.Uniform("u_lightColor");
        l->sky = p.Uniform("u_skyColor");
        l->ground = p.Uniform("u_groundColor");
        l->depthShade = p.Uniform("u_depthShade");
        l->emblemCount = p.Uniform("u_emblemCount");
        l->emblemColor = p.Uniform("u_emblemColor");
    }
    for (std::size_t i = 0; i < meshes_.size(); ++i) {
        const Mesh& mesh = Mesh::Builtin(static_cast<PrimitiveMesh>(i));
        meshes_[i] = std::make_unique<GpuMesh>(mesh);
        coarse_[i] = std::make_unique<GpuMesh>(Mesh::Coarse(static_cast<PrimitiveMesh>(i)));
        // Judged on the full mesh alone; the coarse form is drawn with the same program.
        flatFaces_[i] = FlatFaces(mesh);
    }
}

void MeshPass::DrawOpaque(const Camera& camera, const Light* light,
                          const std::vector<MeshRenderer*>& renderers) {
    camera_ = &camera;
    light_ = light;
    used_ = nullptr;
    bound_ = nullptr;
    // Uniform values stay in a program between frames, so each program must be marked stale here
    // or it would draw with the last frame's camera and light.
    smooth_.prepared = flat_.prepared = false;
    for (Lighting& l : emblems_)
        l.prepared = false;

    // The view mirrors z (see Camera), so outward faces wind clockwise on screen.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // The queue is emptied here and not after DrawTransparent, so it holds renderer pointers until
    // the next frame starts.
    transparent_.clear();
    const Vector3 eye = camera.transform().position();
    const Vector3 forward = camera.transform().forward();
    for (const MeshRenderer* r : renderers) {
        // The depth is measured along the view direction from the renderer's origin, not as a
        // straight-line distance, and is negative behind the eye.
        if (r->sharedMaterial()->transparent)
            transparent_.push_back({glm::dot(r->transform().position() - eye, forward), r});
        else
            DrawOne(*r);
    }
    glDisable(GL_CULL_FACE);
}

void MeshPass::DrawTransparent() {
    if (transparent_.empty())
        return;
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    // Another pass may have drawn since: the program and mesh are bound again.
    used_ = nullptr;
    bound_ = nullptr;
    // Stable, so renderers at equal depth keep their list order and do not swap places from frame
    // to frame.
    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [](const Sorted& a, const Sorted& b) { return a.depth > b.depth; });
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque frame stays opaque: 0.5 over 1 gives 0.5 + 0.5 *
    // 1 = 1, where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are tested against the opaque depth but write none, so they do not cut
    // holes in each other. The depth test is not switched on here: it must still be on from
    // DrawOpaque.
    glDepthMask(GL_FALSE);
    for (const Sorted& s : transparent_)
        DrawOne(*s.renderer);
    // Clearing the depth buffer obeys this mask too, so it must not stay off.
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
}

Vector3 MeshPass::DepthDimming(const Camera& camera, const Light* light) {
    // Where the view meets the ground ahead; looking level or up, as far as the camera sees.
    const Transform& eye = camera.transform();
    const float down = -eye.forward().y;
    // An eye 10 above the ground with down = 0.5 meets it 20 ahead, so a depthStart of 0.5 puts
    // the start at 10. The 0.05 limit keeps a nearly level view from dividing by almost nothing.
    const float focus =
        down > 0.05f ? std::max(eye.position().y, 0.0f) / down : camera.farClipPlane;
    const float start = light ? light->depthStart : Light::DEFAULT_DEPTH_START;
    const float end = light ? light->depthEnd : Light::DEFAULT_DEPTH_END;
    const float shade = light ? light->depthShade : Light::DEFAULT_DEPTH_SHADE;
    return {start * focus, end * focus, shade};
}

bool MeshPass::DrawnCoarse(const MeshRenderer& renderer, const Matrix4& model,
                           const Camera& camera) {
    if (renderer.mesh() == PrimitiveMesh::Cube || renderer.mesh() == PrimitiveMesh::Plane)
        return false;
    // The radius of a sphere round the mesh (a cylinder stands two high) over its distance.
    const float height = renderer.mesh() == PrimitiveMesh::Cylinder ? 2.0f : 1.0f;
    // The columns of the model matrix are the scaled axes, so their lengths give the scale
    // whatever the rotation.
    const float radius =
        0.5f * std::max({glm::length(Vector3(model[0])), height * glm::length(Vector3(model[1])),
                         glm::length(Vector3(model[2]))});
    const Transform& eye = camera.transform();
    const float depth = glm::dot(Vector3(model[3]) - eye.position(), eye.forward());
    const float pixelsPerUnit = static_cast<float>(Screen::height) /
                                (2.0f * std::tan(0.5f * camera.fieldOfView * math::DEG_TO_RAD));
    // Multiplied out to avoid dividing by depth. With a 1080 pixel high screen and a 90 degree
    // view, pixelsPerUnit is 540, so a sphere of radius 0.5 turns coarse beyond a depth of 270 /
    // 32, about 8.4. A mesh around or behind the eye fails the first test and keeps its full form.
    return depth > radius && radius * pixelsPerUnit < COARSE_BELOW_PIXELS * depth;
}

const GpuMesh* MeshPass::MeshFor(const MeshRenderer& renderer, const Matrix4& model) const {
    const auto kind = static_cast<std::size_t>(renderer.mesh());
    return (DrawnCoarse(renderer, model, *camera_) ? coarse_ : meshes_)[kind].get();
}

// Sets the uniforms that hold for the whole frame. They go to the current program, so DrawOne
// calls Use first.
void MeshPass::Prepare(Lighting& l) const {
    glUniformMatrix4fv(l.viewProjection, 1, GL_FALSE,
                       glm::value_ptr(camera_->viewProjectionMatrix()));
    // Without a light object, white light comes from above.
    const Light* light = light_;
    const Vector3 toLight = Light::ToLight(light);
    Color c = light ? light->color * light->intensity : Color::White() * Light::DEFAULT_INTENSITY;
    Color sky = light ? light->ambientColor : Light::DEFAULT_AMBIENT;
    Color ground = light ? light->groundColor : Light::DEFAULT_GROUND;
    glUniform3f(l.toLight, toLight.x, toLight.y, toLight.z);
    glUniform3f(l.lightColor, c.r, c.g, c.b);
    glUniform3f(l.sky, sky.r, sky.g, sky.b);
    glUniform3f(l.ground, ground.r, ground.g, ground.b);
    const Vector3 dimming = DepthDimming(*camera_, light);
    glUniform3f(l.depthShade, dimming.x, dimming.y, dimming.z);
    l.prepared = true;
}

void MeshPass::DrawOne(const MeshRenderer& renderer) {
    const auto kind = static_cast<std::size_t>(renderer.mesh());
    const Material& material = *renderer.sharedMaterial();
    const auto emblem = static_cast<std::size_t>(material.emblem);
    // An emblem takes precedence over flat faces, so a cube with an emblem is lit per pixel.
    Lighting& l = emblem > 0 && emblem < EMBLEMS ? emblems_[emblem]
                  : flatFaces_[kind]             ? flat_
                                                 : smooth_;
    if (&l != used_) {
        l.program->Use();
        used_ = &l;
        if (!l.prepared)
            Prepare(l);
    }
    const Matrix4 model = renderer.transform().localToWorldMatrix();
    // The cofactor matrix turns normals like the inverse transpose (up to a scale the shader
    // normalises away) and stays defined for a scale of 0 on an axis, as on a flattened ring.
    const glm::mat3 m(model);
    // A scale of (2, 1, 1) gives the diagonal (1, 2, 2), twice the inverse transpose (0.5, 1, 1).
    // A scale of (1, 0, 1) gives (0, 1, 0), so normals still point along the flattened axis.
    const glm::mat3 normalMatrix(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]),
                                 glm::cross(m[0], m[1]));
    const Color& c = material.color;
    glUniformMatrix4fv(l.model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(l.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4f(l.color, c.r, c.g, c.b, c.a);
    if (emblem > 0) {
        const Color& e = material.emblemColor;
        glUniform1i(l.emblemCount, material.emblemCount);
        glUniform4f(l.emblemColor, e.r, e.g, e.b, e.a);
    }
    const GpuMesh* mesh = MeshFor(renderer, model);
    if (mesh != bound_) {
        mesh->Bind();
        bound_ = mesh;
    }
    mesh->Draw();
}

}  // namespace engine
