#pragma once

#include "engine/scene/Component.h"

namespace dashmere {

// The player's options. The component is only there to apply the sound option as soon as the scene is up.
class Settings final : public engine::Component {
public:
    static constexpr const char* OPTION_SOUND_KEY = "OPTION_SOUND";
    static constexpr int OPTION_SOUND_DEFAULT = 1;
    static constexpr const char* OPTION_REMINDER_KEY = "OPTION_REMINDER_WITH_DEFAULT_OFF";
    static constexpr int OPTION_REMINDER_DEFAULT = 0;

    // The first call sets the listener's volume by the sound option.
    static void LoadOptionsIfNeeded();

    static bool optionSound();
    static void SetOptionSound(bool isOn);

    // Switches the option off without saving that, so that a game which is closed meanwhile starts with its sound.
    static void SuspendOptionSound();

    // Flips the volume and leaves the option: for when the game has gone quiet for another application's audio.
    static void ToggleCurrentSoundOption();
    static bool anotherSoundIsPlayingOnDevice();
    static void SetAnotherSoundIsPlayingOnDevice(bool isPlaying);

    static bool optionReminder();
    static void SetOptionReminder(bool isOn);

    // A change of the push-messages option waits until `UpdateOptionMessagesIfNeeded` sends it on.
    static bool optionMessages();
    static void SetOptionMessages(bool isOn);
    static void UpdateOptionMessagesIfNeeded();

private:
    void OnCreate() override { LoadOptionsIfNeeded(); }
};

}  // namespace dashmere
