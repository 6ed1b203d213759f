/*
 * Times each window frame and steps down its multisampling, while captures keep the full setting.
 * Both paths go through one painting routine that walks the cameras in turn, fills a fresh draw
 * list for each and hands it to the painter. The painter is made on first need and kept, so the
 * choice of context happens once.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlPainter.h"
#include "engine/render/gl/OffscreenContext.h"

namespace engine {
namespace {

// Multisampling more than doubles a software renderer's work. A steady frame rate matters more than smooth edges, so
// a window gives them up for good once its slow frames outnumber its fast ones by this many.
constexpr int TOO_MANY_SLOW_FRAMES = 30;
constexpr std::chrono::milliseconds SLOW_FRAME{12};

template <class Use>
void ForEachCameraList(Use use) {
    for (const Ref<Camera>& camera : Camera::All()) {
        DrawList list(*camera);
        RenderScene::Instance().Collect(list);
        use(list);
    }
}

}  // namespace

Graphics::Graphics() = default;

// Defaulted here because the header only declares the types that its pointers own. Members die in
// reverse order, so the painter goes while its own context still exists.
Graphics::~Graphics() = default;

void Graphics::DrawToWindow(Rect area) {
    const bool isTooSlow = _slowFrames >= TOO_MANY_SLOW_FRAMES;
    const int samples = isTooSlow ? 0 : RenderSettings::Instance().antiAliasing;
    // The warm-up runs before the clock starts, or its cost would count as a slow frame.
    if (std::exchange(_wantsWarmUp, false)) Painter().WarmUp(samples);

    const auto start = std::chrono::steady_clock::now();
    Paint(static_cast<int>(area.width), static_cast<int>(area.height), samples);
    const bool wasSlow = std::chrono::steady_clock::now() - start > SLOW_FRAME;
    if (!isTooSlow) {
        // A slow frame adds one and a fast one takes one off, down to zero: 20 slow and 5 fast
        // leave 15. At 30 the count freezes, which makes the change permanent, and the next frame
        // warms up again for drawing without samples.
        _slowFrames = std::max(_slowFrames + (wasSlow ? 1 : -1), 0);
        _wantsWarmUp = _slowFrames == TOO_MANY_SLOW_FRAMES;
    }
    Painter().CopyToWindow(static_cast<int>(area.x), static_cast<int>(area.y));
}

void Graphics::WaitUntilDrawn() {
    Painter().Finish();
}

Image Graphics::Capture(int scale) {
    Paint(Screen::Width() * scale, Screen::Height() * scale, RenderSettings::Instance().antiAliasing);
    return Painter().ReadPixels();
}

FrameStats Graphics::Measure() {
    FrameStats stats;
    ForEachCameraList([&](const DrawList& list) {
        for (const DrawCall& call : list.calls()) {
            ++stats.drawCalls;
            // Six indices drawn for ten instances make 20 triangles. What two cameras see counts
            // twice.
            stats.triangles += call.indexCount / 3 * call.instanceCount();
        }
    });
    return stats;
}

GlPainter& Graphics::Painter() {
    if (_painter) return *_painter;
    // This comes before the painter is made, whose constructor already calls OpenGL.
    if (!GlPainter::HasContext()) _ownContext = std::make_unique<OffscreenContext>();
    _painter = std::make_unique<GlPainter>();
    return *_painter;
}

void Graphics::Paint(int width, int height, int samples) {
    GlPainter& painter = Painter();
    painter.BeginFrame(width, height, samples);
    ForEachCameraList([&](const DrawList& list) { painter.Draw(list); });
    painter.EndFrame();
}

}  // namespace engine
