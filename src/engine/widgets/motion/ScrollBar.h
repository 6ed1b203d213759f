#pragma once

#include "engine/widgets/Sprite.h"

namespace engine {

// Shows where a vertical scroll view is. Both sprites hang from their top; the thumb slides along the background, and
// both are hidden while everything fits.
class ScrollBar final : public Component {
public:
    static void Describe(Fields<ScrollBar>& fields);

    // From 0 at the top to 1 at the bottom. Setting it scrolls the view.
    float value() const { return _value; }
    void SetValue(float value);

    // For the view: where it is, and what share of its content it shows.
    void Show(float value, float share);

    Ref<Sprite> background;
    Ref<Sprite> foreground;
    Event<float> onChange;

private:
    float _value = 0;
};

}  // namespace engine
