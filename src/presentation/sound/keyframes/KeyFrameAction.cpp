/*
 * Converts a key's frame into a time in its clip and asks for an event there. The clip is looked
 * up first, so an animation that lacks it is refused before any event is added.
 */
#include "presentation/sound/keyframes/KeyFrameAction.h"

#include "engine/animation/Animation.h"
#include "profile/Globals.h"

namespace dashmere {

using namespace engine;

void KeyFrameAction::Describe(Fields<KeyFrameAction>& fields) {
    fields.Required("clip", &KeyFrameAction::clip);
    fields.Required("KeyFrame", &KeyFrameAction::KeyFrame);
    fields.Optional("state", &KeyFrameAction::state);
}

bool KeyFrameAction::TryAttach(Animation& animation, std::string_view message, int number) const {
    // The frame becomes a float before the division, so that the fraction of a second is kept. At
    // a rate of 30, for example, frame 6 falls at 0.2 seconds.
    const float time = static_cast<float>(KeyFrame) / AnimationClip::FRAME_RATE;
    return animation.State(clip) &&
           Globals::TryAddAnimationEvent(animation, clip, {time, std::string(message), number});
}

void KeyFrameAudio::Describe(Fields<KeyFrameAudio>& fields) {
    fields.Inherit<KeyFrameAction>();
    fields.Required("Audio", &KeyFrameAudio::Audio);
    fields.Optional("audioKeyFrameType", &KeyFrameAudio::audioKeyFrameType);
}

}  // namespace dashmere
