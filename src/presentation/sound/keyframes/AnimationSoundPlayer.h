#pragma once

#include <vector>

#include "presentation/sound/keyframes/KeyFrameAction.h"

namespace dashmere {

// Plays sounds at exact frames of an animation's clips, at whatever speed they run. It sits on the animated object.
// Clips are shared, so of the objects with one name only the first to start attaches its keys, and plays them.
class AnimationSoundPlayer : public engine::Component {
public:
    static void Describe(engine::Fields<AnimationSoundPlayer>& fields);

    // A key is left out when its clip is missing or its frame has a sound already.
    void Add(const KeyFrameAudio& key);

    virtual void PlayKeyframeAnimation(int soundIndex);

    engine::Ref<engine::Animation> TargetAnimation;

protected:
    std::vector<KeyFrameAudio> AudioClips;

private:
    void OnStart() override;

    // A key's place here is the number that its event carries.
    std::vector<KeyFrameAudio> AudioClipsInitialized;
};

}  // namespace dashmere
