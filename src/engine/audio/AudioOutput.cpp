/*
 * Plays clips through OpenAL, on the default device or on a loopback device whose sound is read
 * back as samples. Open makes a device's context current, and the calls that follow act on that
 * current context without naming it. Play gives each voice its own source and filter, while
 * BufferOf shares one decoded buffer among all voices of a clip. Teardown therefore has an order:
 * voices, then buffers, then the context, then the device.
 */
#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// While the sound library looks for a device, it prints a complaint about each one that it cannot open. Those lines go
// to the log's information instead, so that a machine without a sound card only hears from the game that it is
// silent.
class DeviceSearchMessages {
public:
    DeviceSearchMessages() : _file(std::tmpfile()) {
        if (!_file) return;
        std::fflush(stderr);
        _standardError = dup(STDERR_FILENO);
        // If the redirection fails, the copy is closed at once and messages go to standard error
        // as usual.
        if (_standardError < 0 || dup2(fileno(_file), STDERR_FILENO) < 0) Restore();
    }
    DeviceSearchMessages(const DeviceSearchMessages&) = delete;
    DeviceSearchMessages& operator=(const DeviceSearchMessages&) = delete;

    ~DeviceSearchMessages() {
        // Standard error comes back before anything is logged, since the log prints there too and
        // would otherwise write into the file being read.
        Restore();
        if (!_file) return;
        std::rewind(_file);
        char line[512];
        // A line longer than 511 characters arrives in pieces, each logged as its own message.
        while (std::fgets(line, sizeof line, _file)) {
            std::string_view text(line);
            if (text.ends_with('\n')) text.remove_suffix(1);
            Log::Info(text);
        }
        std::fclose(_file);
    }

private:
    void Restore() {
        // A negative descriptor means that nothing is redirected, so a second call does nothing.
        if (_standardError < 0) return;
        // Text still buffered belongs to the search, so it is flushed into the file before the
        // descriptor is switched back.
        std::fflush(stderr);
        dup2(_standardError, STDERR_FILENO);
        close(_standardError);
        _standardError = -1;
    }

    std::FILE* _file;
    int _standardError = -1;
};

}  // namespace

Voice::Voice() {
    alGenSources(1, &_source);
    alGenFilters(1, &_filter);
    alFilteri(_filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    // Positions count from the listener, which is what lets Change express a pan as a position.
    alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
}

Voice::~Voice() {
    alDeleteSources(1, &_source);
    alDeleteFilters(1, &_filter);
}

void Voice::Change(const Settings& settings) {
    const float pan = std::clamp(settings.pan, -1.0f, 1.0f);
    alSourcef(_source, AL_GAIN, settings.gain);
    alSourcef(_source, AL_PITCH, std::max(settings.pitch, 0.0f));
    // The position lies on a half circle of radius 1 in front of the listener: a pan of 0.6 gives
    // (0.6, 0, -0.8). Without the clamp above, the root could be of a negative number.
    alSource3f(_source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
    alSourcei(_source, AL_LOOPING, settings.loops);
    alFilterf(_filter, AL_LOWPASS_GAINHF, settings.highFrequencyGain);
    // OpenAL copies a filter's values when it is attached, so it has to be attached again after
    // every change.
    alSourcei(_source, AL_DIRECT_FILTER, static_cast<ALint>(_filter));
}

bool Voice::isOver() const {
    // If the query fails, the voice counts as over and can be cleared away.
    ALint state = AL_STOPPED;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    return state != AL_PLAYING;
}

struct AudioOutput::Backend {
    explicit Backend(ALCdevice* opened) : device(opened) {}

    ~Backend() {
        // Deleting buffers needs the context to be current still, and a device can only be closed
        // once its context is gone.
        for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context = nullptr;
    std::map<std::shared_ptr<AudioClip>, ALuint> buffers;
};

AudioOutput::AudioOutput(std::unique_ptr<Backend> backend) : _backend(std::move(backend)) {}

AudioOutput::~AudioOutput() = default;

std::shared_ptr<AudioOutput> AudioOutput::OpenSpeakers() {
    // Lives until Open has returned, so complaints from making the context are caught as well.
    const DeviceSearchMessages quiet;
    return Open(std::make_unique<Backend>(alcOpenDevice(nullptr)), nullptr);
}

std::shared_ptr<AudioOutput> AudioOutput::OpenRecording() {
    // clang-format off
    static constexpr ALCint FORMAT[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
        ALC_FREQUENCY, RECORDING_FREQUENCY,
        0};
    // clang-format on
    return Open(std::make_unique<Backend>(alcLoopbackOpenDeviceSOFT(nullptr)), FORMAT);
}

std::shared_ptr<AudioOutput> AudioOutput::Open(std::unique_ptr<Backend> backend, const int* attributes) {
    if (backend->device) backend->context = alcCreateContext(backend->device, attributes);
    // On failure the backend is destroyed on return, which closes whatever part of it was opened.
    if (!backend->context || !alcMakeContextCurrent(backend->context)) return nullptr;
    // The gain given to a voice already accounts for distance, so OpenAL must not fade it a second
    // time.
    alDistanceModel(AL_NONE);
    return std::shared_ptr<AudioOutput>(new AudioOutput(std::move(backend)));
}

std::unique_ptr<Voice> AudioOutput::Play(const std::shared_ptr<AudioClip>& clip, int firstSample,
                                         const Voice::Settings& settings) {
    std::unique_ptr<Voice> voice(new Voice);
    voice->Change(settings);
    alSourcei(voice->_source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    // The offset refers to the attached buffer, so it follows the buffer, and it precedes the
    // start so that nothing is heard from the wrong place.
    alSourcei(voice->_source, AL_SAMPLE_OFFSET, firstSample);
    alSourcePlay(voice->_source);
    return voice;
}

unsigned AudioOutput::BufferOf(const std::shared_ptr<AudioClip>& clip) {
    // A new clip gets an entry of 0, which is no real buffer's name and so marks it as not yet
    // decoded. The key holds the clip, so clip and buffer both stay in memory until the output
    // closes.
    ALuint& buffer = _backend->buffers[clip];
    if (buffer == 0) {
        const std::vector<std::int16_t> samples = clip->Decode();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip->channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip->frequency());
    }
    return buffer;
}

void AudioOutput::SetVolume(float volume) {
    alListenerf(AL_GAIN, volume);
}

void AudioOutput::SetPaused(bool paused) {
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_backend->device);
}

std::vector<std::int16_t> AudioOutput::Record(int sampleCount) {
    // One sample here is a left and right pair, so a count of 100 returns 200 numbers.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(sampleCount) * RECORDING_CHANNELS);
    alcRenderSamplesSOFT(_backend->device, samples.data(), sampleCount);
    return samples;
}

}  // namespace engine
