#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;

// One sounding clip. It falls silent when it is destroyed, which must be before its output is.
class Voice {
public:
    struct Settings {
        float gain = 1;
        float pitch = 1;
        float pan = 0;  // from -1, left, to 1, right
        float highFrequencyGain = 1;
        bool loops = false;
    };

    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void Change(const Settings& settings);
    bool isOver() const;

private:
    friend class AudioOutput;

    Voice();

    unsigned _source = 0;
    unsigned _filter = 0;
};

// Where sound goes: the sound card, or a recording. Only one may be open at a time.
class AudioOutput {
public:
    static constexpr int RECORDING_FREQUENCY = 44100;
    static constexpr int RECORDING_CHANNELS = 2;

    // Both give null when there is no such device.
    static std::shared_ptr<AudioOutput> OpenSpeakers();
    static std::shared_ptr<AudioOutput> OpenRecording();

    ~AudioOutput();

    std::unique_ptr<Voice> Play(const std::shared_ptr<AudioClip>& clip, int firstSample,
                                const Voice::Settings& settings);
    void SetVolume(float volume);

    // Holds the speakers still while the game is in the background.
    void SetPaused(bool paused);

    // The next stretch of a recording, left and right alternating.
    std::vector<std::int16_t> Record(int sampleCount);

private:
    struct Backend;

    explicit AudioOutput(std::unique_ptr<Backend> backend);

    static std::shared_ptr<AudioOutput> Open(std::unique_ptr<Backend> backend, const int* attributes);
    unsigned BufferOf(const std::shared_ptr<AudioClip>& clip);

    std::unique_ptr<Backend> _backend;
};

}  // namespace engine
