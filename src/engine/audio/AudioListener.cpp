/*
 * Passes the volume, limited to 0 to 1, and the object of the latest enabled listener on to the
 * shared mixer.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

ENGINE_COMPONENT(AudioListener);

float AudioListener::Volume() {
    return AudioMixer::Instance().volume;
}

void AudioListener::SetVolume(float volume) {
    AudioMixer::Instance().volume = Clamp01(volume);
}

void AudioListener::OnEnable() {
    AudioMixer::Instance().listener = object();
}

}  // namespace engine
