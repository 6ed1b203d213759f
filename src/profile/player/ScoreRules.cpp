/*
 * Computes the score multiplier and rank from the current mission set, and keeps the high score
 * and mission progress in the saved record. A mission index below 3 means a slot of the current
 * set; from 3 on it means an achievement. rawMultiplier feeds scoreMultiplier, which adds the
 * run's boosts, so a change of set or of doubling calls onScoreMultiplierChanged.
 */
#include <algorithm>

#include "profile/PlayerInfo.h"
#include "profile/catalogues/Upgrades.h"
#include "profile/ports/MissionProgress.h"
#include "profile/ports/RunBoosts.h"

namespace dashmere {
namespace {

constexpr int FIRST_ACHIEVEMENT_SLOT = 3;

// A file may lack the set's list, which then grows as its slots are written.
int& ProgressSlot(ProfileRecord& record, int mission) {
    const auto slot = static_cast<std::size_t>(mission);
    // A negative mission becomes a huge slot in the cast, so it lands here and at() throws.
    if (slot >= FIRST_ACHIEVEMENT_SLOT) return record.achievementProgress.at(slot - FIRST_ACHIEVEMENT_SLOT);
    if (slot >= record.missionSetProgress.size()) record.missionSetProgress.resize(slot + 1);
    return record.missionSetProgress[slot];
}

}  // namespace

void PlayerInfo::SetHighestScore(int score) {
    if (score <= highestScore()) return;
    // Must be taken before the store below, which overwrites the score it keeps.
    _oldHighestScore = highestScore();
    Store(_saved.highestScore, score);
    onHighScoreChanged();
}

void PlayerInfo::ResetHighestScoreTo(int score) {
    // Old and new score end up equal, so no gain is left between them.
    _oldHighestScore = score;
    if (Change(_saved.highestScore, score)) onHighScoreChanged();
}

int PlayerInfo::rawMultiplier() const {
    // Set 0 gives 1, and later sets add 1 each up to the maximum.
    return std::clamp(currentMissionSet() + 1, 0, Globals::MAX_MULTIPLIER);
}

int PlayerInfo::scoreMultiplier() const {
    const RunBoosts& boosts = RunBoosts::Instance();
    int multiplier = rawMultiplier();
    if (boosts.scoreBoosterActivated()) multiplier += Upgrades::SCORE_BOOSTER_MULTIPLIER;
    if (boosts.plusMultiplierEnabled()) multiplier += Upgrades::PLUS_MULTIPLIER_MYSTERY_POWERUP;
    // Doubling comes last, so it doubles the boosts too, and the result may exceed MAX_MULTIPLIER:
    // a raw 5 with a boost of 5 gives 20.
    return _doubleScore ? 2 * multiplier : multiplier;
}

void PlayerInfo::SetDoubleScore(bool isDoubled) {
    if (std::exchange(_doubleScore, isDoubled) != isDoubled) onScoreMultiplierChanged();
}

void PlayerInfo::InitCurrentMissionSet(int missionSet, int missionCount, bool resetProgress) {
    // The same set again returns here, so its progress survives even when resetProgress is true.
    if (!Change(_saved.currentMissionSet, missionSet)) return;
    if (resetProgress) _saved.missionSetProgress.assign(static_cast<std::size_t>(missionCount), 0);
    onScoreMultiplierChanged();
}

int PlayerInfo::GetCurrentRank() const {
    const int setsPerRank = MissionProgress::Instance().GetNumberOfBasicMission();
    // Rounds down: with 30 sets per rank, set 65 is rank 2. The zero check prevents a division by
    // zero while no missions are provided.
    return setsPerRank == 0 ? 0 : currentMissionSet() / setsPerRank;
}

int PlayerInfo::GetCurrentMissionProgress(int mission) const {
    const auto slot = static_cast<std::size_t>(mission);
    if (slot >= FIRST_ACHIEVEMENT_SLOT) return _saved.achievementProgress.at(slot - FIRST_ACHIEVEMENT_SLOT);
    // Reading never grows the list, unlike ProgressSlot; an absent slot counts as 0.
    return slot < _saved.missionSetProgress.size() ? _saved.missionSetProgress[slot] : 0;
}

void PlayerInfo::SetCurrentMissionProgress(int mission, int progress) {
    const int before = std::exchange(ProgressSlot(_saved, mission), progress);
    _dirty |= mission < FIRST_ACHIEVEMENT_SLOT && progress != before;
}

bool PlayerInfo::IncrementCurrentMissionProgress(int mission, int target) {
    int& progress = ProgressSlot(_saved, mission);
    // Keeps the result true only for the call that reaches the target: with target 3, going from 2
    // to 3 returns true and the next call returns false.
    if (progress >= target) return false;
    Increase(progress);
    return progress == target;
}

int PlayerInfo::missionCompletedSum() {
    // 0 means not filled in yet. Set 4 then gives 5, which later calls return unchanged.
    if (_saved.missionCompletedSum == 0) _saved.missionCompletedSum = currentMissionSet() + 1;
    return _saved.missionCompletedSum;
}

}  // namespace dashmere
