/*
 * Does the playback arithmetic for one clip: its fades, the time it has left, the time to sample
 * and the weight to mix with. A fade moves only when `AdvanceFade` is called, and one that arrives
 * at zero ends in `Stop`, which also disables and rewinds the state.
 */
#include "engine/animation/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Object.h"

namespace engine {
namespace {

// A clip that plays once over lower layers hands the pose back to them over its last moments.
constexpr float HAND_BACK_SECONDS = 0.1f;

}  // namespace

// `wrapMode` is declared before `_clip`, so it is read from the argument before the move empties
// that.
AnimationState::AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
    : wrapMode(clip->wrapMode), _name(std::move(name)), _clip(std::move(clip)) {}

void AnimationState::AddMixingTransform(const Ref<Object>& bone) {
    _mixingRoots.push_back(bone);
    // Empty channels make `PoseMixer::Apply` bind the state again, now with this bone.
    _channels.clear();
}

void AnimationState::Stop() {
    enabled = false;
    weight = 0;
    time = 0;
    _fade.reset();
}

void AnimationState::FadeTo(float target, float seconds) {
    if (seconds > 0) {
        // From a weight of 0.25 to 1 in 0.5 seconds gives 1.5 per second.
        _fade = {target, std::abs(target - weight) / seconds};
    } else if (target > 0) {
        weight = target;
        _fade.reset();
    } else {
        Stop();
    }
}

void AnimationState::AdvanceFade(float seconds) {
    if (!_fade) return;
    const float step = _fade->weightPerSecond * seconds;
    if (std::abs(_fade->target - weight) <= step) {
        FadeTo(_fade->target, 0);
    } else {
        weight += _fade->target > weight ? step : -step;
    }
}

float AnimationState::TimeLeft() const {
    const float left = speed < 0 ? time : length() - time;
    // Tested before the speed, so a halted clip that stands at its end has 0 left, not infinity.
    // Elsewhere, length 2, time 1.5 and speed 2 leave 0.25 seconds.
    if (wrapMode != WrapMode::loop && left <= 0) return 0;
    return wrapMode == WrapMode::loop || speed == 0 ? std::numeric_limits<float>::infinity() : left / std::abs(speed);
}

float AnimationState::ClipTime() const {
    if (wrapMode != WrapMode::loop || length() <= 0) return std::clamp(time, 0.0f, length());
    // Rounding down wraps negative times too: with length 1, -0.25 becomes 0.75.
    return time - std::floor(time / length()) * length();
}

float AnimationState::EffectiveWeight() const {
    if (!enabled) return 0;
    // With 0.05 seconds left, half the weight remains.
    return layer > 0 && wrapMode == WrapMode::once ? weight * Clamp01(TimeLeft() / HAND_BACK_SECONDS) : weight;
}

}  // namespace engine
