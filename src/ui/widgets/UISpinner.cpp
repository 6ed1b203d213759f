/*
 * Turns a sprite while it is spinning and hides it while it is not, with SetSpinning keeping the
 * flag and the sprite's visibility in step.
 */
#include "ui/widgets/UISpinner.h"

#include "engine/base/Log.h"
#include "engine/base/time/Time.h"

namespace dashmere {

ENGINE_COMPONENT(UISpinner);

void UISpinner::Describe(engine::Fields<UISpinner>& fields) {
    fields.Optional("sprite", &UISpinner::_sprite);
    fields.Optional("speed", &UISpinner::_speed);
    fields.Optional("rotateClockWise", &UISpinner::_rotateClockWise);
    fields.Optional("startManually", &UISpinner::_startManually);
}

void UISpinner::OnCreate() {
    if (!_sprite) _sprite = GetComponent<engine::Sprite>();
    if (!_sprite) engine::Log::Error("Sprite not set for this Spinner");
    // A StartSpinning that came before creation still counts here, even with startManually set.
    SetSpinning(_shouldRotate || !_startManually);
}

void UISpinner::OnEnable() {
    if (!_startManually) StartSpinning();
}

void UISpinner::SetSpinning(bool spinning) {
    _shouldRotate = spinning;
    if (_sprite) _sprite->SetEnabled(spinning);
}

void UISpinner::Update() {
    if (!_shouldRotate || !_sprite) return;
    // At a speed of 360, a frame of 0.25 seconds turns the wheel by 90 degrees. Normalizing stops
    // rounding errors from building up over many frames.
    const float degrees = (_rotateClockWise ? _speed : -_speed) * engine::Time::RealDelta();
    engine::Object& wheel = _sprite->object();
    wheel.SetLocalRotation(glm::normalize(wheel.localRotation() * engine::AngleAxis(degrees, -engine::FORWARD)));
}

}  // namespace dashmere
