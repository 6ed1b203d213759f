#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/Value.h"

namespace engine {

// A smooth function through keys, which keeps its end values before the first and after the last. With no keys it is 0.
class KeyframeCurve {
public:
    // The tangents are slopes, in value for each unit of time.
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    KeyframeCurve() = default;
    KeyframeCurve(std::initializer_list<Key> keys);

    // A number for a constant, or a list of [time, value] and [time, value, inTangent, outTangent]. A key without
    // tangents gets smooth ones, so two of them make a straight line.
    static KeyframeCurve FromContent(const Value& value);

    // Returns the key's place among the keys, or -1 when there is one at that time already.
    int AddKey(Key key);

    // Gives a key one slope on both sides, between those towards its neighbours: a weight of -1 takes the slope from
    // the key before, 1 that to the key after, and 0 their mean.
    void SmoothTangents(int index, float weight);

    float Evaluate(float time) const;

    const std::vector<Key>& keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};

}  // namespace engine
