/*
 * Moves, recolours or animates objects when a button's messages arrive. The components are
 * independent of each other: each registers its handlers in `Describe` and keeps a little state of
 * its own, such as whether it is sunk, its resting colour or the direction last played.
 */
#include "engine/widgets/touch/ButtonEffects.h"

#include <algorithm>

#include "engine/widgets/motion/Tween.h"

namespace engine {
namespace {

std::vector<Ref<Tween>> TweensOf(const Object& object, int group) {
    std::vector<Ref<Tween>> tweens = object.GetComponentsInChildren<Tween>(Inactive::Include);
    std::erase_if(tweens, [&](const Ref<Tween>& tween) { return tween->group != group; });
    return tweens;
}

}  // namespace

ENGINE_COMPONENT(ButtonSink);
ENGINE_COMPONENT(ButtonColor);
ENGINE_COMPONENT(ButtonTween);

void ButtonSink::Describe(Fields<ButtonSink>& fields) {
    fields.Required("face", &ButtonSink::face);
    fields.Optional("offset", &ButtonSink::offset);
    fields.Message("OnPress", &ButtonSink::OnPress);
}

void ButtonSink::OnPress(bool isPressed) {
    // A repeated state does nothing, so the offset is added once and taken back once, even when
    // `OnDisable` follows a release.
    if (std::exchange(_isSunk, isPressed) == isPressed || !face) return;
    face->SetLocalPosition(face->localPosition() + Vec3(isPressed ? offset : -offset, 0));
}

void ButtonColor::Describe(Fields<ButtonColor>& fields) {
    fields.Optional("target", &ButtonColor::target);
    fields.Optional("hover", &ButtonColor::hover);
    fields.Optional("pressed", &ButtonColor::pressed);
    fields.Optional("duration", &ButtonColor::duration);
    fields.Message("OnHover", &ButtonColor::OnHover);
    fields.Message("OnPress", &ButtonColor::OnPress);
}

void ButtonColor::OnStart() {
    if (!target) target = object();
    // The colour at the start is what later fades return to. The target needs a widget on it or
    // below it.
    _resting = target->GetComponentInChildren<Widget>()->color();
}

void ButtonColor::OnDisable() {
    const Ref<TweenColor> fade = target ? target->GetComponent<TweenColor>() : nullptr;
    // A fade towards any other colour is left alone.
    if (!fade || fade->to != pressed) return;
    fade->SetEnabled(false);
    target->GetComponentInChildren<Widget>()->SetColor(_resting);
}

void ButtonColor::FadeTo(Color color) {
    if (isLive() && target) TweenColor::Begin(*target, duration, color);
}

void ButtonTween::Describe(Fields<ButtonTween>& fields) {
    fields.Required("target", &ButtonTween::target);
    fields.Optional("group", &ButtonTween::group);
    fields.Optional("eventReceiver", &ButtonTween::eventReceiver);
    fields.Optional("callWhenFinished", &ButtonTween::callWhenFinished);
    fields.Message("OnClick", &ButtonTween::OnClick);
}

void ButtonTween::OnClick() {
    // The first click plays forward. A call to `Play` from elsewhere also counts for the direction
    // of the next click.
    if (enabled()) Play(!_isForward);
}

void ButtonTween::Play(bool forward) {
    _isForward = forward;
    for (const Ref<Tween>& tween : TweensOf(*target, group)) tween->Play(forward);
    // Drops the wait of an earlier play, so that one finish is reported. The tweens are started
    // before the new wait, which would otherwise find none live and end.
    StopAllRoutines();
    if (eventReceiver && object().activeInHierarchy()) Start(ReportFinish());
}

Routine ButtonTween::ReportFinish() {
    // The tweens are gathered again at each check. A group without tweens counts as finished.
    co_await Until([this] {
        return std::ranges::none_of(TweensOf(*target, group), [](const Ref<Tween>& tween) { return tween->isLive(); });
    });
    eventReceiver->Send(callWhenFinished);
}

}  // namespace engine
