#pragma once

#include "engine/scene/Component.h"
#include "presentation/sound/AudioClipInfo.h"

namespace dashmere {

// A loop that winds up and down like a record, with a short sound as it starts. Content drives it by message.
class TurnTableLoopPlayer final : public engine::Component {
public:
    static void Describe(engine::Fields<TurnTableLoopPlayer>& fields);

    void StartLoop();
    void StopLoop();

private:
    void OnCreate() override;

    engine::Routine FadeIn();
    engine::Routine FadeOut();
    engine::Routine Wind(float seconds, float volume, float pitch);

    AudioLoopInfo audioLoopInfo;
    AudioClipInfo audioRewardInfo;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioSource> rewardSource;
};

}  // namespace dashmere
