/*
 * Tracks a source's place in its clip as a fractional sample count, with no help from the output.
 * Play registers the source with the mixer, which then calls Advance with the elapsed seconds and
 * reads the place, the gain and the jump flag to drive a voice. Reaching the end either wraps the
 * place or stops the source.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace engine {

ENGINE_COMPONENT(AudioSource);

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Optional("clip", &AudioSource::clip);
    fields.Optional("volume", &AudioSource::volume);
    fields.Optional("pitch", &AudioSource::pitch);
    fields.Optional("loop", &AudioSource::loop);
    fields.Optional("playOnAwake", &AudioSource::playOnAwake);
    fields.Optional("spatialBlend", &AudioSource::spatialBlend);
    fields.Optional("rolloffMode", &AudioSource::rolloffMode);
    fields.Optional("minDistance", &AudioSource::minDistance);
    fields.Optional("maxDistance", &AudioSource::maxDistance);
    fields.Optional("lowPassGain", &AudioSource::lowPassGain);
    fields.Optional("bypassEffects", &AudioSource::bypassEffects);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    // Stop also resets the place, so it is skipped for a silent source, whose place may have been
    // set for this very start.
    if (isPlaying()) Stop();
    if (!clip || clip->sampleCount() == 0 || !enabled() || !object().activeInHierarchy()) return;
    _playing = clip;
    // Setting the place to itself raises the jump flag, so the mixer starts a fresh voice, and
    // brings a place beyond the end back into range or stops.
    SetTimeSamples(timeSamples());
    AudioMixer::Instance().Add(*this);
}

void AudioSource::Stop() {
    _playing.reset();
    _sample = 0;
}

void AudioSource::SetTimeSamples(int sample) {
    _sample = std::max(sample, 0);
    _hasJumped = true;
    Advance(0);
}

void AudioSource::Advance(double seconds) {
    if (!_playing) return;
    // Half a second at pitch 2 and 44100 Hz moves 44100 samples. A negative pitch stands still.
    _sample += seconds * std::max(pitch, 0.0f) * _playing->frequency();
    if (_sample < _playing->sampleCount()) return;
    if (loop) {
        // The overshoot is kept: place 1020 in a clip of 1000 samples becomes 20.
        _sample = std::fmod(_sample, _playing->sampleCount());
    } else {
        Stop();
    }
}

float AudioSource::GainAt(float distance) const {
    const float rolloff = rolloffMode == AudioRolloffMode::Linear
                              ? 1 - InverseLerp(minDistance, maxDistance, distance)
                              : minDistance / std::max(std::min(distance, maxDistance), minDistance);
    return Clamp01(volume) * Lerp(1, Clamp01(rolloff), spatialBlend);
}

}  // namespace engine
