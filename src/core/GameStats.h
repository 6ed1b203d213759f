#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/ActivePowerup.h"
#include "engine/base/Event.h"

namespace dashmere {

// The record of the current run. A counter is counted up by setting it to one more than it was; setting it to anything
// but 0 tells the missions. Those that only the missions read are never reset.
class GameStats {
public:
    using Powerups = std::vector<std::shared_ptr<ActivePowerup>>;

    static constexpr int SCORE_FOR_PICKUPS = 30;

    static GameStats& Instance();
    static int CoinToScoreConversion(int coins);

    // Leaves the running power-ups alone.
    void Reset();

    int score() const { return _score; }
    void ResetScore();

    // Scores the metres run since the last call.
    void CalculateScore();
    void AddScoreForPickup(PowerupType type);

    bool scoreBoosterActivated() const { return _scoreBoosterActivated; }
    void SetScoreBoosterActivated(bool activated);

    // Starts the clock of a power-up, or starts it again.
    std::shared_ptr<ActivePowerup> TriggerPowerup(PowerupType type);
    void UpdatePowerupTimes(float deltaTime);
    const Powerups& GetActivePowerups() const { return _listOfActivePowerups; }
    void ClearPowerups() { _listOfActivePowerups.clear(); }

    // These two let the time run out.
    void RemoveHoverBoardPowerup();
    void RemoveSwapCharacter();

    // For the mission that asks for one of each: which of the four have been picked up in this run.
    const std::map<PowerupType, bool>& MissionEachPowerupPickupStatus() const {
        return _missionEachPowerupPickupStatus;
    }

    // Coins, and the ways they were taken.
    int coins() const { return _coins; }
    void SetCoins(int value);
    int coinsWithJetpack() const { return _coinsWithJetpack; }
    void SetCoinsWithJetpack(int value);
    int coinsWithPogoStick() const { return _coinsWithPogoStick; }
    void SetCoinsWithPogoStick(int value);
    int coinsInAir() const { return _coinsInAir; }
    void SetCoinsInAir(int value);
    int coinsCollectedOnLeftTrack() const { return _coinsCollectedOnLeftTrack; }
    void SetCoinsCollectedOnLeftTrack(int value);
    int coinsCollectedOnCenterTrack() const { return _coinsCollectedOnCenterTrack; }
    void SetCoinsCollectedOnCenterTrack(int value);
    int coinsCollectedOnRightTrack() const { return _coinsCollectedOnRightTrack; }
    void SetCoinsCollectedOnRightTrack(int value);
    int coinsCoinMagnet() const { return _coinsCoinMagnet; }
    void SetCoinsCoinMagnet(int value);

    // Moves, and the obstacles passed and hit.
    int jumps() const { return _jumps; }
    void SetJumps(int value);
    int jumpsOverTrains() const { return _jumpsOverTrains; }
    void SetJumpsOverTrains(int value);
    int rolls() const { return _rolls; }
    void SetRolls(int value);
    int rollsLeftTrack() const { return _rollsLeftTrack; }
    void SetRollsLeftTrack(int value);
    int rollsCenterTrack() const { return _rollsCenterTrack; }
    void SetRollsCenterTrack(int value);
    int rollsRightTrack() const { return _rollsRightTrack; }
    void SetRollsRightTrack(int value);
    int dodgeBarrier() const { return _dodgeBarrier; }
    void SetDodgeBarrier(int value);
    int jumpBarrier() const { return _jumpBarrier; }
    void SetJumpBarrier(int value);
    int trainHit() const { return _trainHit; }
    void SetTrainHit(int value);
    int movingTrainHit() const { return _movingTrainHit; }
    void SetMovingTrainHit(int value);
    int barrierHit() const { return _barrierHit; }
    void SetBarrierHit(int value);

    // Pickups.
    int jetpackPickups() const { return _jetpackPickups; }
    void SetJetpackPickups(int value);
    int superSneakerPickups() const { return _superSneakerPickups; }
    void SetSuperSneakerPickups(int value);
    int coinMagnetsPickups() const { return _coinMagnetsPickups; }
    void SetCoinMagnetsPickups(int value);
    int doubleMultiplierPickups() const { return _doubleMultiplierPickups; }
    void SetDoubleMultiplierPickups(int value);
    int powerJumperPickups() const { return _powerJumperPickups; }
    void SetPowerJumperPickups(int value);
    int letterPickups() const { return _letterPickups; }
    void SetLetterPickups(int value);
    int mysteryBoxPickups() const { return _mysteryBoxPickups; }
    void SetMysteryBoxPickups(int value);
    int pickedUpPowerups() const { return _pickedUpPowerups; }
    void SetPickedUpPowerups(int value);
    int saveMeTokenPickup() const { return _saveMeTokenPickup; }
    void SetSaveMeTokenPickup(int value);

    // Duels.
    int friendsDueled() const { return _friendsDueled; }
    void SetFriendsDueled(int value);
    int duelWins() const { return _duelWins; }
    void SetDuelWins(int value);
    int duelLosses() const { return _duelLosses; }
    void SetDuelLosses(int value);
    int duelDraws() const { return _duelDraws; }
    void SetDuelDraws(int value);

    // The same count as `coinsWithJetpack`, unknown to the missions.
    int allCoinsInJetpack() const { return _coinsWithJetpack; }
    void SetAllCoinsInJetpack(int value) { _coinsWithJetpack = value; }

    engine::Event<> OnCoinsChanged;

    // Counters that the missions do not hear of.
    int coinsNotTouchingGround = 0;
    int grindedTrains = 0;
    int trackChanges = 0;
    int jumpHighBarrier = 0;
    int guardHitScreen = 0;
    int superMysteryBoxPickups = 0;
    std::vector<std::pair<int, int>> coinsSummerized;

    // In seconds, once the run is lost.
    float duration = 0;

    // The whole way in metres, and its shares by lane and by surface in world units.
    float meters = 0;
    float metersRunLeftTrack = 0;
    float metersRunCenterTrack = 0;
    float metersRunRightTrack = 0;
    float metersFly = 0;
    float metersRunGround = 0;
    float metersRunTrain = 0;
    float metersRunStation = 0;

    bool bragNotifyDone = false;
    bool bragFacebookDone = false;

private:
    void AddScore(int points);
    void NoteOneOfEach(PowerupType type, int pickups);
    void RunOut(PowerupType type);

    int _score = 0;
    float _metersLastUsedForScore = 0;
    bool _scoreBoosterActivated = false;
    Powerups _listOfActivePowerups;
    std::map<PowerupType, bool> _missionEachPowerupPickupStatus;

    int _coins = 0;
    int _coinsWithJetpack = 0;
    int _coinsWithPogoStick = 0;
    int _coinsInAir = 0;
    int _coinsCollectedOnLeftTrack = 0;
    int _coinsCollectedOnCenterTrack = 0;
    int _coinsCollectedOnRightTrack = 0;
    int _coinsCoinMagnet = 0;

    int _jumps = 0;
    int _jumpsOverTrains = 0;
    int _rolls = 0;
    int _rollsLeftTrack = 0;
    int _rollsCenterTrack = 0;
    int _rollsRightTrack = 0;
    int _dodgeBarrier = 0;
    int _jumpBarrier = 0;
    int _trainHit = 0;
    int _movingTrainHit = 0;
    int _barrierHit = 0;

    int _jetpackPickups = 0;
    int _superSneakerPickups = 0;
    int _coinMagnetsPickups = 0;
    int _doubleMultiplierPickups = 0;
    int _powerJumperPickups = 0;
    int _letterPickups = 0;
    int _mysteryBoxPickups = 0;
    int _pickedUpPowerups = 0;
    int _saveMeTokenPickup = 0;

    int _friendsDueled = 0;
    int _duelWins = 0;
    int _duelLosses = 0;
    int _duelDraws = 0;
};

}  // namespace dashmere
