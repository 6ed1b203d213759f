/*
 * Turns the runner's events into run statistics and mission progress. `OnStart` subscribes to the
 * `Character` on the same object, and from then on the handlers add to `GameStats`, while stumbles
 * go to `MissionProgress` instead. The one piece of state kept between events is
 * `hasPassedTrainInJump`, which stops one jump from counting the same train twice.
 */
#include "core/character/CharacterStats.h"

#include "core/GameStats.h"
#include "profile/ports/MissionProgress.h"

namespace dashmere {
namespace {

// Works on the name of the obstacle's object, as `CharacterContacts` hands it to
// `Character::Stumble`. The names have to match exactly.
std::optional<MissionTarget> BumpInto(std::string_view name) {
    if (name == "blocker_standard" || name == "blocker_jump" || name == "blocker_roll")
        return MissionTarget::BumpBarrier;
    if (name == "bush" || name == "powerbox") return MissionTarget::BumpBush;
    if (name == "lightSignal") return MissionTarget::BumpLightSignal;
    if (name == "side" || name == "collider") return std::nullopt;
    // Whatever is not named above counts as a train, so a new kind of obstacle needs its own line
    // here to be told apart.
    return MissionTarget::BumpTrain;
}

}  // namespace

ENGINE_COMPONENT(CharacterStats);

void CharacterStats::OnStart() {
    character = GetComponent<Character>();
    character->OnChangeTrack.Add(this, &CharacterStats::OnChangeTrack);
    character->OnJump.Add(this, &CharacterStats::OnJump);
    character->OnRoll.Add(this, &CharacterStats::OnRoll);
    character->OnPassedObstacle.Add(this, &CharacterStats::OnPassedObstacle);
    character->OnJumpOverTrain.Add(this, &CharacterStats::OnJumpOverTrain);
    character->OnCriticalHit.Add(this, &CharacterStats::OnCriticalHit);
    character->OnStumble.Add(this, &CharacterStats::OnStumble);
}

void CharacterStats::OnChangeTrack() {
    ++GameStats::Instance().trackChanges;
}

void CharacterStats::OnJump() {
    // Each jump starts afresh; otherwise a marker passed in one jump would hide a train cleared in
    // the next.
    hasPassedTrainInJump = false;
    GameStats& stats = GameStats::Instance();
    stats.SetJumps(stats.jumps() + 1);
}

void CharacterStats::OnRoll() {
    GameStats& stats = GameStats::Instance();
    stats.SetRolls(stats.rolls() + 1);
    // The total goes up for every roll, and then one lane's count. During a lane change
    // `trackIndex` is still the lane being left, so a roll on the way from 1 to 2 counts for the
    // centre.
    switch (character->trackIndex) {
        case 0: return stats.SetRollsLeftTrack(stats.rollsLeftTrack() + 1);
        case 1: return stats.SetRollsCenterTrack(stats.rollsCenterTrack() + 1);
        case 2: return stats.SetRollsRightTrack(stats.rollsRightTrack() + 1);
    }
}

void CharacterStats::OnPassedObstacle(Character::ObstacleType type) {
    using enum Character::ObstacleType;
    GameStats& stats = GameStats::Instance();
    switch (type) {
        // A high barrier counts twice over: passing one adds 1 to `jumpHighBarrier` and, by
        // falling through, 1 to `jumpBarrier`.
        case JumpHighBarrier: ++stats.jumpHighBarrier; [[fallthrough]];
        case JumpBarrier: return stats.SetJumpBarrier(stats.jumpBarrier() + 1);
        case RollBarrier: return stats.SetDodgeBarrier(stats.dodgeBarrier() + 1);
        // The flag makes `OnJumpOverTrain` skip the landing that follows, so marker and landing
        // together add 1. A lower jump that misses the marker is counted at the landing instead.
        case JumpTrain: hasPassedTrainInJump = true; return CountJumpOverTrain();
        case None: return;
    }
}

// A jump high enough to pass over the train's marker also lands beyond the train, and counts once.
void CharacterStats::OnJumpOverTrain() {
    if (!hasPassedTrainInJump) CountJumpOverTrain();
}

void CharacterStats::CountJumpOverTrain() {
    GameStats& stats = GameStats::Instance();
    stats.SetJumpsOverTrains(stats.jumpsOverTrains() + 1);
}

void CharacterStats::OnCriticalHit(Character::CriticalHitType type) {
    using enum Character::CriticalHitType;
    GameStats& stats = GameStats::Instance();
    switch (type) {
        case Train: return stats.SetTrainHit(stats.trainHit() + 1);
        case Barrier: return stats.SetBarrierHit(stats.barrierHit() + 1);
        case MovingTrain: return stats.SetMovingTrainHit(stats.movingTrainHit() + 1);
        case None: return;
    }
}

void CharacterStats::OnStumble(Character::StumbleType, Character::StumbleHorizontalHit, Character::StumbleVerticalHit,
                               const std::string& colliderName) {
    // Only the name matters here, not the type or place of the stumble; `side` and `collider` give
    // no target and so no progress.
    if (const auto target = BumpInto(colliderName)) MissionProgress::Instance().PlayerDidThis(*target, 1);
}

}  // namespace dashmere
