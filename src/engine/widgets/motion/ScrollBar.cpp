/*
 * Links a thumb and a scroll view in both directions. `SetValue` reports a wanted place through
 * `onChange` and leaves the sprites alone; `Show` moves them without raising the event, so the two
 * do not call each other in a circle.
 */
#include "engine/widgets/motion/ScrollBar.h"

namespace engine {

ENGINE_COMPONENT(ScrollBar);

void ScrollBar::Describe(Fields<ScrollBar>& fields) {
    fields.Required("background", &ScrollBar::background);
    fields.Required("foreground", &ScrollBar::foreground);
}

void ScrollBar::SetValue(float value) {
    _value = Clamp01(value);
    onChange(_value);
}

void ScrollBar::Show(float value, float share) {
    constexpr float SHORTEST_THUMB = 16;
    _value = Clamp01(value);
    background->SetEnabled(share < 1);
    foreground->SetEnabled(share < 1);

    const Object& track = background->object();
    Object& thumb = foreground->object();
    const float length = std::max(track.localScale().y * share, SHORTEST_THUMB);
    thumb.SetLocalScale({thumb.localScale().x, length, 1});
    // On a track of 200 with a share of 0.25, the thumb is 50 long and at 0.5 hangs 75 below the
    // track's top.
    thumb.SetLocalY(track.localPosition().y - (track.localScale().y - length) * _value);
}

}  // namespace engine
