/*
 * Builds each motion from one frame loop, Animate, which feeds a factor rising to 1 into a small
 * function that sets the value. The public functions read the start value at once, so their target
 * must exist when they are called, and any placing of it must come first.
 */
#include "runui/celebration/CelebrationTweens.h"

#include <cmath>
#include <functional>

#include "engine/base/time/Time.h"
#include "engine/render/materials/Material.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Widget.h"
#include "runui/celebration/CelebrationPopupLabelTemplate.h"

namespace dashmere {

using namespace engine;

namespace {

// Both parameters are held by value, since the coroutine outlives the call that made it. The
// factor grows before it is applied: with 2 seconds and frames of 0.5 the steps are 0.25, 0.5,
// 0.75 and 1. The last step is exactly 1, and a duration of zero or less goes straight there.
Routine Animate(float duration, std::function<void(float)> apply) {
    for (float factor = 0; factor < 1;) {
        factor = duration > 0 ? Clamp01(factor + Time::Delta() / duration) : 1;
        apply(factor);
        co_await NextFrame();
    }
}

Vec3 Eased(Vec3 from, Vec3 to, float factor) {
    // Half a cosine wave: a factor of 0.25 gives about 0.15 of the way, and 0.5 gives half. The
    // end value is returned as it is, free of rounding.
    return factor < 1 ? Lerp(from, to, (1 - std::cos(factor * PI)) / 2) : to;
}

template <class Target>
Routine Fade(Ref<Target> target, float duration, float from, float to) {
    return Animate(duration, [=](float factor) {
        if (target) target->SetAlpha(Lerp(from, to, factor));
    });
}

}  // namespace

Routine AnimateAlpha(Ref<Widget> widget, float duration, float to) {
    return Fade(widget, duration, widget->alpha(), to);
}

Routine AnimateAlpha(Ref<CelebrationPopupLabelTemplate> caption, float duration, float to) {
    return Fade(caption, duration, caption->Alpha(), to);
}

Routine AnimateColor(Ref<Widget> widget, float duration, Color to) {
    return Animate(duration, [=, from = widget->color()](float factor) {
        if (widget) widget->SetColor(Lerp(from, to, factor));
    });
}

Routine AnimateColor(std::shared_ptr<Material> material, float duration, Color to) {
    // The captured shared pointer keeps the material alive, so no check is needed as for the
    // widgets.
    return Animate(duration, [=, from = material->GetColor("_MainColor")](float factor) {
        material->SetColor("_MainColor", Lerp(from, to, factor));
    });
}

Routine MoveObject(Ref<Object> object, float duration, Vec3 to) {
    return Animate(duration, [=, from = object->localPosition()](float factor) {
        if (object) object->SetLocalPosition(Eased(from, to, factor));
    });
}

Routine ScaleObject(Ref<Object> object, float duration, Vec3 to) {
    return Animate(duration, [=, from = object->localScale()](float factor) {
        if (object) object->SetLocalScale(Eased(from, to, factor));
    });
}

Routine RotateObject(Ref<Object> object, float duration, Vec3 angles) {
    return Animate(duration, [=, from = object->rotation()](float factor) {
        // The share runs from 0.5 to 1; a third of the time gives 0.75. Scaling the angles before
        // they become a rotation preserves turns beyond 360 degrees, which blending two rotations
        // would lose.
        const float share = (1 + std::sin(factor * PI / 2)) / 2;
        if (object) object->SetRotation(Euler(angles * share) * from);
    });
}

}  // namespace dashmere
