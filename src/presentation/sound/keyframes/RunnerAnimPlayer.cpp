/*
 * Builds the table that says which sound falls on which frame of the runner's clips. OnCreate
 * fills the inherited AudioClips through List, and the base class attaches those keys in OnStart,
 * so the table must be complete by then. Plain keys are played by the base class. Jump and paint
 * keys carry a callback instead, which decides at the moment the frame is reached.
 */
#include "presentation/sound/keyframes/RunnerAnimPlayer.h"

#include "core/Game.h"
#include "presentation/sound/So.h"

namespace dashmere {

using namespace engine;

ENGINE_COMPONENT(RunnerAnimPlayer);

void RunnerAnimPlayer::Describe(Fields<RunnerAnimPlayer>& fields) {
    fields.Inherit<AnimationSoundPlayer>();
    fields.Optional("run__LeftFoot", &RunnerAnimPlayer::run__LeftFoot);
    fields.Optional("run__RightFoot", &RunnerAnimPlayer::run__RightFoot);
    fields.Optional("superRun__LeftFoot", &RunnerAnimPlayer::superRun__LeftFoot);
    fields.Optional("superRun__RightFoot", &RunnerAnimPlayer::superRun__RightFoot);
    fields.Optional("groundLeft", &RunnerAnimPlayer::groundLeft);
    fields.Optional("groundRight", &RunnerAnimPlayer::groundRight);
    fields.Optional("groundLeft_super", &RunnerAnimPlayer::groundLeft_super);
    fields.Optional("groundRight_super", &RunnerAnimPlayer::groundRight_super);
    fields.Optional("jump", &RunnerAnimPlayer::jump);
    fields.Optional("superJump", &RunnerAnimPlayer::superJump);
    fields.Optional("roll", &RunnerAnimPlayer::roll);
    fields.Optional("landing", &RunnerAnimPlayer::landing);
    fields.Optional("h_jump", &RunnerAnimPlayer::h_jump);
    fields.Optional("h_roll", &RunnerAnimPlayer::h_roll);
    fields.Optional("h_kick", &RunnerAnimPlayer::h_kick);
    fields.Optional("h_miniKick", &RunnerAnimPlayer::h_miniKick);
    fields.Optional("h_long", &RunnerAnimPlayer::h_long);
    fields.Optional("h_mid", &RunnerAnimPlayer::h_mid);
    fields.Optional("h_short", &RunnerAnimPlayer::h_short);
    fields.Optional("h_landingGrind", &RunnerAnimPlayer::h_landingGrind);
    fields.Optional("idlePaintSpray", &RunnerAnimPlayer::idlePaintSpray);
    fields.Optional("idlePaintSprayHigh", &RunnerAnimPlayer::idlePaintSprayHigh);
    fields.Optional("idlePaintShake", &RunnerAnimPlayer::idlePaintShake);
    fields.Optional("deathMovingTrain", &RunnerAnimPlayer::deathMovingTrain);
    fields.Optional("deathBodyfall", &RunnerAnimPlayer::deathBodyfall);
}

// Where two keys share a frame, the first has it.
void RunnerAnimPlayer::OnCreate() {
    // List copies each sound as it is now, so a sound field that is changed later does not reach
    // its keys. The exception is superJump, which is read when a jump plays.
    ListFootwork();
    ListBoardTricks();
    ListPainting();
    ListFalls();
}

void RunnerAnimPlayer::ListFootwork() {
    for (const char* run : {"run", "run2", "run3", "run4_long"}) List(run, {{1, run__LeftFoot}, {6, run__RightFoot}});
    // The long clip goes on past the two steps above, one every five frames: 10 is left, 15 right,
    // 20 left, and so on up to 110, which is left. That makes 21 more keys.
    for (int frame = 10; frame <= 110; frame += 5) {
        List("run4_long", {{frame, frame % 10 == 0 ? run__LeftFoot : run__RightFoot}});
    }
    List("superRun", {{1, superRun__RightFoot}, {10, superRun__LeftFoot}});
    // Both steps of a dodge use the same foot's sound, on frames 0 and 8.
    for (const int frame : {0, 8}) {
        List("dodgeLeft", {{frame, groundLeft}});
        List("dodgeRight", {{frame, groundRight}});
    }
    List("landing", {{1, landing}});
    // The key holds the normal jump sound, and PlayJumpSound may replace it when the jump happens.
    for (const char* clip : {"jump", "jump_salto", "jump2", "jump3"}) {
        List(clip, {{0, jump}}, &RunnerAnimPlayer::PlayJumpSound);
    }
    // Frame 0 of each jump already plays the jump, so these steps are never heard.
    List("jump", {{0, groundLeft}});
    List("jump_salto", {{0, groundRight}});
    List("jump2", {{0, groundLeft}});
    List("jump3", {{0, groundLeft}});
    constexpr const char* ROLLS[] = {"roll", "slide_roll2"};
    for (const char* clip : ROLLS) List(clip, {{1, roll}});
    // This step is on frame 0 and the roll on frame 1, so they do not compete for a frame and both
    // can be attached.
    for (const char* clip : ROLLS) List(clip, {{0, groundRight}});
}

void RunnerAnimPlayer::ListBoardTricks() {
    // Clip names here must match the animation's to the letter, spaces and capitals included. A
    // key whose clip is not found is dropped when it is attached, and its sound is then missing
    // without stopping anything else.
    List("h_landing", {{0, h_kick}});
    List("h_roll", {{0, h_roll}, {4, h_miniKick}});
    List("h_jump", {{1, h_kick}, {2, h_long}});
    List("h_jump2_kickflip", {{1, h_kick}, {4, h_long}, {21, h_short}});
    List("h_jump3_180", {{1, h_kick}, {2, h_short}, {8, h_mid}});
    List("h_jump4_360flip", {{1, h_kick}, {2, h_short}, {8, h_short}, {13, h_miniKick}, {19, h_mid}});
    List("h_jump5_Impossible", {{1, h_kick}, {2, h_mid}, {8, h_short}, {11, h_miniKick}, {22, h_mid}});
    List("h_jump6_nollie", {{1, h_kick}, {2, h_long}, {2, h_short}, {21, h_mid}});
    List("h_jump7_heelflip", {{3, h_kick}, {2, h_mid}, {8, h_short}, {13, h_miniKick}, {18, h_mid}});
    List("h_jump8_pop shuvit", {{1, h_kick}, {2, h_short}, {4, h_miniKick}, {10, h_mid}});
    List("h_jump9_fs360", {{2, h_kick}, {3, h_short}, {10, h_short}, {20, h_mid}});
    List("h_jump10_heel360",
         {{0, h_miniKick}, {4, h_kick}, {5, h_short}, {8, h_mid}, {11, h_short}, {14, h_miniKick}, {20, h_mid}});
    List("h_jump11_fs salto", {{1, h_kick}, {2, h_long}, {8, h_short}});
    // The three grind landings share one sound, so a further landing clip only needs its name
    // added to this list.
    for (const char* clip : {"h_Grind1_land", "h_Grind2_land", "h_Grind3_land"}) List(clip, {{1, h_landingGrind}});
}

// All nine keys go through the same callback, so one flag mutes the whole clip. They stay attached
// while muted, and nothing has to be listed again when the sound returns.
void RunnerAnimPlayer::ListPainting() {
    List("idlePaint",
         {{1, idlePaintSpray},
          {28, idlePaintShake},
          {100, idlePaintShake},
          {150, idlePaintSprayHigh},
          {200, idlePaintSpray},
          {237, idlePaintSpray},
          {260, idlePaintShake},
          {310, idlePaintSpray},
          {350, idlePaintSpray}},
         &RunnerAnimPlayer::PlayIdlePaintSound);
}

void RunnerAnimPlayer::ListFalls() {
    List("death_movingTrain", {{13, deathMovingTrain}});
    // These three deaths share one sound, placed on a different frame in each clip: 8, 11 and 2.
    List("death_lower", {{8, deathBodyfall}});
    List("death_bounce", {{11, deathBodyfall}});
    List("death_upper", {{2, deathBodyfall}});
}

// Only appends to AudioClips; nothing is attached yet. Several calls for one clip add up, and
// their order decides which key gets a shared frame. Without a player the callback stays empty,
// and the base class plays the key's sound through the pool.
void RunnerAnimPlayer::List(const char* clip, std::initializer_list<Key> keys, Player player) {
    for (const auto& [frame, sound] : keys) {
        // The inner braces fill the KeyFrameAction part with clip and frame, and state keeps its
        // default of false. The sound is then copied into Audio.
        KeyFrameAudio key{{clip, frame}, sound};
        // The callback is bound to this object, so superJump and playPaintSound are read from the
        // runner that listed the key.
        if (player) key.Callback = Bind(this, player);
        AudioClips.push_back(std::move(key));
    }
}

void RunnerAnimPlayer::PlayJumpSound(const KeyFrameAudio& info) {
    // The sneakers are checked on each jump, not when the key is listed, so picking them up
    // changes the very next jump.
    So::Instance().playSound(Game::Instance().HasSuperSneakers() ? superJump : info.Audio);
}

void RunnerAnimPlayer::PlayIdlePaintSound(const KeyFrameAudio& info) {
    // The flag is read only when a key is reached: a skipped sound is not made up for later.
    if (playPaintSound) So::Instance().playSound(info.Audio);
}

}  // namespace dashmere
