#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Value.h"

namespace engine {

// A sound from art/sounds, named without its ".ogg" or ".wav". A name always gives the same clip.
class AudioClip {
public:
    // Throws `ContentError` when there is no such sound or it cannot be read.
    static std::shared_ptr<AudioClip> Load(std::string_view name);
    static std::shared_ptr<AudioClip> FromContent(const Value& value);

    // A sound that a program makes up. The samples of two channels alternate.
    AudioClip(std::string name, int frequency, int channels, std::vector<std::int16_t> samples);

    const std::string& name() const { return _name; }
    int frequency() const { return _frequency; }
    int channels() const { return _channels; }

    // Samples of one channel, and seconds at pitch 1.
    int sampleCount() const { return _sampleCount; }
    float length() const { return static_cast<float>(_sampleCount) / static_cast<float>(_frequency); }

    // A compressed sound is unpacked only here, so a game that nobody hears never pays for it.
    std::vector<std::int16_t> Decode() const;

private:
    static std::shared_ptr<AudioClip> ReadOgg(std::string_view name, const std::string& path);
    static std::shared_ptr<AudioClip> ReadWav(std::string_view name, const std::string& path);

    std::string _name;
    int _frequency;
    int _channels;
    int _sampleCount;
    std::vector<std::int16_t> _samples;
    std::string _oggFile;
};

}  // namespace engine
