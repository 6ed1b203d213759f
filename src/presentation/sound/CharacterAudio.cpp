/*
 * Turns the runner's moves and the jetpack's starts and stops into sounds. OnCreate finds the
 * music loop and subscribes to the character, the jetpack and the game; from then on each event
 * plays a single sound, changes the loop, or does both.
 */
#include "presentation/sound/CharacterAudio.h"

#include "common/Utils.h"
#include "core/Game.h"
#include "presentation/sound/So.h"
#include "presentation/sound/music/AudioStateLoop.h"
#include "world/powerups/flight/Jetpack.h"
#include "world/powerups/hoverboard/Hoverboard.h"

namespace dashmere {

ENGINE_COMPONENT(CharacterAudio);

void CharacterAudio::Describe(engine::Fields<CharacterAudio>& fields) {
    fields.Optional("DodgeLeft", &CharacterAudio::DodgeLeft);
    fields.Optional("DodgeRight", &CharacterAudio::DodgeRight);
    fields.Optional("H_Left", &CharacterAudio::H_Left);
    fields.Optional("H_Right", &CharacterAudio::H_Right);
    fields.Optional("StumbleSound", &CharacterAudio::StumbleSound);
    fields.Optional("StumbleBushSound", &CharacterAudio::StumbleBushSound);
    fields.Optional("StumbleSideSound", &CharacterAudio::StumbleSideSound);
    fields.Optional("PowerupSound", &CharacterAudio::PowerupSound);
    fields.Optional("PowerdownSound", &CharacterAudio::PowerdownSound);
}

void CharacterAudio::OnCreate() {
    audioStateLoop = Utils::FindObject<AudioStateLoop>();
    // There must be a Character on this object or above it.
    Character& character = *object().GetComponentInParents<Character>();
    character.OnChangeTrack.Add(this, &CharacterAudio::HandleOnChangeTrack);
    // The sound depends on the type alone, so the other arguments of the event are dropped.
    character.OnStumble.Add(this, [this](Character::StumbleType type, auto&&...) { HandleOnStumble(type); });
    Jetpack::Instance().OnStart.Add(this, &CharacterAudio::HandleOnJetpackStart);
    Jetpack::Instance().OnStop.Add(this, &CharacterAudio::HandleOnJetpackStop);
    // Going to the top menu stops the jetpack loop without the power-down sound.
    Game::Instance().OnTopMenu.Add(this, &CharacterAudio::SilenceJetpack);
}

void CharacterAudio::HandleOnChangeTrack(Character::OnChangeTrackDirection direction) {
    const CharacterModifierCollection& modifiers = Game::Instance().modifiers;
    const bool isLeft = direction == Character::OnChangeTrackDirection::Left;
    // The board has its own pair of sounds for a change of track.
    if (modifiers.IsActive(modifiers.hoverboard)) {
        So::Instance().playSound(isLeft ? H_Left : H_Right);
    } else {
        So::Instance().playSound(isLeft ? DodgeLeft : DodgeRight);
    }
}

void CharacterAudio::HandleOnStumble(Character::StumbleType type) {
    using enum Character::StumbleType;
    // Bush and Side have their own sounds; every other type gets StumbleSound.
    So::Instance().playSound(type == Bush ? StumbleBushSound : type == Side ? StumbleSideSound : StumbleSound);
}

void CharacterAudio::HandleOnJetpackStart(bool isHeadStart) {
    // A head start makes no power-up sound, yet it still changes the loop.
    if (!isHeadStart) So::Instance().playSound(PowerupSound);
    audioStateLoop->ChangeLoop(AudioState::Jetpack);
}

void CharacterAudio::HandleOnJetpackStop() {
    SilenceJetpack();
    So::Instance().playSound(PowerdownSound);
}

void CharacterAudio::SilenceJetpack() {
    audioStateLoop->ChangeLoop(AudioState::JetpackStop);
}

}  // namespace dashmere
