/*
 * Passes clip names to the Animation on the same object, which OnCreate has to find before Play or
 * Speed is called.
 */
#include "presentation/avatars/CharacterAnimationControl.h"

#include "engine/animation/Animation.h"

namespace dashmere {

ENGINE_COMPONENT(CharacterAnimationControl);

void CharacterAnimationControl::Describe(engine::Fields<CharacterAnimationControl>& fields) {
    fields.Message("Play", &CharacterAnimationControl::Play);
}

void CharacterAnimationControl::OnCreate() {
    _animation = GetComponent<engine::Animation>();
}

void CharacterAnimationControl::Play(std::string_view clipName) {
    _animation->Play(clipName);
}

void CharacterAnimationControl::Speed(std::string_view clipName, float speed) {
    // A name without a state is passed over.
    if (const auto state = _animation->State(clipName)) state->speed = speed;
}

}  // namespace dashmere
