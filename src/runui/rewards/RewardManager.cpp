/*
 * Adds to, lists and pays out the queue of pending rewards, which PlayerInfo holds; nothing is
 * stored here. Both ways of adding go through AddMysteryBoxToUnlock, which stamps a Uid, and then
 * move a new high score to the end. Payout takes the record off the queue, grants what it holds
 * and saves.
 */
#include "runui/rewards/RewardManager.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/maths/Random.h"
#include "profile/PlayerInfo.h"
#include "runui/rewards/MysteryBox.h"

namespace dashmere {

namespace {

using Origin = CelebrationRewardOrigin;

const std::vector<CelebrationReward>& Pending() {
    return PlayerInfo::Instance().pendingRewards();
}

}  // namespace

int RewardManager::rewardsToUnlockCount() {
    return static_cast<int>(Pending().size());
}

// The queue is saved once the best is last again, so that a restart celebrates in the same order.
void RewardManager::AddRewardToUnlock(CelebrationRewardOrigin origin) {
    // Lives to the end of the function, so it spans both the save inside AddMysteryBoxToUnlock and
    // the reordering after it.
    const PlayerInfo::SaveHold oneSave;
    if (const auto box = MysteryBox::TypeOf(origin)) {
        CelebrationReward reward = MysteryBox::Roll(*box);
        // Set after the roll, because IsRewardMysteryBox later knows a box by its origin alone.
        reward.origin = origin;
        AddMysteryBoxToUnlock(reward);
    } else {
        engine::Log::Warning("RewardManger Use this method for unknown prize only: MB, SMB,WCMB,WCSMB.");
    }
    PutNewHighScoreLast();
}

void RewardManager::AddRewardToUnlock(CelebrationReward reward) {
    const PlayerInfo::SaveHold oneSave;
    // Both must be set. A reward that lacks either is logged and dropped.
    if (reward.origin != Origin::Notset && reward.rewardType != CelebrationRewardType::_notset) {
        AddMysteryBoxToUnlock(reward);
    } else {
        engine::Log::Warning("RewardManager You can't add a not set reward to unlock");
    }
    PutNewHighScoreLast();
}

// A damaged record in the queue has no Uid either, and must not be taken for this one.
void RewardManager::AddMysteryBoxToUnlock(CelebrationReward reward) {
    if (reward.Uid > 0 && std::ranges::count(Pending(), reward.Uid, &CelebrationReward::Uid) > 0) return;
    // The caller's copy does not learn this Uid. The random part helps to keep apart rewards that
    // are stamped in the same tick.
    reward.Uid = engine::DateTime::Now().ticks() + engine::Random::Range(0, std::numeric_limits<int>::max());
    PlayerInfo::Instance().AddPendingReward(reward);
    PlayerInfo::Instance().SaveIfDirty();
}

// Moves the first high score found to the end: high score, coins, keys becomes coins, keys, high
// score. It adds through PlayerInfo directly, so the record keeps its Uid.
void RewardManager::PutNewHighScoreLast() {
    const auto found = std::ranges::find(Pending(), Origin::NewHighScore, &CelebrationReward::origin);
    if (found == Pending().end()) return;
    // Copied first, because removing the record invalidates the iterator.
    const CelebrationReward highScore = *found;
    PlayerInfo::Instance().RemovePendingReward(highScore);
    PlayerInfo::Instance().AddPendingReward(highScore);
}

std::vector<CelebrationReward> RewardManager::GetRewardsToUnlockForCelebration() {
    return Pending();
}

std::vector<CelebrationReward> RewardManager::GetWeeklyHuntRewardsToUnlock() {
    std::vector<CelebrationReward> prizes = Pending();
    std::erase_if(prizes, [](const auto& reward) { return reward.origin != Origin::WeeklyChallengeNormal; });
    return prizes;
}

// The record goes first, because granting can queue another reward, and that saves the profile.
void RewardManager::Payout(const CelebrationReward& reward) {
    PlayerInfo& player = PlayerInfo::Instance();
    // The reward is still read below, so it must not be a reference into the queue itself. An
    // element of a copied list will do.
    RewardPayedOut(reward);
    switch (reward.rewardType) {
        case CelebrationRewardType::coins: player.AddCoins(reward.amount); break;
        case CelebrationRewardType::keys: player.AddKeys(reward.amount); break;
        case CelebrationRewardType::powerup: player.IncreaseUpgradeAmount(reward.powerupType, reward.amount); break;
        case CelebrationRewardType::token: player.CollectToken(reward.characterType, reward.amount); break;
        case CelebrationRewardType::trophy: player.UnlockTrophy(reward.trophyType); break;
        // Other types grant nothing here, yet their record is already off the queue.
        default: break;
    }
    player.SaveIfDirty();
}

void RewardManager::PayoutNonMysteryBoxRewards() {
    // Loops over a copy, because Payout shrinks the queue. A reward that gets queued by a payout
    // waits for a later call.
    for (const CelebrationReward& reward : GetRewardsToUnlockForCelebration()) {
        if (!IsRewardMysteryBox(reward)) Payout(reward);
    }
}

// Grants nothing and leaves the saving to its caller, as Payout does it after granting.
void RewardManager::RewardPayedOut(const CelebrationReward& reward) {
    PlayerInfo::Instance().RemovePendingReward(reward);
}

bool RewardManager::IsRewardMysteryBox(const CelebrationReward& reward) {
    return MysteryBox::TypeOf(reward.origin).has_value();
}

}  // namespace dashmere
