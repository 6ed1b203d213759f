/*
 * Turns the touches of each input phase into messages to touch areas. A touch that begins is tied
 * to the area under it, and its later movement goes to that area even when the finger has left it.
 * Lifting forgets the finger and decides whether it clicked. Touches that came down on no area are
 * ignored. Picking, and the search for a reachable point, ask the marked cameras in turn and take
 * the nearest area that the first successful one sees.
 */
#include "engine/widgets/touch/TouchRouter.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/layout/WidgetRoot.h"
#include "engine/widgets/motion/ScrollView.h"

namespace engine {
namespace {

// Distances this close count as equal.
constexpr float SAME_DISTANCE = 1e-3f;

// The camera that draws last comes first.
std::vector<Ref<Camera>> TouchCameras() {
    std::vector<Ref<Camera>> cameras = Camera::All();
    std::erase_if(cameras, [](const Ref<Camera>& camera) {
        const Ref<TouchCamera> mark = camera->GetComponent<TouchCamera>();
        return !mark || !mark->isLive();
    });
    std::ranges::reverse(cameras);
    return cameras;
}

Ref<Camera> CameraOf(const TouchArea& area) {
    for (const Ref<Camera>& camera : TouchCameras()) {
        if (camera->cullingMask.Contains(area.object().layer())) return camera;
    }
    return nullptr;
}

Ref<TouchArea> NearestOf(const std::vector<Ref<TouchArea>>& areas, Vec2 screenPoint) {
    for (const Ref<Camera>& camera : TouchCameras()) {
        if (!camera->pixelRect().Contains(screenPoint)) continue;
        const Ray ray = camera->ScreenPointToRay(screenPoint);
        Ref<TouchArea> nearest;
        float least = 0;
        for (const Ref<TouchArea>& area : areas) {
            if (!camera->cullingMask.Contains(area->object().layer())) continue;
            const std::optional<float> distance = area->Hit(ray);
            // A later area wins a near tie: after one at 10, one at 10.0005 replaces it and one at
            // 10.01 does not.
            if (!distance || (nearest && *distance > least + SAME_DISTANCE)) continue;
            nearest = area;
            least = *distance;
        }
        // An area seen by this camera beats a nearer one seen by a camera further down the list.
        if (nearest) return nearest;
    }
    return nullptr;
}

Ref<ScrollView> ViewScrolledBy(const TouchArea& area) {
    // A scroll handle names its view; other areas scroll the view they lie in, if there is one.
    const Ref<ScrollHandle> handle = area.GetComponent<ScrollHandle>();
    const Ref<ScrollView> view = handle ? handle->view : area.object().GetComponentInParents<ScrollView>();
    return view && view->isLive() ? view : nullptr;
}

}  // namespace

TouchRouter::TouchRouter() {
    Application::Current().On(FramePhase::Input).Add(this, &TouchRouter::Route);
}

TouchRouter& TouchRouter::Instance() {
    return Service<TouchRouter>();
}

Ref<TouchArea> TouchRouter::Pick(Vec2 screenPoint) {
    return NearestOf(Areas(), screenPoint);
}

// Only the interfaces are searched, which spares a swipe in a run the walk through the whole track.
std::vector<Ref<TouchArea>> TouchRouter::Areas() {
    std::vector<Ref<WidgetRoot>> roots;
    for (const Ref<Camera>& camera : TouchCameras()) {
        const Ref<WidgetRoot> root = camera->object().GetComponentInParents<WidgetRoot>();
        // Cameras that share a root would otherwise list its areas twice.
        if (root && std::ranges::count(roots, root) == 0) roots.push_back(root);
    }
    std::vector<Ref<TouchArea>> areas;
    for (const Ref<WidgetRoot>& root : roots) {
        // The order is kept, because `NearestOf` settles ties by it.
        std::ranges::copy_if(root->object().GetComponentsInChildren<TouchArea>(), std::back_inserter(areas),
                             [](const Ref<TouchArea>& area) { return area->isLive(); });
    }
    return areas;
}

std::optional<Vec2> TouchRouter::ReachablePoint(const TouchArea& area) {
    // Shares of the area's size from its centre, where 0.5 would be the edge. The middle is tried
    // first, then the rest of its row, up to 25 spots in all.
    constexpr float SPOTS[] = {0, 0.2f, -0.2f, 0.4f, -0.4f};
    const Ref<Camera> camera = CameraOf(area);
    if (!camera) return std::nullopt;

    // Gathered once for all the spots.
    const std::vector<Ref<TouchArea>> areas = Areas();
    for (const float y : SPOTS) {
        for (const float x : SPOTS) {
            const Vec3 spot = area.object().TransformPoint(area.center + Vec3(area.size * Vec2(x, y), 0));
            const Vec2 screenPoint = camera->WorldToScreenPoint(spot);
            if (NearestOf(areas, screenPoint).get() == &area) return screenPoint;
        }
    }
    return std::nullopt;
}

void TouchRouter::Route() {
    const auto touches = Input::WidgetTouches();
    // The loop runs over a copy, since the messages sent from it run other code.
    for (const Touch& touch : std::vector(touches.begin(), touches.end())) {
        _currentPosition = touch.position;
        if (touch.phase == TouchPhase::Began) Press(touch);

        // Looked up after `Press`, so a touch that begins and ends in one frame is both pressed
        // and lifted.
        const auto finger = _fingers.find(touch.fingerId);
        if (finger == _fingers.end()) continue;
        Move(finger->second, touch.position);
        // The finger leaves the map before its last messages are sent. A touch that is over
        // without having ended normally is released but does not click.
        if (touch.isOver()) Lift(_fingers.extract(finger).mapped(), touch.phase == TouchPhase::Ended);
    }
}

void TouchRouter::Press(const Touch& touch) {
    const Ref<TouchArea> area = Pick(touch.position);
    if (!area) return;
    // Replaces whatever was still held under the same finger id.
    const Finger& finger = _fingers[touch.fingerId] = {area, ViewScrolledBy(*area), touch.position, touch.position};
    if (finger.view) finger.view->Grab();
    area->object().Send("OnPress", true);
}

void TouchRouter::Move(Finger& finger, Vec2 position) const {
    const float distance = glm::distance(position, finger.start);
    // Both flags stick: a finger that comes back to its start still drags and still cannot click.
    // At a distance of exactly 20, with both thresholds at 20, it clicks and does not drag.
    finger.isDragging |= distance > dragThreshold;
    finger.canClick &= distance <= clickThreshold;
    // `last` is updated before the threshold is tested, so earlier movement is not made up for.
    // After 15 pixels and then 10 more the same way, the first "OnDrag" carries 10, not 25.
    const Vec2 from = std::exchange(finger.last, position);
    if (!finger.isDragging || from == position || !finger.area) return;

    const Ref<Camera> camera = CameraOf(*finger.area);
    if (finger.view && finger.view->isLive() && camera) {
        // The view is moved in world units, while the message below carries pixels.
        finger.view->Drag(camera->ScreenToWorldPoint(Vec3(position, 0)) - camera->ScreenToWorldPoint(Vec3(from, 0)));
    }
    finger.area->object().Send("OnDrag", position - from);
}

// A button that was disabled or covered while the finger was on it is not clicked.
void TouchRouter::Lift(const Finger& finger, bool mayClick) {
    // Decided before the release is sent, as its handlers may change what lies under the finger.
    // The place where the finger came down counts, not where it left.
    const bool clicks = mayClick && finger.canClick && finger.area && Pick(finger.start) == finger.area;
    if (finger.view) finger.view->Release();
    if (finger.area) finger.area->object().Send("OnPress", false);
    // The area is tested again because the handlers of "OnPress" may have destroyed it.
    if (clicks && finger.area) finger.area->object().Send("OnClick");
}

}  // namespace engine
