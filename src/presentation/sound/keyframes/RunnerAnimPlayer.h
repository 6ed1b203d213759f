/*
 * Holds the sounds of the runner's clips and the private helpers that put them on frames. The List
 * methods run at creation and prepare keys for the base class, while the two private Play methods
 * answer keys during play.
 */
#pragma once

#include "presentation/sound/keyframes/AnimationSoundPlayer.h"

namespace dashmere {

// The runner's footsteps, jumps, board tricks, falls and spray can, each on its frame.
class RunnerAnimPlayer final : public AnimationSoundPlayer {
public:
    static void Describe(engine::Fields<RunnerAnimPlayer>& fields);

    // Takes effect from the next paint key; a spray that is already playing is not stopped.
    void PlayOrMutePaintSound(bool doPlay) { playPaintSound = doPlay; }

    AudioClipInfo run__LeftFoot, run__RightFoot, superRun__LeftFoot, superRun__RightFoot;
    AudioClipInfo groundLeft, groundRight, groundLeft_super, groundRight_super;
    AudioClipInfo jump, superJump, roll, landing;
    AudioClipInfo h_jump, h_roll, h_kick, h_miniKick, h_long, h_mid, h_short, h_landingGrind;
    AudioClipInfo idlePaintSpray, idlePaintSprayHigh, idlePaintShake;
    AudioClipInfo deathMovingTrain, deathBodyfall;

private:
    // Refers to its sound instead of holding it, so it is meant for the braces of a List call,
    // which copies the sound out.
    struct Key {
        int frame;
        const AudioClipInfo& sound;
    };
    using Player = void (RunnerAnimPlayer::*)(const KeyFrameAudio&);

    void OnCreate() override;

    void ListFootwork();
    void ListBoardTricks();
    void ListPainting();
    void ListFalls();
    void List(const char* clip, std::initializer_list<Key> keys, Player player = nullptr);

    void PlayJumpSound(const KeyFrameAudio& info);
    void PlayIdlePaintSound(const KeyFrameAudio& info);

    // True at first, so that paint sounds are heard even if no screen change is ever reported.
    bool playPaintSound = true;
};

}  // namespace dashmere
