/*
 * Draws a frame into renderbuffers of its own, then hands the picture to the window or to memory.
 * Resolve leaves the single-sampled picture bound for reading, and both CopyToWindow and
 * ReadPixels read from that binding. CopyToWindow ends by binding the window's framebuffer, so
 * ReadPixels has to come before it, or after another Resolve.
 */
#include "engine/render/gl/GlTarget.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

GlTarget::GlTarget(int width, int height, int samples) : _width(width), _height(height), _samples(samples) {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    // Only a multisampled target needs the second framebuffer. It has no depth, since Resolve
    // copies colour alone.
    if (samples > 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
        Attach(_resolvedColor, GL_COLOR_ATTACHMENT0, GL_RGB8, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _drawn);
    // The driver's limit caps the storage, while _samples keeps the count asked for: with 8 asked
    // and 4 possible, Matches still answers true for 8.
    Attach(_color, GL_COLOR_ATTACHMENT0, GL_RGB8, std::min(samples, mostSamples));
    Attach(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, std::min(samples, mostSamples));
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("The graphics driver cannot draw {}x{} pixels.", width, height));
    }
}

void GlTarget::Attach(GLuint storage, GLenum attachment, GLenum format, int samples) const {
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _width, _height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
}

bool GlTarget::Matches(int width, int height, int samples) const {
    return width == _width && height == _height && samples == _samples;
}

void GlTarget::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _drawn);
}

// A multisampled picture can be copied only to one of its own format and place, so it is resolved first.
void GlTarget::Resolve() const {
    // The scissor rectangle would clip the blits and the window's clear.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawn);
    if (_samples == 0) return;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved);
}

void GlTarget::CopyToWindow(int x, int y) const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, _width, _height, x, y, x + _width, y + _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image GlTarget::ReadPixels() const {
    Image image(_width, _height);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL gives the bottom row first, so rows swap around the middle: of five, 0 with 4 and 1 with
    // 3, while 2 stays.
    for (int y = 0; y < _height / 2; ++y) {
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + _width, &image.At(0, _height - 1 - y));
    }
    return image;
}

}  // namespace engine
