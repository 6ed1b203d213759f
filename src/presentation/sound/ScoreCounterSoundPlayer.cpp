/*
 * Repeats one clip at a fixed delay while a count-up runs, at a pitch that follows the progress
 * last given to PlayCoinSound. The first call starts a routine that later calls only feed with new
 * values; once playScore is cleared, the routine leaves its loop after the current delay.
 */
#include "presentation/sound/ScoreCounterSoundPlayer.h"

#include <cmath>

#include "presentation/sound/AudioSourceExtensions.h"

namespace dashmere {

using namespace engine;

ENGINE_COMPONENT(ScoreCounterSoundPlayer);

void ScoreCounterSoundPlayer::Describe(Fields<ScoreCounterSoundPlayer>& fields) {
    fields.Required("scoreSound", &ScoreCounterSoundPlayer::scoreSound);
    fields.Optional("volume", &ScoreCounterSoundPlayer::volume);
    fields.Optional("stepDelay", &ScoreCounterSoundPlayer::stepDelay);
}

void ScoreCounterSoundPlayer::OnCreate() {
    scoreSource = AudioSourceExtensions::Add(object(), scoreSound, volume);
}

void ScoreCounterSoundPlayer::PlayCoinSound(float countFactor) {
    count = countFactor;
    playScore = true;
    if (!_ticking.isRunning()) _ticking = Start(Tick());
}

Routine ScoreCounterSoundPlayer::Tick() {
    while (playScore) {
        PlayTick(count);
        co_await Seconds(stepDelay);
    }
    PlayTick(1);
}

void ScoreCounterSoundPlayer::PlayTick(float octaves) {
    // Pitch doubles with each octave: 0 gives 1, 0.5 gives about 1.41 and 1 gives 2.
    scoreSource->pitch = std::exp2(octaves);
    scoreSource->Play();
}

}  // namespace dashmere
