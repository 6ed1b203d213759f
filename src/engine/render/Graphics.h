#pragma once

#include <memory>

#include "engine/assets/Image.h"
#include "engine/base/Ref.h"
#include "engine/base/Services.h"

namespace engine {

class GlPainter;
class OffscreenContext;

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

// Turns the scene into pictures, when asked to. The game runs the same whether or not anyone asks, and needs no
// OpenGL until someone does. A window's context must be current while it is used, and outlive the application.
class Graphics : public Tracked {
public:
    Graphics();
    ~Graphics() override;

    static Graphics& Instance() { return Service<Graphics>(); }

    // Draws every camera into that part of the current context's window, in pixels from its bottom left corner, and
    // blacks out the rest. The window needs no depth buffer and must not be multisampled itself.
    void DrawToWindow(Rect area);

    // A driver may still be at work on a frame after it has been handed over.
    void WaitUntilDrawn();

    // The scene as it is now, at `scale` times the screen's size. When no context is current it makes one of its own,
    // which needs no display, and throws when it cannot.
    Image Capture(int scale = 1);

    // What drawing the scene as it is now would take. It needs no context.
    static FrameStats Measure();

    // Readies the shaders and textures of every material loaded so far before the window's next frame, so that none
    // of them holds up the game when it is first seen.
    void WarmUpShaders() { _wantsWarmUp = true; }

private:
    GlPainter& Painter();
    void Paint(int width, int height, int samples);

    std::unique_ptr<OffscreenContext> _ownContext;
    std::unique_ptr<GlPainter> _painter;
    bool _wantsWarmUp = false;
    int _slowFrames = 0;
};

}  // namespace engine
