#pragma once

#include "engine/assets/Image.h"
#include "engine/render/gl/GlObject.h"

namespace engine {

// The picture that a frame is drawn into, with its depth.
class GlTarget {
public:
    // Throws when the driver has no picture of that size.
    GlTarget(int width, int height, int samples);

    bool Matches(int width, int height, int samples) const;
    int width() const { return _width; }
    int height() const { return _height; }

    void BindForDrawing() const;

    // Ends the drawing and leaves the picture ready for the two below.
    void Resolve() const;
    void CopyToWindow(int x, int y) const;
    Image ReadPixels() const;

private:
    void Attach(GLuint storage, GLenum attachment, GLenum format, int samples) const;

    int _width, _height, _samples;
    GlFramebuffer _drawn, _resolved;
    GlRenderbuffer _color, _depth, _resolvedColor;
};

}  // namespace engine
