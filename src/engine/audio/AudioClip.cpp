/*
 * Loads sounds by name and hands out their 16-bit samples. Load keeps every clip it has read in a
 * shared table, and prefers an Ogg file to a WAV. An Ogg clip keeps its compressed bytes and
 * learns only its format and length at first, while a WAV clip holds its samples from the start;
 * Decode hides the difference by unpacking the former anew on each call.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_audio.h>
#include <fmt/core.h>

#include <cstring>
#include <map>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/assets/Content.h"
#include "engine/base/Services.h"

namespace engine {
namespace {

constexpr int MOST_CHANNELS = 2;

struct LoadedClips {
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> byName;
};

// The decoder reads from the string's memory without copying it, so `file` must outlive the result
// and stay unchanged. The pointer is null when the bytes cannot be opened.
auto OpenOgg(const std::string& file) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    return std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)>(
        stb_vorbis_open_memory(bytes, static_cast<int>(file.size()), nullptr, nullptr), stb_vorbis_close);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name) {
    auto& clips = Service<LoadedClips>().byName;
    if (const auto found = clips.find(name); found != clips.end()) return found->second;

    const std::string ogg = fmt::format("art/sounds/{}.ogg", name);
    const std::string wav = fmt::format("art/sounds/{}.wav", name);
    const auto clip = Content::Instance().Exists(ogg) ? ReadOgg(name, ogg) : ReadWav(name, wav);
    // Entered only once reading has succeeded, so a sound that failed is tried again next time.
    return clips[std::string(name)] = clip;
}

std::shared_ptr<AudioClip> AudioClip::FromContent(const Value& value) {
    const std::string& name = value.AsText();
    try {
        return Load(name);
    } catch (const ContentError& failure) {
        value.Fail(failure.what());
    }
}

// Members are initialised in the order of their declaration, and `_sampleCount` stands before
// `_samples`, so the size is taken before the vector is moved away. With two channels, 2000
// samples count as 1000.
AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<std::int16_t> samples)
    : _name(std::move(name)),
      _frequency(frequency),
      _channels(channels),
      _sampleCount(static_cast<int>(samples.size()) / channels),
      _samples(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::ReadOgg(std::string_view name, const std::string& path) {
    std::string file = Content::Instance().Read(path);
    const auto stream = OpenOgg(file);
    const stb_vorbis_info info = stream ? stb_vorbis_get_info(stream.get()) : stb_vorbis_info{};
    if (!stream || info.channels > MOST_CHANNELS) throw ContentError(path + ": is not mono or stereo Ogg Vorbis");

    auto clip = std::make_shared<AudioClip>(std::string(name), static_cast<int>(info.sample_rate), info.channels,
                                            std::vector<std::int16_t>());
    // The constructor made this 0 from the empty list, so the true length is taken from the
    // stream.
    clip->_sampleCount = static_cast<int>(stb_vorbis_stream_length_in_samples(stream.get()));
    // Moved only after the last read from the stream, which points into `file`.
    clip->_oggFile = std::move(file);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::ReadWav(std::string_view name, const std::string& path) {
    const std::string file = Content::Instance().Read(path);
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, &format, &bytes, &size);
    // Takes ownership before the checks, so the buffer is freed when they throw.
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owned(bytes, SDL_FreeWAV);
    // Demands 16-bit samples in the machine's own byte order, because they are copied below
    // without conversion.
    if (!bytes || format.format != AUDIO_S16SYS || format.channels > MOST_CHANNELS) {
        throw ContentError(path + ": is not 16-bit mono or stereo WAV");
    }

    std::vector<std::int16_t> samples(size / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes, samples.size() * sizeof(std::int16_t));
    return std::make_shared<AudioClip>(std::string(name), format.freq, format.channels, std::move(samples));
}

std::vector<std::int16_t> AudioClip::Decode() const {
    // An empty `_oggFile` marks a clip whose samples are already unpacked.
    if (_oggFile.empty()) return _samples;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(_sampleCount) * _channels);
    // The temporary decoder lives until the end of this statement. The last argument counts the
    // samples of all channels together, and if the stream yields fewer, the rest stays zero, which
    // is silence.
    stb_vorbis_get_samples_short_interleaved(OpenOgg(_oggFile).get(), _channels, samples.data(),
                                             static_cast<int>(samples.size()));
    return samples;
}

}  // namespace engine
