/*
 * Runs the music, two power-up loops and three stingers, each on a source of its own. The music's
 * loudness comes from two pieces of state: the volume last asked for, and whether another
 * application is playing. A change to either goes through UpdateMusicPlayer, so a fade carries on
 * unheard while the music is silenced. ChangeLoop reacts to the game's states, and a stinger
 * starts a routine that fades the music down and up again.
 */
#include "presentation/sound/music/AudioStateLoop.h"

#include "common/device/DeviceUtility.h"
#include "common/motion/pTween.h"
#include "engine/audio/AudioListener.h"
#include "engine/base/maths/Random.h"
#include "presentation/sound/AudioSourceExtensions.h"
#include "profile/Settings.h"

namespace dashmere {

using namespace engine;

ENGINE_COMPONENT(AudioStateLoop);

void AudioStateLoop::Describe(Fields<AudioStateLoop>& fields) {
    fields.Required("musicPlayer", &AudioStateLoop::musicPlayer);
    fields.Optional("menuMusicVolume", &AudioStateLoop::menuMusicVolume);
    fields.Optional("ingameMusicVolume", &AudioStateLoop::ingameMusicVolume);
    fields.Optional("jetpackLoop", &AudioStateLoop::jetpackLoop);
    fields.Optional("jetpackVolume", &AudioStateLoop::jetpackVolume);
    fields.Optional("jetpackMinPitch", &AudioStateLoop::jetpackMinPitch);
    fields.Optional("jetpackMaxPitch", &AudioStateLoop::jetpackMaxPitch);
    fields.Optional("magnetLoop", &AudioStateLoop::magnetLoop);
    fields.Optional("magnetVolume", &AudioStateLoop::magnetVolume);
    fields.Optional("magnetMinPitch", &AudioStateLoop::magnetMinPitch);
    fields.Optional("magnetMaxPitch", &AudioStateLoop::magnetMaxPitch);
    fields.Optional("mysteryBoxOpenSound", &AudioStateLoop::mysteryBoxOpenSound);
    fields.Optional("mysteryVolume", &AudioStateLoop::mysteryVolume);
    fields.Optional("unlockSound", &AudioStateLoop::unlockSound);
    fields.Optional("unlockSoundVolume", &AudioStateLoop::unlockSoundVolume);
    fields.Optional("reviveSound", &AudioStateLoop::reviveSound);
    fields.Optional("reviveVolume", &AudioStateLoop::reviveVolume);
    fields.Optional("fadeDownTime", &AudioStateLoop::fadeDownTime);
    fields.Optional("pauseTime", &AudioStateLoop::pauseTime);
    fields.Optional("fadeUpTime", &AudioStateLoop::fadeUpTime);
    fields.Optional("revivePauseTime", &AudioStateLoop::revivePauseTime);
    fields.Optional("reviveFadeUpTime", &AudioStateLoop::reviveFadeUpTime);
}

void AudioStateLoop::OnCreate() {
    // Separate sources let a loop, a stinger and the music sound together without replacing one
    // another's clip.
    jetpackSource = AudioSourceExtensions::Add(object(), jetpackLoop, jetpackVolume, true);
    magnetSource = AudioSourceExtensions::Add(object(), magnetLoop, magnetVolume, true);
    mysterySource = AudioSourceExtensions::Add(object(), mysteryBoxOpenSound, mysteryVolume);
    unlockSource = AudioSourceExtensions::Add(object(), unlockSound, unlockSoundVolume);
    reviveSource = AudioSourceExtensions::Add(object(), reviveSound, reviveVolume);

    // The volume is set here first because SetGameSoundVolume returns early when sound is off, and
    // the player would then not get its volume.
    SetMusicVolume(ingameMusicVolume);
    SetGameSoundVolume();
    // The music starts as it will sound in a run, and the menu leaves it so until a first run has
    // begun.
    musicPlayer->bypassEffects = true;
    musicPlayer->Play();
}

void AudioStateLoop::OnApplicationPause(bool paused) {
    // Only the return matters, since another application may have started or stopped its audio in
    // the meantime.
    if (!paused) Start(SetGameSoundVolumeNextFrame());
}

Routine AudioStateLoop::SetGameSoundVolumeNextFrame() {
    co_await NextFrame();
    SetGameSoundVolume();
}

void AudioStateLoop::SetGameSoundVolume() {
    // With sound turned off nothing below may run, or coming back to the game would set the
    // listener to 1 against the player's choice.
    if (!Settings::optionSound()) return;
    isOtherAudioPlaying = DeviceUtility::IsOtherAudioPlaying();
    AudioListener::SetVolume(isOtherAudioPlaying ? 0 : 1);
    Settings::SetAnotherSoundIsPlayingOnDevice(isOtherAudioPlaying);
    // Has to follow the new value of isOtherAudioPlaying, which it reads.
    UpdateMusicPlayer();
}

void AudioStateLoop::SetMusicVolume(float volume) {
    musicVolume = volume;
    UpdateMusicPlayer();
}

void AudioStateLoop::UpdateMusicPlayer() {
    // The wanted volume is not lost: with 0.3 asked for while other audio plays, the player gets
    // 0, and 0.3 once that audio has ended and been checked again.
    musicPlayer->volume = isOtherAudioPlaying ? 0 : musicVolume;
}

// The first menu and the first run share one unbroken, unmuffled play of the music.
void AudioStateLoop::ChangeLoop(AudioState state) {
    switch (state) {
        case AudioState::Menu:
            // Before the first run the menu changes nothing, neither effects nor volume.
            if (!hasPlayedIntro) return;
            musicPlayer->bypassEffects = false;
            return SetMusicVolume(menuMusicVolume);
        case AudioState::Ingame:
            // The exchange sets the flag and returns its old value. The first run gets false and
            // leaves the music playing; each later run gets true and calls Play again.
            if (std::exchange(hasPlayedIntro, true)) musicPlayer->Play();
            musicPlayer->bypassEffects = true;
            return SetMusicVolume(ingameMusicVolume);
        case AudioState::Jetpack: return PlayLoop(*jetpackSource, jetpackMinPitch, jetpackMaxPitch);
        case AudioState::JetpackStop: return StopLoop(*jetpackSource);
        case AudioState::Magnet: return PlayLoop(*magnetSource, magnetMinPitch, magnetMaxPitch);
        case AudioState::MagnetStop: return StopLoop(*magnetSource);
    }
}

void AudioStateLoop::PlayLoop(AudioSource& source, float minPitch, float maxPitch) {
    // A new pitch at each start keeps repeated power-ups from sounding identical.
    source.pitch = Random::Range(minPitch, maxPitch);
    source.Play();
}

void AudioStateLoop::PlayCelebrationOpenSound() {
    PlayStinger(*mysterySource, pauseTime, fadeUpTime);
}

void AudioStateLoop::PlayUnlockSound() {
    PlayStinger(*unlockSource, pauseTime, fadeUpTime);
}

void AudioStateLoop::PlayReviveSound() {
    PlayStinger(*reviveSource, revivePauseTime, reviveFadeUpTime);
}

void AudioStateLoop::PlayStinger(AudioSource& stinger, float silentSeconds, float fadeUpSeconds) {
    stinger.Play();
    Start(DuckMusic(silentSeconds, fadeUpSeconds));
}

Routine AudioStateLoop::DuckMusic(float silentSeconds, float fadeUpSeconds) {
    const auto setVolume = [this](float volume) { SetMusicVolume(volume); };
    // The fade starts from the current volume, so there is no jump if the music is already quiet.
    // With the defaults, a celebration takes 0.5 seconds down, 3 silent and 4 up, 7.5 in all.
    co_await pTween::To(fadeDownTime, musicVolume, 0, setVolume);
    co_await Seconds(silentSeconds);
    // The music comes back at the menu volume, whatever it had before the stinger.
    co_await pTween::To(fadeUpSeconds, 0, menuMusicVolume, setVolume);
}

}  // namespace dashmere
