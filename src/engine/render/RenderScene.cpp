/*
 * Keeps the live cameras and renderers and tests one against the other, both to fill draw lists
 * and to tell components when they come into view. Renderers enter and leave as they are enabled
 * and disabled. Drawing collects one camera's list at a time, while a separate pass in the present
 * phase compares each watched renderer with its last known state, so visibility is reported
 * without drawing.
 */
#include "engine/render/RenderScene.h"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

// The space that a camera sees, allowing for the bend that the shaders give the world.
class ViewVolume {
public:
    explicit ViewVolume(const Camera& camera)
        : _camera(camera),
          _position(camera.object().position()),
          _forward(camera.object().forward()),
          _bend(camera.atmosphere ? Vec2(RenderSettings::Instance().globals.GetVector(RenderSettings::BEND))
                                  : Vec2(0)) {
        const Mat4 matrix = camera.ViewProjection();
        for (int axis = 0; axis < 3; ++axis) {
            // A point is in view when each of its clip coordinates lies between -w and w. Adding
            // an axis row to the w row, or taking it away, gives a plane that is zero or more on
            // the inner side.
            _planes[2 * axis] = glm::row(matrix, 3) + glm::row(matrix, axis);
            _planes[2 * axis + 1] = glm::row(matrix, 3) - glm::row(matrix, axis);
        }
    }

    bool Sees(const Renderer& renderer) const {
        const int layer = renderer.object().layer();
        if (!_camera.cullingMask.Contains(layer)) return false;
        const std::optional<Bounds> bounds = renderer.bounds();
        // A renderer without a box passes once its layer does. Otherwise its box is tested
        // relative to the camera.
        return !bounds || Touches(Bent({bounds->min - _position, bounds->max - _position}), layer);
    }

private:
    // Both where the box is and where the bend takes it, since not every shader bends.
    Bounds Bent(Bounds box) const {
        // The shift grows with the square of the distance, so the far side of the box bounds it
        // for all nearer parts. With a bend of (0, -0.001) and a far side at 100, y moves by -10,
        // and a box from 0 to 5 grows to -10 to 5. What lies behind the camera does not shift.
        const float ahead = std::max(box.max.z, 0.0f);
        const Vec3 shift(_bend * ahead * ahead, 0);
        return {glm::min(box.min, box.min + shift), glm::max(box.max, box.max + shift)};
    }

    bool Touches(const Bounds& box, int layer) const {
        const Vec3 center = box.center();
        const Vec3 extents = box.extents();
        const auto reaches = [&](Vec4 plane) {
            // Tests the corner that lies farthest along the plane's normal. A box is rejected only
            // when it is wholly outside one plane, so one near a corner of the view may pass
            // without being seen.
            return glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), extents) + plane.w >= 0;
        };
        const float cullDistance = _camera.layerCullDistances[layer];
        // The layer's limit acts as one more plane, facing back at the camera; zero or less means
        // no limit.
        return (cullDistance <= 0 || reaches(Vec4(-_forward, cullDistance))) && std::ranges::all_of(_planes, reaches);
    }

    const Camera& _camera;
    Vec3 _position;
    Vec3 _forward;
    Vec2 _bend;
    std::array<Vec4, 6> _planes{};
};

}  // namespace

RenderScene::RenderScene() {
    Application::Current().On(FramePhase::Present).Add(this, &RenderScene::ReportVisibility);
}

RenderScene& RenderScene::Instance() {
    return Service<RenderScene>();
}

void RenderScene::Add(Camera& camera) {
    _cameras.push_back(&camera);
}

void RenderScene::Remove(Camera& camera) {
    std::erase(_cameras, &camera);
}

void RenderScene::Add(Renderer& renderer) {
    renderer._slot = _renderers.size();
    _renderers.push_back(&renderer);
    // Company is checked only here, so a component that joins later counts from the next time the
    // renderer is enabled. The flag prevents a second entry when a renderer is disabled and
    // enabled again before the next report.
    if (renderer._isWatched || renderer.object().GetComponents<Component>().size() == 1) return;
    renderer._isWatched = true;
    _watched.push_back({renderer});
}

void RenderScene::Remove(Renderer& renderer) {
    // The last renderer takes the freed slot, which avoids a search but does not keep the order.
    // It also works when the one removed is itself the last.
    _renderers.back()->_slot = renderer._slot;
    _renderers[renderer._slot] = _renderers.back();
    _renderers.pop_back();
}

std::vector<Ref<Camera>> RenderScene::Cameras() const {
    std::vector<Ref<Camera>> cameras(_cameras.begin(), _cameras.end());
    // Stable, so cameras of equal order draw in the order they were added.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->order; });
    return cameras;
}

void RenderScene::Collect(DrawList& list) const {
    const ViewVolume volume(list.camera());
    for (Renderer* renderer : _renderers) {
        if (volume.Sees(*renderer)) renderer->Guarded([&] { renderer->Draw(list); });
    }
    list.Finish();
}

void RenderScene::ReportVisibility() {
    std::vector<ViewVolume> volumes;
    for (const Camera* camera : _cameras) volumes.emplace_back(*camera);

    // Changes are gathered first and announced afterwards, since a callback may enable or disable
    // renderers and so alter the lists being walked.
    std::vector<Watched> changed;
    std::erase_if(_watched, [&](Watched& watched) {
        if (!watched.renderer) return true;
        Renderer& renderer = *watched.renderer;
        // A renderer that is no longer live counts as unseen, so it gets its last invisible call
        // before its entry is dropped.
        const bool isSeen = renderer.isLive() && std::ranges::any_of(volumes, [&](const ViewVolume& volume) {
                                return volume.Sees(renderer);
                            });
        if (std::exchange(watched.wasSeen, isSeen) != isSeen) changed.push_back(watched);
        renderer._isWatched = renderer.isLive();
        return !renderer._isWatched;
    });

    for (const Watched& watched : changed) {
        for (const Ref<Component>& component : watched.renderer->object().GetComponents<Component>()) {
            component->Guarded(
                [&] { watched.wasSeen ? component->OnBecameVisible() : component->OnBecameInvisible(); });
        }
    }
}

}  // namespace engine
