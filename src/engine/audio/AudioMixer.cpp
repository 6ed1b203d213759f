/*
 * Turns the state of playing sources into sounding voices, in two steps a frame. The input phase
 * moves each source on by real time; the present phase drops finished channels, then starts or
 * updates a voice for each one left. Sources keep their own place, so a channel can lose its voice
 * at any moment and get a new one at the next mix.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/base/time/Time.h"
#include "engine/scene/Application.h"

namespace engine {

AudioMixer::AudioMixer() {
    Application::Current().On(FramePhase::Input).Add(this, &AudioMixer::AdvanceSources);
    Application::Current().On(FramePhase::Present).Add(this, &AudioMixer::Mix);
}

AudioMixer& AudioMixer::Instance() {
    return Service<AudioMixer>();
}

void AudioMixer::SetOutput(std::shared_ptr<AudioOutput> output) {
    // Voices must go before the output that made them. The channels stay and start again on the
    // new output, but loose voices have no source to restart from, so they end here.
    for (Channel& channel : _channels) channel.voice.reset();
    _looseVoices.clear();
    _output = std::move(output);
}

void AudioMixer::PlayOnce(const std::shared_ptr<AudioClip>& clip, float clipVolume, float pitch) {
    if (_output && clip) _looseVoices.push_back(_output->Play(clip, 0, {.gain = clipVolume, .pitch = pitch}));
}

void AudioMixer::Add(AudioSource& source) {
    const Ref<AudioSource> added = source;
    if (std::ranges::count(_channels, added, &Channel::source) == 0) _channels.push_back({added});
}

void AudioMixer::AdvanceSources() {
    for (Channel& channel : _channels) {
        if (!channel.source || !channel.source->isPlaying()) continue;
        channel.source->Advance(Time::RealDelta());

        // The sound card runs a little behind the frames, so a sound that has run out rings to its end.
        if (!channel.source->isPlaying() && channel.voice) {
            // A loop switched off since the last mix is still on in the voice, which would then
            // never end once it is loose.
            channel.voice->Change(SettingsOf(*channel.source));
            _looseVoices.push_back(std::move(channel.voice));
        }
    }
}

void AudioMixer::Mix() {
    std::erase_if(_channels, [](const Channel& channel) { return !channel.source || !channel.source->isPlaying(); });
    std::erase_if(_looseVoices, [](const auto& voice) { return voice->isOver(); });
    if (!_output) return;

    _output->SetVolume(volume);
    for (auto& [source, voice] : _channels) {
        // The exchange stands first so that the jump is cleared even when there is no voice yet;
        // otherwise the next mix would start the sound a second time.
        if (std::exchange(source->_hasJumped, false) || !voice) {
            voice = _output->Play(source->_playing, source->timeSamples(), SettingsOf(*source));
        } else {
            voice->Change(SettingsOf(*source));
        }
    }
}

Voice::Settings AudioMixer::SettingsOf(const AudioSource& source) const {
    Vec3 offset = source.object().position();
    // For an unturned listener at (1, 0, 0) and a source at (4, 0, 0), the offset is (3, 0, 0):
    // distance 3, and a pan of 0.5 at a spatialBlend of 0.5.
    if (listener) offset = listener->InverseTransformDirection(offset - listener->position());
    return {.gain = source.GainAt(glm::length(offset)),
            .pitch = source.pitch,
            .pan = Normalized(offset).x * Clamp01(source.spatialBlend),
            .highFrequencyGain = source.bypassEffects ? 1 : source.lowPassGain,
            .loops = source.loop};
}

}  // namespace engine
