/*
 * Keeps the score, counters and power-up clocks of a run and passes what happens on to the
 * missions. Most counter setters go through `Count`, which stores the value and reports one step,
 * while 0 resets without a word to the missions. Points from metres and pickups meet in
 * `AddScore`, which feeds the score missions as well. `TriggerPowerup` puts a record in the list,
 * and `UpdatePowerupTimes` counts it down and takes it out when `IsOver` says so. Removing a board
 * or a swap only sets its time to 0, so the record leaves by that same path.
 */
#include "core/GameStats.h"

#include <algorithm>

#include "core/Game.h"
#include "engine/base/Services.h"
#include "engine/base/text/Numbers.h"
#include "engine/base/time/Time.h"
#include "profile/PlayerInfo.h"
#include "profile/ports/MissionProgress.h"
#include "world/powerups/hoverboard/Hoverboard.h"

namespace dashmere {

using namespace engine;

namespace {

using Target = MissionTarget;
using Targets = std::initializer_list<MissionTarget>;

// Multiplied by the raw multiplier: with a multiplier of 5, 10 coins give 10 * (5 * 2) = 100
// points.
constexpr int SCORE_PER_COIN = 2;

void Report(Targets targets, int magnitude) {
    for (const MissionTarget target : targets) MissionProgress::Instance().PlayerDidThis(target, magnitude);
}

// Sets a counter. Unless that resets it, some missions get a step further and some streaks are broken.
void Count(int& counter, int value, Targets advanced, Targets broken = {}) {
    // The size of the change does not matter: going from 3 to 7 still reports a single step. That
    // is why callers count up by one.
    counter = value;
    if (value == 0) return;
    Report(advanced, 1);
    for (const MissionTarget target : broken) MissionProgress::Instance().RemoveProgressForThis(target);
}

bool IsOneOf(PowerupType type, std::initializer_list<PowerupType> types) {
    return std::ranges::find(types, type) != types.end();
}

// What is paused loses no time, and neither do sneakers under a board that jumps as high as they do.
bool IsFrozen(PowerupType type, const Game& game) {
    using enum PowerupType;
    // In flight the board, the sneakers and the double jump wait. A board that is already cooling
    // down waits too, since its cool-down runs on the same clock.
    if (game.IsFlying() && IsOneOf(type, {hoverboard, supersneakers, doubleJump})) return true;
    const Ref<Hoverboard>& board = game.modifiers.hoverboard;
    return type == supersneakers && game.modifiers.IsActive(board) && board->IsCurrentBoardBoard01();
}

// A jetpack's record lasts until the landing, and a board's through its cool-down.
bool IsOver(const ActivePowerup& powerup, const Game& game) {
    // Exactly 0 still counts as running. A record whose time was set to 0 by `RunOut` therefore
    // goes in a later update, once its time is negative.
    if (powerup.timeLeft >= 0) return false;
    if (powerup.type == PowerupType::jetpack) return !game.IsInJetpackMode();
    if (powerup.type != PowerupType::hoverboard) return true;
    const float coolDown = PlayerInfo::Instance().GetHoverBoardCoolDown();
    // Below 0 the board's clock measures the cool-down. With a particle delay of 1 second and a
    // cool-down of 4, the record is over at -5.
    return powerup.timeLeft <= -(game.modifiers.hoverboard->WaitForParticlesDelay + coolDown);
}

}  // namespace

GameStats& GameStats::Instance() {
    return Service<GameStats>();
}

int GameStats::CoinToScoreConversion(int coins) {
    return SaturatingMultiply(coins, PlayerInfo::Instance().rawMultiplier() * SCORE_PER_COIN);
}

void GameStats::Reset() {
    bragNotifyDone = bragFacebookDone = false;
    duration = 0;
    // Must go together with `meters = 0` below. With an old mark of 800 left standing, a new run
    // would score nothing for its first 800 metres.
    ResetScore();
    // Goes through the setter so that listeners of `OnCoinsChanged` see the empty purse; 0 keeps
    // the missions out of it.
    SetCoins(0);
    SetScoreBoosterActivated(false);

    meters = metersRunLeftTrack = metersRunCenterTrack = metersRunRightTrack = 0;
    metersFly = metersRunGround = metersRunTrain = metersRunStation = 0;
    _coinsCoinMagnet = _coinsWithJetpack = 0;
    _jumps = _jumpsOverTrains = trackChanges = grindedTrains = 0;
    _rolls = _rollsLeftTrack = _rollsCenterTrack = _rollsRightTrack = 0;
    _dodgeBarrier = _jumpBarrier = jumpHighBarrier = 0;
    _trainHit = _barrierHit = guardHitScreen = 0;
    _letterPickups = _mysteryBoxPickups = _pickedUpPowerups = 0;
    // These four use their setters because a 0 also marks the type as not yet picked up in
    // `NoteOneOfEach`. Assigning the fields directly would leave last run's marks in place.
    SetJetpackPickups(0);
    SetSuperSneakerPickups(0);
    SetCoinMagnetsPickups(0);
    SetDoubleMultiplierPickups(0);
    coinsSummerized.clear();
}

void GameStats::ResetScore() {
    _score = 0;
    _metersLastUsedForScore = 0;
}

void GameStats::CalculateScore() {
    // Without new metres there is nothing to score, and the missions get no empty reports.
    if (meters <= _metersLastUsedForScore) return;
    // Takes the old mark and moves it up to `meters` in one go. From 100 to 112.5 metres with a
    // multiplier of 10, that is 12.5 * 10 = 125 points. The mark moves the whole way, so fractions
    // of a point are not carried over to the next call.
    const float newMeters = meters - std::exchange(_metersLastUsedForScore, meters);
    const int points = Saturate(static_cast<double>(newMeters) * PlayerInfo::Instance().scoreMultiplier());
    AddScore(points);

    const auto isBoard = [](const auto& powerup) { return powerup->type == PowerupType::hoverboard; };
    // Also true of an empty list. A board is allowed here; a record of another type stops the
    // progress.
    if (std::ranges::all_of(_listOfActivePowerups, isBoard)) Report({Target::NoPowerUpsWithoutScore}, points);
    if (_scoreBoosterActivated) Report({Target::ScoreWithScorebooster}, points);
}

void GameStats::AddScoreForPickup(PowerupType type) {
    using enum PowerupType;
    const bool isPowerup = IsOneOf(type, {jetpack, supersneakers, coinmagnet, doubleMultiplier});
    // Other types, such as boards and head starts, bring no points, although `TriggerPowerup`
    // calls this for them too.
    if (!isPowerup && !IsOneOf(type, {mysterybox, letters})) return;

    const int points = SCORE_FOR_PICKUPS * PlayerInfo::Instance().scoreMultiplier();
    AddScore(points);
    // Boxes and letters are no power-ups, so their points still count for a score made without
    // any.
    if (!isPowerup) Report({Target::NoPowerUpsWithoutScore}, points);
}

void GameStats::AddScore(int points) {
    _score = SaturatingAdd(_score, points);
    // The three streak targets gather points here and lose them in `SetCoins`, `SetRolls` and
    // `SetJumps`. The missions get the full points even where the score itself has reached its
    // limit.
    Report({Target::Score, Target::NoCoinsWithoutScore, Target::NoRollsWithoutScore, Target::NoJumpsWithoutScore},
           points);
}

void GameStats::SetScoreBoosterActivated(bool activated) {
    // Set before the trigger, so that a listener who asks finds the new state.
    _scoreBoosterActivated = activated;
    PlayerInfo::Instance().TriggerOnScoreMultiplierChanged();
}

std::shared_ptr<ActivePowerup> GameStats::TriggerPowerup(PowerupType type) {
    using enum PowerupType;
    const bool isHeadStart = IsOneOf(type, {headstart500, headstart2000, headstartShort, headstartLong});
    // A head start has no duration of its own here. With 0 seconds its record is gone after the
    // next update that takes time off it.
    const float seconds = isHeadStart ? 0 : PlayerInfo::Instance().GetPowerupDuration(type);
    auto powerup = std::make_shared<ActivePowerup>(ActivePowerup{type, seconds, Time::Now()});

    // Keeps one record per type at most. Whoever still holds the earlier pointer has a record that
    // is no longer counted down.
    std::erase_if(_listOfActivePowerups, [&](const auto& earlier) { return earlier->type == type; });
    AddScoreForPickup(type);
    _listOfActivePowerups.push_back(powerup);

    // Cleared first, so that the report stands for the number active now. When a second power-up
    // joins the first, the missions hear 2, not 2 on top of the earlier 1.
    MissionProgress::Instance().RemoveProgressForThis(Target::ActivePowerups);
    Report({Target::ActivePowerups}, static_cast<int>(_listOfActivePowerups.size()));
    return powerup;
}

void GameStats::UpdatePowerupTimes(float deltaTime) {
    const Game& game = Game::Instance();
    // Walks over a copy, because records are erased from the list inside the loop. The copy also
    // keeps the erased record alive until the loop is done.
    for (const auto& powerup : Powerups(_listOfActivePowerups)) {
        if (IsFrozen(powerup->type, game)) continue;
        powerup->timeLeft -= deltaTime;
        if (!IsOver(*powerup, game)) continue;

        // This is where a board that ran its course learns that its cool-down has ended; `IsOver`
        // held the record back until then.
        if (powerup->type == PowerupType::hoverboard) game.modifiers.hoverboard->OnCooldownOver();
        std::erase(_listOfActivePowerups, powerup);
    }
}

void GameStats::RemoveHoverBoardPowerup() {
    RunOut(PowerupType::hoverboard);
}

void GameStats::RemoveSwapCharacter() {
    RunOut(PowerupType::swapCharacter);
}

void GameStats::RunOut(PowerupType type) {
    for (const auto& powerup : _listOfActivePowerups) {
        // The record stays in the list, so a board still goes through its cool-down.
        if (powerup->type == type) powerup->timeLeft = 0;
    }
}

void GameStats::NoteOneOfEach(PowerupType type, int pickups) {
    if (pickups == 0) {
        // Creates the entry if there is none. Until this has happened, pickups of the type are
        // ignored below.
        _missionEachPowerupPickupStatus[type] = false;
        return;
    }
    const auto status = _missionEachPowerupPickupStatus.find(type);
    if (status == _missionEachPowerupPickupStatus.end() || status->second) return;
    // Asked before the type is marked, so a pickup made while the mission is not active does not
    // use the type up.
    if (!MissionProgress::Instance().IsMissionTargetActive(Target::OneOfEachPowerup)) return;
    status->second = true;
    Report({Target::OneOfEachPowerup}, 1);
}

void GameStats::SetCoins(int value) {
    _coins = value;
    OnCoinsChanged();
    if (value == 0) return;
    // One call stands for one coin, or for two while coins are doubled, whatever the value is.
    Report({Target::EarnCoin}, PlayerInfo::Instance().hasDoubleCoins() ? 2 : 1);
    MissionProgress::Instance().RemoveProgressForThis(Target::NoCoinsWithoutScore);
}

void GameStats::SetCoinsWithJetpack(int value) {
    Count(_coinsWithJetpack, value, {Target::CoinsWithJetpack});
}

void GameStats::SetCoinsWithPogoStick(int value) {
    Count(_coinsWithPogoStick, value, {Target::CollectCoinsWithPowerJumper});
}

void GameStats::SetCoinsInAir(int value) {
    Count(_coinsInAir, value, {Target::EarnCoinWithoutTouchingGround});
}

void GameStats::SetCoinsCollectedOnLeftTrack(int value) {
    Count(_coinsCollectedOnLeftTrack, value, {Target::CollectCoinsLeftLane});
}

void GameStats::SetCoinsCollectedOnCenterTrack(int value) {
    Count(_coinsCollectedOnCenterTrack, value, {Target::CollectCoinsCenterLane});
}

void GameStats::SetCoinsCollectedOnRightTrack(int value) {
    Count(_coinsCollectedOnRightTrack, value, {Target::CollectCoinsRightLane});
}

void GameStats::SetCoinsCoinMagnet(int value) {
    Count(_coinsCoinMagnet, value, {Target::CoinsWithMagnet});
}

void GameStats::SetJumps(int value) {
    // A jump is a step for one mission and the end of the streak for another; rolls work the same
    // way.
    Count(_jumps, value, {Target::Jump}, {Target::NoJumpsWithoutScore});
}

void GameStats::SetJumpsOverTrains(int value) {
    Count(_jumpsOverTrains, value, {Target::JumpTrain});
}

void GameStats::SetRolls(int value) {
    Count(_rolls, value, {Target::Roll}, {Target::NoRollsWithoutScore});
}

void GameStats::SetRollsLeftTrack(int value) {
    Count(_rollsLeftTrack, value, {Target::RollLeft});
}

void GameStats::SetRollsCenterTrack(int value) {
    Count(_rollsCenterTrack, value, {Target::RollCenter});
}

void GameStats::SetRollsRightTrack(int value) {
    Count(_rollsRightTrack, value, {Target::RollRight});
}

void GameStats::SetDodgeBarrier(int value) {
    // Shares `DodgeBarriers` with `SetJumpBarrier`: one barrier rolled under and one jumped make
    // two there, and one for each move's own target.
    Count(_dodgeBarrier, value, {Target::RollUnderBarriers, Target::DodgeBarriers});
}

void GameStats::SetJumpBarrier(int value) {
    Count(_jumpBarrier, value, {Target::JumpBarriers, Target::DodgeBarriers});
}

void GameStats::SetTrainHit(int value) {
    Count(_trainHit, value, {Target::CrashTrains});
}

void GameStats::SetMovingTrainHit(int value) {
    // Covers `CrashTrains` by itself, so setting `trainHit` for the same crash would count it
    // twice.
    Count(_movingTrainHit, value, {Target::DieToTrain, Target::CrashTrains});
}

void GameStats::SetBarrierHit(int value) {
    Count(_barrierHit, value, {Target::CrashBarriers});
}

void GameStats::SetJetpackPickups(int value) {
    // Comes with each of the four types of the one-of-each mission. Power jumpers, further down,
    // take no part in it.
    NoteOneOfEach(PowerupType::jetpack, value);
    Count(_jetpackPickups, value, {Target::Jetpack});
}

void GameStats::SetSuperSneakerPickups(int value) {
    NoteOneOfEach(PowerupType::supersneakers, value);
    Count(_superSneakerPickups, value, {Target::SuperSneakers});
}

void GameStats::SetCoinMagnetsPickups(int value) {
    NoteOneOfEach(PowerupType::coinmagnet, value);
    Count(_coinMagnetsPickups, value, {Target::Magnets});
}

void GameStats::SetDoubleMultiplierPickups(int value) {
    NoteOneOfEach(PowerupType::doubleMultiplier, value);
    Count(_doubleMultiplierPickups, value, {Target::DoubleMultiplier});
}

void GameStats::SetPowerJumperPickups(int value) {
    Count(_powerJumperPickups, value, {Target::PickUpPowerJumpers, Target::PickUpPowerJumpersSingleRun});
}

void GameStats::SetLetterPickups(int value) {
    Count(_letterPickups, value, {Target::Letters});
}

void GameStats::SetMysteryBoxPickups(int value) {
    Count(_mysteryBoxPickups, value, {Target::MysteryBoxes});
}

void GameStats::SetPickedUpPowerups(int value) {
    Count(_pickedUpPowerups, value, {Target::Powerups}, {Target::NoPowerUpsWithoutScore});
}

void GameStats::SetSaveMeTokenPickup(int value) {
    Count(_saveMeTokenPickup, value, {Target::PickupKeys});
}

void GameStats::SetFriendsDueled(int value) {
    Count(_friendsDueled, value, {Target::DuelFriends});
}

void GameStats::SetDuelWins(int value) {
    Count(_duelWins, value, {Target::WinDuels, Target::WinDuelsInARow});
}

void GameStats::SetDuelLosses(int value) {
    // Advances nothing. A loss, like a draw, only breaks the row of wins.
    Count(_duelLosses, value, {}, {Target::WinDuelsInARow});
}

void GameStats::SetDuelDraws(int value) {
    Count(_duelDraws, value, {}, {Target::WinDuelsInARow});
}

}  // namespace dashmere
