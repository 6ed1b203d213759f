/*
 * Eases an object to a target by covering a share of the remaining way in each update. `Begin`
 * sets up the object's one spring and enables it, and a new call redirects one under way. On
 * arrival, or by `Cancel`, it is only disabled, so the component is there for the next use.
 */
#include "engine/widgets/motion/Spring.h"

#include <cmath>

#include "engine/base/time/Time.h"
#include "engine/widgets/motion/ScrollView.h"

namespace engine {
namespace {

// It has arrived once this share of the way is left, or too little to see.
constexpr float ARRIVAL_SHARE = 0.001f;
constexpr float LEAST_ARRIVAL_DISTANCE = 0.05f;

}  // namespace

Ref<Spring> Spring::Begin(Object& object, Vec3 target, float strength) {
    Ref<Spring> spring = object.GetComponent<Spring>();
    if (!spring) spring = object.AddComponent<Spring>();
    spring->target = target;
    spring->strength = strength;
    spring->onFinished.Clear();
    // A way of 200 ends within 0.2; below 50 the fixed least distance is the larger and decides.
    spring->_arrivalDistance = glm::distance(object.localPosition(), target) * ARRIVAL_SHARE;
    spring->SetEnabled(true);
    return spring;
}

void Spring::Cancel(const Object& object) {
    if (const Ref<Spring> spring = object.GetComponent<Spring>()) spring->SetEnabled(false);
}

void Spring::Update() {
    const Vec3 from = object().localPosition();
    // The exponential makes the pace independent of the frame rate, and never overshoots.
    Vec3 next = Lerp(from, target, 1 - std::exp(-strength * Time::RealDelta()));
    const bool hasArrived = glm::distance(next, target) <= std::max(_arrivalDistance, LEAST_ARRIVAL_DISTANCE);
    if (hasArrived) next = target;

    if (const Ref<ScrollView> view = GetComponent<ScrollView>()) {
        view->MoveRelative(next - from);
    } else {
        object().SetLocalPosition(next);
    }
    if (!hasArrived) return;
    // Disabled before the event, so that a listener can call `Begin` again without having its
    // spring switched off.
    SetEnabled(false);
    onFinished();
}

}  // namespace engine
