/*
 * Reads colour keys from content and blends the two that surround a time. `Evaluate` uses a binary
 * search, so the keys must stay sorted; a time outside them takes the nearest end's colour.
 */
#include "engine/animation/Gradient.h"

#include <algorithm>

namespace engine {

Gradient Gradient::FromContent(const Value& value) {
    Gradient gradient;
    if (value.isMap()) {
        for (const Value& entry : value.entries()) {
            gradient.keys.push_back({Value::Text(entry.key()).Named(value.key()).AsFloat(), entry.AsColor()});
        }
        std::ranges::stable_sort(gradient.keys, {}, &Key::time);
        return gradient;
    }
    const auto last = static_cast<float>(value.items().size()) - 1;
    for (const Value& color : value.items()) {
        // The number of keys so far is this colour's index, so three colours land at 0, 0.5 and 1.
        gradient.keys.push_back({InverseLerp(0, last, static_cast<float>(gradient.keys.size())), color.AsColor()});
    }
    return gradient;
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return WHITE;
    // The first key strictly later, so `from` and `to` differ in time even when keys share one; at
    // a shared time the last of them counts.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin()) return to->color;
    const Key& from = *std::prev(to);
    return to == keys.end() ? from.color : Lerp(from.color, to->color, InverseLerp(from.time, to->time, time));
}

}  // namespace engine
