/*
 * Finds where a ray meets a flat touch rectangle, and brings the touch router to life for the
 * cameras that are marked. The hit is worked out on the object's plane in world space, then
 * checked in the object's own space and in that of the panel above it.
 */
#include "engine/widgets/touch/TouchArea.h"

#include "engine/widgets/Panel.h"
#include "engine/widgets/touch/TouchRouter.h"

namespace engine {

ENGINE_COMPONENT(TouchArea);
ENGINE_COMPONENT(TouchCamera);

void TouchArea::Describe(Fields<TouchArea>& fields) {
    fields.Optional("center", &TouchArea::center);
    fields.Optional("size", &TouchArea::size);
}

std::optional<float> TouchArea::Hit(const Ray& ray) const {
    const Vec3 normal = object().forward();
    const float approach = glm::dot(ray.direction, normal);
    const Vec3 scale = object().worldScale();
    // A ray parallel to the plane would divide by zero, and a flattened object has no transform to
    // invert.
    if (approach == 0 || scale.x == 0 || scale.y == 0) return std::nullopt;

    const float distance = glm::dot(object().TransformPoint(center) - ray.origin, normal) / approach;
    const Vec3 point = ray.origin + ray.direction * distance;
    const Rect area{center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    if (!area.Contains(object().InverseTransformPoint(point))) return std::nullopt;

    const Ref<Panel> panel = object().GetComponentInParents<Panel>();
    const std::optional<Rect> clip = panel ? panel->ClipRect() : std::nullopt;
    // The clip rectangle is in the panel's space, not the area's.
    if (clip && !clip->Contains(panel->object().InverseTransformPoint(point))) return std::nullopt;
    return distance;
}

void TouchCamera::OnCreate() {
    // Asking for the router is enough, as its constructor hooks it into the input phase.
    TouchRouter::Instance();
}

void TouchCamera::SetThresholds(float drag, float click) {
    TouchRouter::Instance().dragThreshold = drag;
    TouchRouter::Instance().clickThreshold = click;
}

}  // namespace engine
