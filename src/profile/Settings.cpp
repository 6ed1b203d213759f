/*
 * Keeps the player's choices in one shared state, filled from the stored preferences on first
 * need. Sound and reminder are saved as soon as they are set, while the push-messages choice is
 * held until it is sent on. The audible volume can differ from the sound option, since toggling
 * changes the first and not the second.
 */
#include "profile/Settings.h"

#include "engine/audio/AudioListener.h"
#include "engine/device/storage/Preferences.h"
#include "profile/PlayerInfo.h"
#include "profile/ports/SocialStatus.h"

namespace dashmere {
namespace {

using engine::AudioListener;
using engine::Preferences;

struct Options {
    bool areLoaded = false;
    bool sound = false;
    bool reminder = false;
    bool isAnotherSoundPlaying = false;
    // Empty means that nothing waits to be sent; a held false is a real choice.
    std::optional<bool> unsentMessagesOption;
};

Options& State() {
    return engine::Service<Options>();
}

void SetAudible(bool isAudible) {
    AudioListener::SetVolume(isAudible ? 1 : 0);
}

}  // namespace

ENGINE_COMPONENT(Settings);

void Settings::LoadOptionsIfNeeded() {
    // The exchange sets the mark and returns the old one, so later calls neither reread the
    // preferences nor reset the volume.
    if (std::exchange(State().areLoaded, true)) return;
    State().sound = Preferences::GetInt(OPTION_SOUND_KEY, OPTION_SOUND_DEFAULT) != 0;
    State().reminder = Preferences::GetInt(OPTION_REMINDER_KEY, OPTION_REMINDER_DEFAULT) != 0;
    SetAudible(State().sound);
}

bool Settings::optionSound() {
    LoadOptionsIfNeeded();
    return State().sound;
}

void Settings::SetOptionSound(bool isOn) {
    State().sound = isOn;
    SetAudible(isOn);
    Preferences::SetInt(OPTION_SOUND_KEY, isOn ? 1 : 0);
}

void Settings::SuspendOptionSound() {
    // Loading comes first, or a later first load would put the saved value over this false.
    LoadOptionsIfNeeded();
    State().sound = false;
    SetAudible(false);
}

void Settings::ToggleCurrentSoundOption() {
    // Any volume but exactly 1 counts as quiet: 0 becomes 1, and 1 becomes 0.
    SetAudible(AudioListener::Volume() != 1);
    State().isAnotherSoundPlaying = false;
}

bool Settings::anotherSoundIsPlayingOnDevice() {
    return State().isAnotherSoundPlaying;
}

void Settings::SetAnotherSoundIsPlayingOnDevice(bool isPlaying) {
    State().isAnotherSoundPlaying = isPlaying;
}

bool Settings::optionReminder() {
    LoadOptionsIfNeeded();
    return State().reminder;
}

void Settings::SetOptionReminder(bool isOn) {
    State().reminder = isOn;
    Preferences::SetInt(OPTION_REMINDER_KEY, isOn ? 1 : 0);
}

bool Settings::optionMessages() {
    return State().unsentMessagesOption.value_or(PlayerInfo::Instance().remoteNotificationsEnabled());
}

void Settings::SetOptionMessages(bool isOn) {
    State().unsentMessagesOption = isOn;
}

void Settings::UpdateOptionMessagesIfNeeded() {
    // Emptied as it is read, so a second call sends nothing until the option is set again.
    if (const std::optional<bool> isOn = std::exchange(State().unsentMessagesOption, std::nullopt)) {
        SocialStatus::Instance().UpdateRemoteNotificationControl(*isOn);
    }
}

}  // namespace dashmere
