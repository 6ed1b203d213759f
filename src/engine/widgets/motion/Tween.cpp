/*
 * Drives a factor from 0 to 1 or back, and has subclasses turn the eased factor into a position,
 * scale, rotation, colour or alpha. `Update` waits out the delay, steps the factor and passes it
 * to `Sample`, which clamps, eases and applies it. `Begin` calls reuse the object's tween of that
 * class through `Prepare`, which resets it before the ends are set. A finished tween is disabled,
 * or rests while enabled if it restarts with its object.
 */
#include "engine/widgets/motion/Tween.h"

#include <cmath>

#include "engine/base/time/Time.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/layout/Arrangement.h"

namespace engine {
namespace {

float Ease(Tween::Easing easing, float t) {
    constexpr float SWING = 1.7f;
    const float left = 1 - t;
    switch (easing) {
        case Tween::Easing::EaseIn: return t * t;
        case Tween::Easing::EaseOut: return 1 - left * left;
        case Tween::Easing::EaseInOut: return SmoothStep(0, 1, t);
        // Starts at 0, is already at 1.0875 for a `t` of 0.5, and comes back to 1 at the end.
        case Tween::Easing::Overshoot: return 1 + left * left * (SWING - (SWING + 1) * left);
        default: return t;
    }
}

// Shared by the subclasses, whose ends differ in type but not in name.
template <class T>
void DescribeEnds(Fields<T>& fields) {
    fields.template Inherit<Tween>();
    fields.Optional("from", &T::from);
    fields.Optional("to", &T::to);
}

}  // namespace

ENGINE_COMPONENT(TweenPosition);
ENGINE_COMPONENT(TweenScale);
ENGINE_COMPONENT(TweenRotation);
ENGINE_COMPONENT(TweenTransform);
ENGINE_COMPONENT(TweenColor);
ENGINE_COMPONENT(TweenAlpha);

void Tween::Describe(Fields<Tween>& fields) {
    fields.Optional("duration", &Tween::duration);
    fields.Optional("delay", &Tween::delay);
    fields.Optional("easing", &Tween::easing);
    fields.Optional("style", &Tween::style);
    fields.Optional("group", &Tween::group);
    fields.Optional("restartsWithObject", &Tween::restartsWithObject);
    fields.Optional("eventReceiver", &Tween::eventReceiver);
    fields.Optional("callWhenFinished", &Tween::callWhenFinished);
}

void Tween::Play(bool forward) {
    _isForward = forward;
    _isResting = false;
    SetEnabled(true);
}

void Tween::Sample(float factor) {
    // Clamped before easing, so that only the curve itself can lead past an end.
    _factor = Clamp01(factor);
    Apply(Ease(easing, _factor));
}

void Tween::Restart(float seconds) {
    duration = seconds;
    delay = 0;
    // A reused tween may still have a style, message and listeners from its last use. Its easing
    // is kept.
    style = Style::Once;
    callWhenFinished.clear();
    onFinished.Clear();
    _factor = 0;
    Play();
}

void Tween::OnEnable() {
    if (!restartsWithObject) return;
    _waited = 0;
    Play();
    // Applies the start value at once, so it also shows while the delay runs.
    Reset();
}

void Tween::Update() {
    if (_isResting) return;
    _waited += Time::RealDelta();
    if (_waited < delay) return;

    // A duration of 0 gives a full step, which reaches the end in one update.
    const float step = duration > 0 ? Time::RealDelta() / duration : 1;
    const float next = _factor + (_isForward ? step : -step);
    if (_isForward ? next < 1 : next > 0) {
        Sample(next);
    } else if (style == Style::Loop) {
        // The part beyond the end carries over: 1.25 goes on at 0.25, and -0.25 on the way back at
        // 0.75.
        Sample(next - std::floor(next));
    } else if (style == Style::PingPong) {
        // Reflected at the end: 1.25 becomes 0.75 and -0.25 becomes 0.25, and then the direction
        // turns.
        Sample(_isForward ? 2 - next : -next);
        _isForward = !_isForward;
    } else {
        Sample(next);
        Finish();
    }
}

// One that restarts with its object stays enabled, to hear of the next activation.
void Tween::Finish() {
    _waited = 0;
    // The state is settled before anyone is told, so a listener that calls `Play` is not undone.
    _isResting = restartsWithObject;
    SetEnabled(restartsWithObject);
    onFinished();
    if (eventReceiver && !callWhenFinished.empty()) eventReceiver->Send(callWhenFinished);
}

void TweenPosition::Describe(Fields<TweenPosition>& fields) {
    DescribeEnds(fields);
}

Ref<TweenPosition> TweenPosition::Begin(Object& object, float seconds, Vec3 to) {
    Ref<TweenPosition> tween = Prepare<TweenPosition>(object, seconds);
    // Beginning again midway starts from where the object has got to, without a jump to the old
    // start.
    tween->from = object.localPosition();
    tween->to = to;
    return tween;
}

void TweenScale::Describe(Fields<TweenScale>& fields) {
    DescribeEnds(fields);
    fields.Optional("updateTable", &TweenScale::updateTable);
}

Ref<TweenScale> TweenScale::Begin(Object& object, float seconds, Vec3 to) {
    Ref<TweenScale> tween = Prepare<TweenScale>(object, seconds);
    tween->from = object.localScale();
    tween->to = to;
    return tween;
}

void TweenScale::Apply(float eased) {
    object().SetLocalScale(glm::mix(from, to, eased));
    if (!updateTable) return;
    // Only asks for a layout, so several children growing in one frame lead to a single one in
    // their table.
    if (const Ref<Table> table = object().GetComponentInParents<Table>()) table->RepositionSoon();
}

void TweenRotation::Describe(Fields<TweenRotation>& fields) {
    DescribeEnds(fields);
}

void TweenTransform::Describe(Fields<TweenTransform>& fields) {
    DescribeEnds(fields);
}

void TweenColor::Describe(Fields<TweenColor>& fields) {
    DescribeEnds(fields);
}

Ref<TweenColor> TweenColor::Begin(Object& object, float seconds, Color to) {
    Ref<TweenColor> tween = Prepare<TweenColor>(object, seconds);
    // There must be a widget on the object or below it, here and in `Apply`.
    tween->from = object.GetComponentInChildren<Widget>()->color();
    tween->to = to;
    return tween;
}

void TweenColor::Apply(float eased) {
    // An easing that goes past 1 shows `to` itself instead of a colour beyond it.
    object().GetComponentInChildren<Widget>()->SetColor(eased >= 1 ? to : Lerp(from, to, eased));
}

void TweenAlpha::Describe(Fields<TweenAlpha>& fields) {
    DescribeEnds(fields);
}

void TweenAlpha::Apply(float eased) {
    // A panel takes precedence; without one, the object itself must have a widget.
    if (const Ref<Panel> panel = GetComponent<Panel>()) {
        panel->alpha = Lerp(from, to, eased);
    } else {
        GetComponent<Widget>()->SetAlpha(Lerp(from, to, eased));
    }
}

}  // namespace engine
