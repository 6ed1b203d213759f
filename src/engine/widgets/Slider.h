#pragma once

#include "engine/widgets/Sprite.h"

namespace engine {

// A progress bar: it widens its foreground, whose pivot is on the left, from nothing to the width it was made with.
class Slider final : public Component {
public:
    static void Describe(Fields<Slider>& fields);

    // From 0 to 1.
    float value() const { return _value; }
    void SetValue(float value);

    float fullWidth() const { return _fullWidth > 0 ? _fullWidth : foreground->object().localScale().x; }

    Ref<Sprite> foreground;

private:
    void OnCreate() override { SetValue(_value); }

    float _value = 1;
    float _fullWidth = 0;
};

}  // namespace engine
