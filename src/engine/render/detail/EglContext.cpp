/*
 * Sets up a GL or GLES context through EGL without any surface. Create goes through display,
 * initialisation, API choice, context and making it current, and stops at the first step that
 * fails with that step's name and EGL code in the error text. The object exists only once its
 * context is current, so the destructor always has one to release.
 */
#include "engine/render/detail/EglContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>

namespace engine {

namespace {

// Reading the EGL error also resets it, so this has to run before any further EGL call on the
// thread.
std::string EglError(const std::string& what) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
    return what + " failed (EGL error " + code + ")";
}

}  // namespace

std::unique_ptr<EglContext> EglContext::Create(Api api, std::string& error) {
    EGLDisplay display =
        eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) {
        error = EglError("opening the surfaceless EGL display");
        return nullptr;
    }
    if (!eglInitialize(display, nullptr, nullptr)) {
        error = EglError("initialising EGL");
        return nullptr;
    }
    const bool gles = api == Api::Gles30;
    // The bound API is per-thread state that decides which kind of context eglCreateContext makes,
    // so it is set first.
    if (!eglBindAPI(gles ? EGL_OPENGL_ES_API : EGL_OPENGL_API)) {
        error = EglError(gles ? "binding OpenGL ES" : "binding OpenGL");
        return nullptr;
    }
    const EGLint glAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                   3,
                                   EGL_CONTEXT_MINOR_VERSION,
                                   3,
                                   EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                   EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                   EGL_NONE};
    const EGLint esAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                   EGL_NONE};
    // No config is named, since the context is never paired with an EGL surface.
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT,
                                          gles ? esAttributes : glAttributes);
    if (context == EGL_NO_CONTEXT) {
        error = EglError("creating a GL context");
        return nullptr;
    }
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        // The error text is taken before the context is destroyed, as that call would replace the
        // error code.
        error = EglError("making the GL context current");
        eglDestroyContext(display, context);
        return nullptr;
    }
    return std::unique_ptr<EglContext>(new EglContext(display, context, api));
}

// The display is never terminated: EGL hands every caller the same display, so terminating it
// would pull it from under any other context of the process (terminating also unloads the
// driver, whose remaining allocations then read as leaks).
EglContext::~EglContext() {
    // Destroying a context that is still current merely marks it for deletion, so it is released
    // first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
}

}  // namespace engine
