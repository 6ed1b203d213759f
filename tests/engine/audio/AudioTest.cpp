/*
 * Checks where a sound source stands in its clip and how loud it comes out, without needing real
 * speakers. Position is tested with no output set; loudness is tested by giving the mixer a
 * recording output and taking the peak of the samples it returns. The last test decodes the game's
 * own sounds and checks the error for one that cannot be decoded.
 */
#include <cmath>

#include "engine/assets/Content.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/time/Time.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

constexpr int FREQUENCY = AudioOutput::RECORDING_FREQUENCY;

std::shared_ptr<AudioClip> OneSecondTone(float hertz) {
    // As many samples as the frequency make exactly one second, so the tests can write positions
    // as fractions of FREQUENCY.
    std::vector<std::int16_t> samples(FREQUENCY);
    for (int i = 0; i < FREQUENCY; ++i) samples[i] = std::lround(16000 * std::sin(2 * PI * hertz * i / FREQUENCY));
    return std::make_shared<AudioClip>("tone", FREQUENCY, 1, std::move(samples));
}

class AudioTest : public EngineTest {
protected:
    AudioTest() { source->clip = OneSecondTone(8000); }

    // The peak of what is heard next, once a change of level has settled.
    float Loudness(AudioOutput& output) {
        Step();
        // This first twentieth of a second is thrown away, because it may still hold the slide
        // from the old level to the new.
        output.Record(FREQUENCY / 20);
        int peak = 0;
        for (const int sample : output.Record(FREQUENCY / 20)) peak = std::max(peak, std::abs(sample));
        return static_cast<float>(peak);
    }

    Ref<AudioSource> source = Object::Create("Speaker")->AddComponent<AudioSource>();
};

TEST_F(AudioTest, ASourceKeepsItsPlaceWithoutADeviceAndWhileTheGameIsPaused) {
    Time::SetScale(0);
    source->pitch = 2;
    source->SetTimeSamples(FREQUENCY / 4);
    source->Play();
    // Fifteen steps are a quarter of a second, and pitch 2 doubles that: 0.25 + 0.5 = 0.75. Eight
    // more steps would reach 1.02, past the end, so the source stops.
    Step(15);
    EXPECT_NEAR(source->timeSamples(), FREQUENCY * 0.75, 2);
    Step(8);
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    source->Play();
    // 45 steps at pitch 2 play 1.5 seconds, which wraps to 0.5 in the one-second clip.
    Step(45);
    EXPECT_NEAR(source->timeSamples(), FREQUENCY * 0.5, 2);
    source->object().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

// What the sound library says of the devices that it could not open is for the log, whether it then finds one or not.
TEST_F(AudioTest, LookingForSpeakersPrintsNothing) {
    testing::internal::CaptureStderr();
    const auto speakers = AudioOutput::OpenSpeakers();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(AudioTest, WhatIsHeardFollowsVolumeDistanceAndTheLowPass) {
    source->loop = true;
    source->Play();
    const auto output = AudioOutput::OpenRecording();
    AudioMixer::Instance().SetOutput(output);
    const float full = Loudness(*output);
    // The later checks divide by this level, so a silent output has to end the test here.
    ASSERT_GT(full, 4000);

    AudioListener::SetVolume(0.5f);
    EXPECT_NEAR(Loudness(*output) / full, 0.5, 0.05);
    // Back to full before the next check, or the two reductions would multiply.
    AudioListener::SetVolume(1);

    source->lowPassGain = 0.1f;
    EXPECT_LT(Loudness(*output) / full, 0.2);
    // The low pass gain stays at 0.1, so the distance check below relies on the bypass to take the
    // filter out.
    source->bypassEffects = true;

    source->spatialBlend = 1;
    source->rolloffMode = AudioRolloffMode::Linear;
    // A quarter is left at 375, as on a straight line that reaches silence at 500: 125 / 500.
    source->object().SetLocalZ(375);
    EXPECT_NEAR(Loudness(*output) / full, 0.25, 0.05);

    source->Stop();
    EXPECT_LT(Loudness(*output), 10);
}

TEST_F(AudioTest, EveryBakedSoundDecodesAndABrokenOneIsNamed) {
    for (const char* extension : {".ogg", ".wav"}) {
        for (const std::string& name : Content::Instance().List("art/sounds", extension)) {
            // One sample other than zero is enough; a sound that decodes to nothing or to pure
            // silence fails.
            EXPECT_THAT(AudioClip::Load(name)->Decode(), ::testing::Contains(::testing::Ne(0))) << name;
        }
    }
    Content::Instance().Override("art/sounds/broken.ogg", "not a sound");
    EXPECT_THAT([] { Build("components: {AudioSource: {clip: broken}}"); },
                ::testing::ThrowsMessage<ContentError>(::testing::HasSubstr("art/sounds/broken.ogg")));
}

}  // namespace
}  // namespace engine
