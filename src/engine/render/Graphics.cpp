#include "engine/render/Graphics.h"

#include <thread>

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlPainter.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

// Multisampling doubles a software renderer's work. With fewer cores than this, a steady frame rate matters more.
constexpr unsigned CORES_FOR_SOFTWARE_MULTISAMPLING = 6;

template <class Use>
void ForEachCameraList(Use use) {
    for (const Ref<Camera>& camera : Camera::All()) {
        DrawList list(*camera);
        RenderScene::Instance().Collect(list);
        use(list);
    }
}

}  // namespace

Graphics::Graphics() {
    Application::Current().On(FramePhase::Drawing).Add(this, &Graphics::SaveDueScreenshots);
}

Graphics::~Graphics() = default;

void Graphics::DrawToWindow(Rect area) {
    const bool isSlow =
        Painter().isSoftware() && std::thread::hardware_concurrency() < CORES_FOR_SOFTWARE_MULTISAMPLING;
    Paint(static_cast<int>(area.width), static_cast<int>(area.height),
          isSlow ? 0 : RenderSettings::Instance().antiAliasing);
    Painter().CopyToWindow(static_cast<int>(area.x), static_cast<int>(area.y));
}

Image Graphics::Capture(int scale) {
    Paint(Screen::Width() * scale, Screen::Height() * scale, RenderSettings::Instance().antiAliasing);
    return Painter().ReadPixels();
}

void Graphics::SaveScreenshot(const std::string& path, int scale) {
    _dueScreenshots.push_back({path, scale});
}

FrameStats Graphics::Measure() {
    FrameStats stats;
    ForEachCameraList([&](const DrawList& list) {
        for (const DrawCall& call : list.calls()) {
            ++stats.drawCalls;
            stats.triangles += call.indexCount / 3 * call.instanceCount();
        }
    });
    return stats;
}

GlPainter& Graphics::Painter() {
    if (_painter) return *_painter;
    if (!GlPainter::HasContext()) _ownContext = std::make_unique<OffscreenContext>();
    _painter = std::make_unique<GlPainter>();
    return *_painter;
}

void Graphics::Paint(int width, int height, int samples) {
    GlPainter& painter = Painter();
    painter.BeginFrame(width, height, samples);
    if (std::exchange(_wantsWarmUp, false)) painter.WarmUp();
    ForEachCameraList([&](const DrawList& list) { painter.Draw(list); });
}

void Graphics::SaveDueScreenshots() {
    for (const auto& [path, scale] : std::exchange(_dueScreenshots, {})) Capture(scale).SavePng(path);
}

}  // namespace engine
