/*
 * Evaluates a cubic curve through keys whose times strictly rise. `AddKey` and `FromContent` both
 * keep that order, which the binary search and the divisions by time differences depend on.
 * Tangents are stored in the keys, so adding a key leaves its neighbours' slopes as they were.
 */
#include "engine/animation/KeyframeCurve.h"

#include <algorithm>

namespace engine {
namespace {

float Slope(const KeyframeCurve::Key& from, const KeyframeCurve::Key& to) {
    return (to.value - from.value) / (to.time - from.time);
}

}  // namespace

KeyframeCurve::KeyframeCurve(std::initializer_list<Key> keys) {
    for (const Key& key : keys) AddKey(key);
}

KeyframeCurve KeyframeCurve::FromContent(const Value& value) {
    if (value.isText()) return {{0, value.AsFloat()}};
    KeyframeCurve curve;
    for (const Value& item : value.items()) {
        const Vec4 key = item.items().size() == 2 ? Vec4(item.AsVec2(), 0, 0) : item.AsVec4();
        if (!curve._keys.empty() && key.x <= curve._keys.back().time) item.Fail("must come later than the key before");
        curve._keys.push_back({key.x, key.y, key.z, key.w});
    }
    // Smoothing needs a second pass, because a key's slope depends on the key after it.
    for (std::size_t i = 0; i < curve._keys.size(); ++i) {
        if (value.items()[i].items().size() == 2) curve.SmoothTangents(static_cast<int>(i), 0);
    }
    return curve;
}

int KeyframeCurve::AddKey(Key key) {
    const auto place = std::ranges::lower_bound(_keys, key.time, {}, &Key::time);
    if (place != _keys.end() && place->time == key.time) return -1;
    const auto added = _keys.insert(place, key);
    return static_cast<int>(added - _keys.begin());
}

void KeyframeCurve::SmoothTangents(int index, float weight) {
    const int last = static_cast<int>(_keys.size()) - 1;
    if (last < 1 || index < 0 || index > last) return;
    // At an end key both choices are the same segment, so the weight changes nothing there. With
    // keys (0, 0), (1, 2) and (3, 2), the middle one at weight 0 gets the mean of slopes 2 and 0,
    // which is 1.
    const int before = std::max(index - 1, 0);
    const int after = std::min(index, last - 1);
    const float slope =
        Lerp(Slope(_keys[before], _keys[before + 1]), Slope(_keys[after], _keys[after + 1]), (weight + 1) / 2);
    _keys[index].inTangent = _keys[index].outTangent = slope;
}

float KeyframeCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    const auto to = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (to == _keys.begin()) return to->value;
    const Key& from = *std::prev(to);
    if (to == _keys.end()) return from.value;

    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    // The tangents' part of the cubic. It is zero at both keys, so the curve still meets their
    // values. `span` converts slopes per unit of time into slopes per `t`: with a span of 2, both
    // slopes 1 and `t` 0.25, it adds 0.25 * 0.75 * 0.5 * 2 = 0.1875.
    const float bulge = t * (1 - t) * ((1 - t) * from.outTangent - t * to->inTangent) * span;
    return SmoothStep(from.value, to->value, t) + bulge;
}

}  // namespace engine
