#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"

namespace dashmere {

// The ticking of a count-up, which rises by an octave from its start to its end.
class ScoreCounterSoundPlayer final : public engine::Component {
public:
    static void Describe(engine::Fields<ScoreCounterSoundPlayer>& fields);

    // Called in every frame of the count-up, with its progress from 0 to 1.
    void PlayCoinSound(float countFactor);

    // One last tick follows, on the top note.
    void StopScoreSound() { playScore = false; }

private:
    void OnCreate() override;

    engine::Routine Tick();
    void PlayTick(float octaves);

    std::shared_ptr<engine::AudioClip> scoreSound;
    float volume = 0.3f;
    float stepDelay = 0.0625f;

    engine::Ref<engine::AudioSource> scoreSource;
    engine::RoutineHandle _ticking;
    float count = 0;
    bool playScore = false;
};

}  // namespace dashmere
