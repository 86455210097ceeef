/*
 * Turns a scene into one frame: it collects the scene's enabled drawables, fills the overlay list,
 * may compare all of this with the last drawn frame, and then runs the passes into an offscreen
 * target that the context presents. Gathering comes before the comparison because the signature is
 * taken from the gathered lists, and the passes then draw from those same lists. Two signatures
 * are swapped between the roles of current and last drawn.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/EnabledList.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderContext.h"
#include "engine/render/detail/BillboardPass.h"
#include "engine/render/detail/EdgeFringePass.h"
#include "engine/render/detail/FrameSignature.h"
#include "engine/render/detail/FrameTarget.h"
#include "engine/render/detail/MeshPass.h"
#include "engine/render/detail/OverlayPass.h"
#include "engine/render/detail/ShadowPass.h"

namespace engine {

namespace {

// The enabled components of a type that belong to this scene.
template <class T>
const std::vector<T*>& InScene(const Scene& scene, std::vector<T*>& out) {
    // Clearing keeps the vector's capacity, so a list of steady size costs no allocation a frame.
    // The reference returned is `out` itself and holds until the next call with the same vector.
    out.clear();
    for (T* item : EnabledList<T>::Items()) {
        if (&item->scene() == &scene)
            out.push_back(item);
    }
    return out;
}

// Needs a current context: without one glGetString gives null, which becomes an empty string here
// and counts as no software rasterizer.
bool SoftwareRasterizer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string renderer = name ? name : "";
    return renderer.find("llvmpipe") != std::string::npos ||
           renderer.find("softpipe") != std::string::npos;
}

}  // namespace

// The context must already be current, since the GL is asked for its renderer name and the passes
// build their shaders here. A pass that fails does not stop the others: their messages are joined
// in error_, and an empty error_ is what ready() means.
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

// Defined here because the header only forward-declares the passes, and unique_ptr needs the
// complete types to delete them.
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
    // A main camera that belongs to another scene counts as none: the frame is then cleared to
    // black and shows the overlay alone.
    Camera* camera = Camera::main();
    if (camera && &camera->scene() != &scene)
        camera = nullptr;
    if (drawFilter_ && !drawFilter_()) {
        if (lastDrawn_)
            lastDrawn_->Clear();  // what was on screen may be gone: the next frame is drawn
        if (camera) {
            for (ParticleSystem* system : InScene(scene, particleList_))
                system->particles();  // a drawn frame reads them, and so moves them on now
        }
        return;
    }
    Light* light = Light::main();
    if (light && &light->scene() != &scene)
        light = nullptr;
    // Must come before the comparison below, which reads meshList_ and the billboard vertices.
    // Without a camera the lists keep their old contents, and nothing below reads them.
    if (camera) {
        InScene(scene, meshList_);
        billboards_->Gather(*camera, InScene(scene, lineList_), InScene(scene, particleList_));
    }
    overlay_.Clear();
    for (IOverlaySource* source : scene.GetSystems<IOverlaySource>())
        source->FillOverlay(overlay_);
    // Returning here leaves the target and the screen untouched, and framesDrawn_ does not count
    // the frame.
    if (drawOnlyChanges_ && SameAsLastDrawn(camera, light))
        return;

    frame_->Begin(Screen::width, Screen::height);
    const Color clear = camera ? camera->backgroundColor : Color::Black();
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClearDepthf(1.0f);
    // glClear obeys the depth mask, so a mask left off by an earlier pass would keep the old
    // depths.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera) {
        meshes_->DrawOpaque(*camera, light, meshList_);
        shadows_->Draw(*camera, light, meshList_);
        // Multisampling smooths the edges where it is on.
        if (frame_->samples() == 0)
            fringes_->Draw(*camera, light, meshList_, frame_->width(), frame_->height());
        meshes_->DrawTransparent();
        billboards_->Draw(*camera);
    }
    overlayPass_->Draw(overlay_, frame_->width(), frame_->height());
    frame_->Resolve();
    context_.Present(*frame_);
    ++framesDrawn_;
}

// Builds a signature of what the picture depends on and compares it with the last drawn one. False
// also records the new signature as drawn, so the caller has to draw the frame after it.
bool Renderer::SameAsLastDrawn(const Camera* camera, const Light* light) {
    // Made on first use, so lastDrawn_ stays null while this is never called, which Draw checks
    // for. The fresh lastDrawn_ holds no values, while the current signature has at least the
    // frame's size in it.
    if (!signature_) {
        signature_ = std::make_unique<FrameSignature>();
        lastDrawn_ = std::make_unique<FrameSignature>();
    }
    FrameSignature& s = *signature_;
    s.Clear();
    s.Add(static_cast<std::uint64_t>(Screen::width));
    s.Add(static_cast<std::uint64_t>(Screen::height));
    s.Add(static_cast<std::uint64_t>(frame_->samples()));
    if (camera) {
        s.Add(camera->backgroundColor);
        s.Add(camera->viewProjectionMatrix());
        s.Add(camera->transform().localToWorldMatrix());  // the eye: sorting and billboards
        s.Add(light);
        if (light) {
            s.Add(light->transform().forward());
            s.Add(light->color * light->intensity);
            s.Add(light->ambientColor);
            s.Add(light->groundColor);
            s.Add(Vector3(light->depthShade, light->depthStart, light->depthEnd));
        }
        for (const MeshRenderer* r : meshList_) {
            s.Add(static_cast<std::uint64_t>(r->mesh()));
            s.Add(static_cast<std::uint64_t>(r->sharedMaterial()->transparent));
            s.Add(r->sharedMaterial()->color);
            s.Add(static_cast<std::uint64_t>(r->sharedMaterial()->emblem));
            s.Add(static_cast<std::uint64_t>(r->sharedMaterial()->emblemCount));
            s.Add(r->sharedMaterial()->emblemColor);
            s.Add(static_cast<std::uint64_t>(r->castShadow));
            s.Add(r->transform().localToWorldMatrix());
        }
        for (const ColorVertex& v : billboards_->vertices())
            s.Add(v.position), s.Add(v.color), s.Add(v.uv);
    }
    for (const DrawItem2D& item : overlay_.items()) {
        // Items that do not show are left out, so one that moves about off screen causes no
        // redraw.
        if (!OverlayPass::Shows(item, Screen::width, Screen::height))
            continue;
        for (int i = 0; i < 4; ++i)
            s.Add(item.corners[i]), s.Add(item.colors[i]);
        s.Add(static_cast<std::uint64_t>(item.shape));
        s.Add(item.cornerRadius);
        s.Add(item.thickness);
        s.Add(item.bitmap.get());
        // The version goes in beside the address, so a bitmap whose version changed in place
        // counts as a change.
        s.Add(item.bitmap ? item.bitmap->version : 0);
    }
    // With steps of 0.25 s, an unchanged screen is left out at 0.25, 0.5 and 0.75, and drawn again
    // when the sum reaches 1.0.
    stillFor_ += Time::unscaledDeltaTime;
    if (s == *lastDrawn_ && stillFor_ < STILL_REDRAW_SECONDS)
        return true;
    // The new signature becomes the last drawn one, and the old object is cleared and refilled at
    // the next call.
    std::swap(signature_, lastDrawn_);
    stillFor_ = 0.0f;
    return false;
}

void Renderer::Finish() const {
    glFinish();
}

Bitmap Renderer::ReadFrame() const {
    return frame_->ReadPixels();
}

}  // namespace engine
