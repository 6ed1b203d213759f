/*
 * Declares the states that steer the music and the power-up loops, with the volumes, pitch ranges
 * and timings behind them. Callers name a state or ask for a stinger, and the private methods work
 * out what the sources do.
 */
#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"

namespace dashmere {

// Each power-up has one state to start its loop and one to stop it. These leave the music and the
// other loop alone, so jetpack and magnet can overlap.
ENGINE_ENUM(AudioState, Menu, Ingame, Jetpack, JetpackStop, Magnet, MagnetStop);

// The music, which menus hear muffled, the power-ups' loops, and the stingers that duck the music. It also silences
// the game while another application is playing.
class AudioStateLoop final : public engine::Component {
public:
    static void Describe(engine::Fields<AudioStateLoop>& fields);

    void ChangeLoop(AudioState state);

    void PlayCelebrationOpenSound();
    void PlayUnlockSound();
    void PlayReviveSound();

    // Static and without state, so it works on any source. ChangeLoop passes its own pitch ranges
    // and does not use these defaults.
    static void PlayLoop(engine::AudioSource& source, float minPitch = 0.8f, float maxPitch = 1.1f);
    static void StopLoop(engine::AudioSource& source) { source.Stop(); }

    void OnApplicationPause(bool paused) override;

    engine::Ref<engine::AudioSource> musicPlayer;

private:
    using Clip = std::shared_ptr<engine::AudioClip>;

    void OnCreate() override;

    void SetGameSoundVolume();
    engine::Routine SetGameSoundVolumeNextFrame();
    void SetMusicVolume(float volume);
    void UpdateMusicPlayer();
    void PlayStinger(engine::AudioSource& stinger, float silentSeconds, float fadeUpSeconds);
    engine::Routine DuckMusic(float silentSeconds, float fadeUpSeconds);

    // The volume asked for, which can differ from the player's while other audio is on.
    float musicVolume = 0;
    float menuMusicVolume = 0.3f;
    float ingameMusicVolume = 0.3f;
    bool isOtherAudioPlaying = false;
    // Set by the first Ingame state and never cleared.
    bool hasPlayedIntro = false;

    Clip jetpackLoop, magnetLoop;
    float jetpackVolume = 0.4f, magnetVolume = 0.4f;
    float jetpackMinPitch = 0.8f, jetpackMaxPitch = 1.1f;
    float magnetMinPitch = 0.8f, magnetMaxPitch = 1.1f;

    Clip mysteryBoxOpenSound, unlockSound, reviveSound;
    float mysteryVolume = 1, unlockSoundVolume = 1, reviveVolume = 1;
    float fadeDownTime = 0.5f;
    float pauseTime = 3, fadeUpTime = 4;
    // A revive ducks the music for less time: with the shared fade down of 0.5 seconds, 0.5 + 1 +
    // 2 gives 3.5 seconds.
    float revivePauseTime = 1, reviveFadeUpTime = 2;

    engine::Ref<engine::AudioSource> jetpackSource, magnetSource, mysterySource, unlockSource, reviveSource;
};

}  // namespace dashmere
