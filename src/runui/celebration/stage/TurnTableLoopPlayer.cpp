/*
 * Plays a randomly picked looping clip whose volume and pitch glide to random targets, and glides
 * it down to silence on request. StartLoop and StopLoop each cancel the running fade and start
 * their own, FadeIn or FadeOut, and both of these leave the glide to Wind. OnCreate has to run
 * first, since it adds the two audio sources: one for the loop and one for the clip that sounds at
 * each start.
 */
#include "runui/celebration/stage/TurnTableLoopPlayer.h"

#include "common/motion/pTween.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/maths/Random.h"

namespace dashmere {

using engine::Random;

ENGINE_COMPONENT(TurnTableLoopPlayer);

void TurnTableLoopPlayer::Describe(engine::Fields<TurnTableLoopPlayer>& fields) {
    fields.Required("audioLoopInfo", &TurnTableLoopPlayer::audioLoopInfo);
    fields.Required("audioRewardInfo", &TurnTableLoopPlayer::audioRewardInfo);
    fields.Message("StartLoop", &TurnTableLoopPlayer::StartLoop);
    fields.Message("StopLoop", &TurnTableLoopPlayer::StopLoop);
}

void TurnTableLoopPlayer::OnCreate() {
    audioSource = object().AddComponent<engine::AudioSource>();
    rewardSource = object().AddComponent<engine::AudioSource>();
}

void TurnTableLoopPlayer::StartLoop() {
    // Two fades at once would both write the source's volume and pitch, so the old one has to end
    // first.
    StopAllRoutines();
    Start(FadeIn());
    rewardSource->clip = audioRewardInfo.Clip;
    rewardSource->pitch = Random::Range(audioRewardInfo.minPitch, audioRewardInfo.maxPitch);
    rewardSource->volume = Random::Range(audioRewardInfo.minVolume, audioRewardInfo.maxVolume);
    rewardSource->Play();
}

void TurnTableLoopPlayer::StopLoop() {
    StopAllRoutines();
    Start(FadeOut());
}

engine::Routine TurnTableLoopPlayer::FadeIn() {
    const AudioLoopInfo& info = audioLoopInfo;
    // Without clips there is no loop, but StartLoop still plays the reward clip.
    if (info.clips.empty()) co_return;
    audioSource->clip = Random::Pick(info.clips);
    audioSource->loop = true;
    audioSource->Play();
    audioSource->volume = Random::Range(info.minStartVolume, info.maxStartVolume);
    audioSource->pitch = Random::Range(info.minStartPitch, info.maxStartPitch);

    const float seconds = Random::Range(info.minStartTime, info.maxStartTime);
    const float volume = Random::Range(info.minTargetVolume, info.maxTargatVolume);
    co_await Wind(seconds, volume, Random::Range(info.minTargetPitch, info.maxTargetPitch));
}

engine::Routine TurnTableLoopPlayer::FadeOut() {
    audioSource->Play();
    const float seconds = Random::Range(audioLoopInfo.minStopTime, audioLoopInfo.maxStopTime);
    co_await Wind(seconds, 0, Random::Range(audioLoopInfo.minStopPitch, audioLoopInfo.maxStopPitch));
    audioSource->Stop();
}

engine::Routine TurnTableLoopPlayer::Wind(float seconds, float volume, float pitch) {
    // The starting values are captured as Wind is called, so a stop halfway through a fade-in
    // glides down from the volume reached by then, say 0.4, without a jump.
    return pTween::To(seconds,
                      [=, this, fromVolume = audioSource->volume, fromPitch = audioSource->pitch](float share) {
                          audioSource->volume = engine::Lerp(fromVolume, volume, share);
                          audioSource->pitch = engine::Lerp(fromPitch, pitch, share);
                      });
}

}  // namespace dashmere
