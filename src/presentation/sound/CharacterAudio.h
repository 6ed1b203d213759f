#pragma once

#include "core/character/Character.h"
#include "presentation/sound/AudioClipInfo.h"

namespace dashmere {

class AudioStateLoop;

// The sounds of the runner's lane changes, stumbles and jetpack flights. It sits on the runner or below it.
class CharacterAudio final : public engine::Component {
public:
    static void Describe(engine::Fields<CharacterAudio>& fields);

private:
    void OnCreate() override;

    void HandleOnChangeTrack(Character::OnChangeTrackDirection direction);
    void HandleOnStumble(Character::StumbleType type);
    void HandleOnJetpackStart(bool isHeadStart);
    void HandleOnJetpackStop();
    void SilenceJetpack();

    AudioClipInfo DodgeLeft, DodgeRight, H_Left, H_Right;
    AudioClipInfo StumbleSound, StumbleBushSound, StumbleSideSound;
    AudioClipInfo PowerupSound, PowerdownSound;

    engine::Ref<AudioStateLoop> audioStateLoop;
};

}  // namespace dashmere
