#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/base/Ref.h"

namespace engine {

class Object;

// One clip as one `Animation` plays it. It may also be enabled, weighted and scrubbed by hand.
class AnimationState final : public Tracked {
public:
    AnimationState(std::string name, std::shared_ptr<AnimationClip> clip);

    const std::string& name() const { return _name; }
    const std::shared_ptr<AnimationClip>& clip() const { return _clip; }
    float length() const { return _clip->length; }

    float normalizedTime() const { return length() > 0 ? time / length() : 0; }
    void SetNormalizedTime(float fraction) { time = fraction * length(); }

    // From now on the state moves only this bone with all below it, and others added likewise.
    void AddMixingTransform(const Ref<Object>& bone);

    bool enabled = false;
    float weight = 0;
    float speed = 1;

    // In the clip's seconds; every loop counts from 0 again.
    float time = 0;

    // A higher layer takes its weight first, and the lower ones share what is left.
    int layer = 0;
    WrapMode wrapMode;

private:
    friend class Animation;
    friend class PoseMixer;

    struct Fade {
        float target;
        float weightPerSecond;
    };

    void Stop();
    void FadeTo(float target, float seconds);
    void AdvanceFade(float seconds);
    bool isFadingOut() const { return _fade && _fade->target == 0; }
    bool isFadingIn() const { return _fade && _fade->target > 0; }

    // Seconds until it reaches its end, which a loop never does.
    float TimeLeft() const;
    float ClipTime() const;
    float EffectiveWeight() const;

    std::string _name;
    std::shared_ptr<AnimationClip> _clip;
    std::optional<Fade> _fade;
    std::vector<Ref<Object>> _mixingRoots;

    // For each track, the mixer's channel that it drives, or -1. Empty until the state is first mixed.
    std::vector<int> _channels;
};

}  // namespace engine
