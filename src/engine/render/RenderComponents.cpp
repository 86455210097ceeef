/*
 * Binds the scene's drawable, camera and light types to names in the one shared ComponentRegistry,
 * so that their members can be reached by string. Field takes a data member, Property a getter
 * with a setter, and Method a member function. The strings stand apart from the C++ names, so
 * renaming a member here leaves the registered name as it was.
 */
#include "engine/render/RenderComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

void RegisterRenderComponents() {
    auto& registry = ComponentRegistry::Instance();
    // Mesh and material go through their setters, where castShadow is bound as a plain member. The
    // name "material" reads materialValues and writes through SetMaterialValues.
    registry.Register<MeshRenderer>("MeshRenderer")
        .Property("mesh", &MeshRenderer::mesh, &MeshRenderer::SetMesh)
        .Property("material", &MeshRenderer::materialValues, &MeshRenderer::SetMaterialValues)
        .Field("castShadow", &MeshRenderer::castShadow);
    // Here "width" is a property beside the two plain width fields: writing it runs SetWidth
    // instead of storing into one member.
    registry.Register<LineRenderer>("LineRenderer")
        .Field("positions", &LineRenderer::positions)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Property("width", &LineRenderer::width, &LineRenderer::SetWidth)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace);
    registry.Register<ParticleSystem>("ParticleSystem")
        .Field("emission", &ParticleSystem::emission)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("rate", &ParticleSystem::rate)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("spread", &ParticleSystem::spread)
        .Field("radius", &ParticleSystem::radius)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear)
        .Method("Emit", &ParticleSystem::Emit);
    registry.Register<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("minHorizontalFieldOfView", &Camera::minHorizontalFieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("mainCamera", &Camera::mainCamera);
    // Renderer::SameAsLastDrawn reads these same values, colour and intensity as their product. A
    // new field that changes the picture has to be added there too, or changing it alone would not
    // redraw a still frame while drawing only changes is on.
    registry.Register<Light>("Light")
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("ambientColor", &Light::ambientColor)
        .Field("groundColor", &Light::groundColor)
        .Field("depthShade", &Light::depthShade)
        .Field("depthStart", &Light::depthStart)
        .Field("depthEnd", &Light::depthEnd);
}

}  // namespace engine
