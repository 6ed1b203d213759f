#pragma once

#include <vector>

#include "profile/records/CelebrationReward.h"

namespace dashmere {

// The queue of rewards that have been earned and not yet paid. It lives in the profile, so it outlasts a restart.
class RewardManager {
public:
    static int rewardsToUnlockCount();

    // Earns a mystery box. It is rolled now, not when it is opened.
    static void AddRewardToUnlock(CelebrationRewardOrigin origin);
    // Queues a ready-made reward, which needs an origin and a type.
    static void AddRewardToUnlock(CelebrationReward reward);

    // Copies, in the queue's order.
    static std::vector<CelebrationReward> GetRewardsToUnlockForCelebration();
    static std::vector<CelebrationReward> GetWeeklyHuntRewardsToUnlock();

    // Gives the player what the reward holds, takes it off the queue and saves. Call it once for each reward.
    static void Payout(const CelebrationReward& reward);
    // Pays all but the boxes, with no celebration.
    static void PayoutNonMysteryBoxRewards();
    static void RewardPayedOut(const CelebrationReward& reward);

    static bool IsRewardMysteryBox(const CelebrationReward& reward);

private:
    static void AddMysteryBoxToUnlock(CelebrationReward reward);
    static void PutNewHighScoreLast();
};

}  // namespace dashmere
