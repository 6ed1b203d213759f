#pragma once

#include <vector>

#include "engine/base/Value.h"

namespace engine {

// Colours blended along a line from 0 to 1. With no keys it is white.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    // A list of colours, evenly spaced, or a map from time to colour.
    static Gradient FromContent(const Value& value);

    Color Evaluate(float time) const;

    // In order of time.
    std::vector<Key> keys;
};

}  // namespace engine
