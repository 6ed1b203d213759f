/*
 * Saves pictures of the screen on a key press or on request, whole or in tiles. Update picks the
 * free file names and starts routines; `Save` then waits for the end of the frame before it
 * captures. A tiled shot narrows the camera's projection to one tile per frame, with time stopped
 * so that the tiles fit together, and puts both back at the end.
 */
#include "platform/developer/TakeScreenshot.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Log.h"
#include "engine/base/time/Time.h"
#include "engine/device/Device.h"
#include "engine/device/storage/FileSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace dashmere {

using namespace engine;

ENGINE_COMPONENT(TakeScreenshot);

namespace {

constexpr const char* INTERFACE_LAYERS[] = {"2DGUI", "2DOVERLAY", "2DOVERLAYCLIP"};
constexpr int TILE_RESOLUTION_FACTOR = 2;

bool DrawsInterface(const Ref<Camera>& camera) {
    return std::ranges::any_of(INTERFACE_LAYERS,
                               [&](const char* layer) { return camera->cullingMask.Contains(LayerNumber(layer)); });
}

// `view` is the size of the whole picture on the near plane. Row 0 is at the bottom.
Mat4 TileProjection(const Camera& camera, Vec2 view, glm::ivec2 tile, int tilesAcross) {
    const Vec2 size = view / static_cast<float>(tilesAcross);
    // With a view of 4 by 2 and two tiles across, a tile is 2 by 1, and tile (1, 0) starts at (0,
    // -1): the lower right quarter.
    const Vec2 least = Vec2(tile) * size - view / 2.0f;
    return glm::frustumRH_NO(least.x, least.x + size.x, least.y, least.y + size.y, camera.nearClip, camera.farClip);
}

}  // namespace

void TakeScreenshot::Describe(Fields<TakeScreenshot>& fields) {
    fields.Optional("scale", &TakeScreenshot::scale);
    fields.Optional("takeScreenshot", &TakeScreenshot::takeScreenshot);
    fields.Optional("developerCamera", &TakeScreenshot::developerCamera);
}

void TakeScreenshot::OnStart() {
    // Collected once, so F8 leaves alone any camera that is made later.
    std::ranges::copy_if(Camera::All(), std::back_inserter(uiCameras), DrawsInterface);
}

void TakeScreenshot::Update() {
    if (Input::WasPressed(Key::F8)) ToggleInterface();
    if (Input::WasReleased(Key::F9)) {
        // The file is written only at the end of the frame, so a name chosen a moment ago still
        // looks free. Raising the count keeps two shots from sharing it.
        ++screenshotCount;
        Start(Save(FreePaths({""}).front(), scale));
    }
    if (std::exchange(takeScreenshot, false)) {
        ++screenshotCount;
        // A request during a tiled shot is dropped. A second run would take the stopped time scale
        // for the one to restore, and a tile's projection for the whole view.
        if (!_takingScreenshot) Start(TakeTiledScreenshot());
    }
}

void TakeScreenshot::ToggleInterface() {
    uiCamerasEnabled = !uiCamerasEnabled;
    for (const Ref<Camera>& camera : uiCameras) camera->SetEnabled(uiCamerasEnabled);
}

Routine TakeScreenshot::TakeTiledScreenshot() {
    const Ref<Camera> camera = GetComponent<Camera>();
    const Mat4 projection = camera->projectionMatrix();
    // A perspective matrix holds 2 * near / width and 2 * near / height on its diagonal; this
    // solves for width and height. It must be read before the first tile replaces the projection.
    const Vec2 view = 2 * camera->nearClip / Vec2(projection[0][0], projection[1][1]);

    std::vector<glm::ivec2> tiles;
    std::vector<std::string> suffixes;
    for (int i = 0; i < scale * scale; ++i) {
        const glm::ivec2 tile = tiles.emplace_back(i % scale, i / scale);
        suffixes.push_back(fmt::format("_{}_{}", tile.x, tile.y));
    }
    const std::vector<std::string> paths = FreePaths(suffixes);

    _takingScreenshot = true;
    const float timeScaleReset = Time::Scale();
    Time::SetScale(0);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        camera->SetProjectionMatrix(TileProjection(*camera, view, tiles[i], scale));
        // Captures at the end of this frame, so the projection may change only after NextFrame.
        Start(Save(paths[i], TILE_RESOLUTION_FACTOR));
        co_await NextFrame();
    }
    camera->ResetProjectionMatrix();
    Time::SetScale(timeScaleReset);
    _takingScreenshot = false;
}

// `path` is taken by value because the routine outlives the caller's string.
Routine TakeScreenshot::Save(std::string path, int resolutionFactor) const {
    co_await EndOfFrame();
    if (developerCamera) developerCamera->SetEnabled(false);
    const Image picture = Graphics::Instance().Capture(resolutionFactor);
    if (developerCamera) developerCamera->SetEnabled(true);
    picture.SavePng(path);
    Log::Info("Saved {}", path);
}

std::vector<std::string> TakeScreenshot::FreePaths(const std::vector<std::string>& suffixes) {
    // One number serves the whole set: if just one tile's name is taken, the next number is tried
    // for all of them.
    for (;; ++screenshotCount) {
        std::vector<std::string> paths;
        paths.reserve(suffixes.size());
        for (const std::string& suffix : suffixes) {
            paths.push_back(
                fmt::format("{}/screenshot{}{}.png", Device::Instance().dataFolder, screenshotCount, suffix));
        }
        if (std::ranges::none_of(paths, [](const auto& path) { return FileSystem::Instance().IsNameTaken(path); }))
            return paths;
    }
}

}  // namespace dashmere
