#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

ENGINE_ENUM(AudioRolloffMode, Logarithmic, Linear);

// Plays one clip at a time, on real time, and stops when it stops being live. It keeps its own place in the clip, so
// the game behaves the same with and without a sound card.
class AudioSource final : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    // Plays `clip` from its beginning, or from the place set since it last played. Without a clip it only stops.
    void Play();
    void Stop();
    bool isPlaying() const { return _playing != nullptr; }

    // The place in the clip.
    int timeSamples() const { return static_cast<int>(_sample); }
    void SetTimeSamples(int sample);

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = false;

    // From 0, the same everywhere, to 1, heard from the object's direction and fading with its distance.
    float spatialBlend = 0;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;

    // The share of the high frequencies that the low-pass lets through, unless it is bypassed.
    float lowPassGain = 1;
    bool bypassEffects = false;

private:
    friend class AudioMixer;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Advance(double seconds);
    float GainAt(float distance) const;

    std::shared_ptr<AudioClip> _playing;
    double _sample = 0;
    bool _hasJumped = false;
};

}  // namespace engine
