#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/base/Ref.h"

namespace engine {

class AudioSource;
class Object;

// Moves the playing sources on every frame, and makes the output, if there is one, sound like them.
class AudioMixer : public Tracked {
public:
    AudioMixer();

    static AudioMixer& Instance();

    // Null is silence. Sources that are already playing are heard from where they have got to.
    void SetOutput(std::shared_ptr<AudioOutput> output);

    // Plays a clip to its end with no source, as the click of a button that is about to vanish needs.
    void PlayOnce(const std::shared_ptr<AudioClip>& clip, float clipVolume = 1, float pitch = 1);

    void Add(AudioSource& source);

    float volume = 1;
    Ref<Object> listener;

private:
    struct Channel {
        Ref<AudioSource> source;
        std::unique_ptr<Voice> voice;
    };

    void AdvanceSources();
    void Mix();
    Voice::Settings SettingsOf(const AudioSource& source) const;

    std::shared_ptr<AudioOutput> _output;
    std::vector<Channel> _channels;
    std::vector<std::unique_ptr<Voice>> _looseVoices;
};

}  // namespace engine
