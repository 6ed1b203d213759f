#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "presentation/sound/AudioClipInfo.h"

namespace engine {
class Animation;
}

namespace dashmere {

// A frame of a clip at which something happens.
struct KeyFrameAction {
    static void Describe(engine::Fields<KeyFrameAction>& fields);

    // Has the clip send that message and number at this frame. Refused when the animation lacks the clip, or when the
    // frame sends that message already.
    bool TryAttach(engine::Animation& animation, std::string_view message, int number) const;

    std::string clip;
    int KeyFrame = 0;
    bool state = false;
};

ENGINE_ENUM(AudioKeyFrameType, oneShot, loopStart, loopStop);

// A frame of a clip at which a sound plays.
struct KeyFrameAudio : KeyFrameAction {
    using ExtraKeyframeCall = std::function<void(const KeyFrameAudio&)>;

    static void Describe(engine::Fields<KeyFrameAudio>& fields);

    AudioClipInfo Audio;
    AudioKeyFrameType audioKeyFrameType = AudioKeyFrameType::oneShot;

    // When set, it is called instead.
    ExtraKeyframeCall Callback;
};

}  // namespace dashmere
