/*
 * Hands its clip to the shared audio mixer to be played once for each OnClick message that reaches
 * it.
 */
#include "ui/widgets/buttons/ButtonSound.h"

#include "engine/audio/AudioMixer.h"

namespace dashmere {

ENGINE_COMPONENT(ButtonSound);

void ButtonSound::Describe(engine::Fields<ButtonSound>& fields) {
    fields.Required("clip", &ButtonSound::clip);
    fields.Message("OnClick", &ButtonSound::OnClick);
}

void ButtonSound::OnClick() {
    engine::AudioMixer::Instance().PlayOnce(clip);
}

}  // namespace dashmere
