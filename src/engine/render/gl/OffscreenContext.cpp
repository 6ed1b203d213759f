/*
 * Makes an EGL context current on the surfaceless platform, with no surface to draw to, so drawing
 * has to go into framebuffer objects.
 */
#include "engine/render/gl/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

namespace engine {

OffscreenContext::OffscreenContext()
    : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
    constexpr EGLint ATTRIBUTES[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(_display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
        _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, ATTRIBUTES);
    }
    // A failure to initialise or to bind the API leaves _context null, so every failed step ends
    // in the one exception.
    if (!_context || !eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context)) {
        throw std::runtime_error("OpenGL ES 3 is not available for drawing off screen.");
    }
}

// The display is the whole process's, and stays initialised for the next context.
OffscreenContext::~OffscreenContext() {
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
}

}  // namespace engine
