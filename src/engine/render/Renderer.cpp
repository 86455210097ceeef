#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/EnabledList.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderContext.h"
#include "engine/render/detail/BillboardPass.h"
#include "engine/render/detail/EdgeFringePass.h"
#include "engine/render/detail/FrameTarget.h"
#include "engine/render/detail/MeshPass.h"
#include "engine/render/detail/OverlayPass.h"
#include "engine/render/detail/ShadowPass.h"

namespace engine {

namespace {

// The enabled components of a type that belong to this scene.
template <class T>
const std::vector<T*>& InScene(const Scene& scene, std::vector<T*>& out) {
    out.clear();
    for (T* item : EnabledList<T>::Items()) {
        if (&item->scene() == &scene)
            out.push_back(item);
    }
    return out;
}

bool SoftwareRasterizer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string renderer = name ? name : "";
    return renderer.find("llvmpipe") != std::string::npos ||
           renderer.find("softpipe") != std::string::npos;
}

}  // namespace

Renderer::Renderer(RenderContext& context)
    : context_(context),
      frame_(std::make_unique<FrameTarget>(context.gles(), SoftwareRasterizer() ? 0 : GPU_SAMPLES)),
      meshes_(std::make_unique<MeshPass>(context.gles())),
      shadows_(std::make_unique<ShadowPass>(context.gles())),
      fringes_(std::make_unique<EdgeFringePass>(context.gles())),
      billboards_(std::make_unique<BillboardPass>(context.gles())),
      overlayPass_(std::make_unique<OverlayPass>(context.gles())) {
    for (const std::string* e : {&meshes_->error(), &shadows_->error(), &fringes_->error(),
                                 &billboards_->error(), &overlayPass_->error()})
        error_ += *e;
    if (!ready())
        Log::Error("renderer: " + error_);
}

Renderer::~Renderer() = default;

void Renderer::SetMultisampling(int samples) {
    frame_->SetSamples(samples);
}

int Renderer::multisampling() const {
    return frame_->samples();
}

void Renderer::Draw(Scene& scene) {
    if (!ready())
        return;
    frame_->Begin(Screen::width, Screen::height);
    Camera* camera = Camera::main();
    if (camera && &camera->scene() != &scene)
        camera = nullptr;
    const Color clear = camera ? camera->backgroundColor : Color::Black();
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClearDepthf(1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    if (camera) {
        Light* light = Light::main();
        if (light && &light->scene() != &scene)
            light = nullptr;
        InScene(scene, meshList_);
        meshes_->DrawOpaque(*camera, light, meshList_);
        shadows_->Draw(*camera, light, meshList_);
        // Multisampling smooths the edges where it is on.
        if (frame_->samples() == 0)
            fringes_->Draw(*camera, light, meshList_, frame_->width(), frame_->height());
        meshes_->DrawTransparent();
        billboards_->Draw(*camera, InScene(scene, lineList_), InScene(scene, particleList_));
    }

    overlay_.Clear();
    for (IOverlaySource* source : scene.GetSystems<IOverlaySource>())
        source->FillOverlay(overlay_);
    overlayPass_->Draw(overlay_, frame_->width(), frame_->height());

    frame_->Resolve();
    context_.Present(*frame_);
}

void Renderer::Finish() const {
    glFinish();
}

Bitmap Renderer::ReadFrame() const {
    return frame_->ReadPixels();
}

}  // namespace engine
