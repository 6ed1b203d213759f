/*
 * Shows a value by scaling the foreground's width.
 */
#include "engine/widgets/Slider.h"

namespace engine {

ENGINE_COMPONENT(Slider);

void Slider::Describe(Fields<Slider>& fields) {
    fields.Required("foreground", &Slider::foreground);
    fields.Optional("value", &Slider::_value);
    fields.Optional("fullWidth", &Slider::_fullWidth);
}

void Slider::SetValue(float value) {
    // Remembered before the bar is narrowed: a bar of 200 at 0.5 becomes 100, which would
    // otherwise pass for the full width next time.
    _fullWidth = fullWidth();
    _value = Clamp01(value);
    Object& bar = foreground->object();
    bar.SetLocalScale({_fullWidth * _value, bar.localScale().y, 1});
}

}  // namespace engine
