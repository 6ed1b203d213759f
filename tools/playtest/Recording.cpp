/*
 * Captures the game's sound by giving the shared AudioMixer a recording output, stepping the
 * session and, after each frame, pulling as many samples as session time calls for. The samples
 * pile up in memory and are written in one go, after the mixer has let go of the output.
 */
#include "playtest/Recording.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

#include "engine/audio/AudioMixer.h"
#include "playtest/Session.h"

namespace dashmere::playtest {

using engine::AudioOutput;

namespace {

constexpr int FREQUENCY = AudioOutput::RECORDING_FREQUENCY;
constexpr int CHANNELS = AudioOutput::RECORDING_CHANNELS;

// Written to the file as it lies in memory, so the order and sizes of the fields are the format
// itself: 44 bytes without padding.
struct WavHeader {
    char fileKind[4] = {'R', 'I', 'F', 'F'};
    std::uint32_t bytesAfterThis = 0;
    char formatName[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatBytes = 16;
    std::uint16_t encoding = 1;  // plain integers
    std::uint16_t channels = CHANNELS;
    std::uint32_t frequency = FREQUENCY;
    std::uint32_t bytesPerSecond = FREQUENCY * CHANNELS * sizeof(std::int16_t);
    std::uint16_t bytesPerInstant = CHANNELS * sizeof(std::int16_t);
    std::uint16_t bitsPerSample = 16;
    char dataName[4] = {'d', 'a', 't', 'a'};
    std::uint32_t dataBytes = 0;
};

void WriteWav(const std::string& path, const std::vector<std::int16_t>& samples) {
    const auto bytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    // The size leaves out its own field and the one before it: 1000 bytes of samples give 1000 +
    // 44 - 8 = 1036.
    const WavHeader header{.bytesAfterThis = bytes + std::uint32_t{sizeof(WavHeader)} - 8, .dataBytes = bytes};
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&header), sizeof(header));
    file.write(reinterpret_cast<const char*>(samples.data()), bytes);
    if (!file.flush()) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace

void Listen(Session& session, double seconds, const std::string& path) {
    const std::shared_ptr<AudioOutput> output = AudioOutput::OpenRecording();
    if (!output) throw std::runtime_error("OpenAL cannot record");
    engine::AudioMixer::Instance().SetOutput(output);

    std::vector<std::int16_t> samples;
    const double start = session.seconds();
    while (session.seconds() - start < seconds) {
        session.Step();
        // Counted from the start, so that rounding does not add up: were the frequency 44100,
        // eleven frames at 110 a second would give 4410 and not 11 * 401 = 4411. The cap keeps the
        // last frame within the length asked for.
        const long due = std::lround(std::min(session.seconds() - start, seconds) * FREQUENCY);
        const auto stretch = output->Record(static_cast<int>(due - std::ssize(samples) / CHANNELS));
        samples.insert(samples.end(), stretch.begin(), stretch.end());
    }
    engine::AudioMixer::Instance().SetOutput(nullptr);
    WriteWav(path, samples);
}

}  // namespace dashmere::playtest
