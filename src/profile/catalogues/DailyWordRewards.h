#pragma once

#include <algorithm>
#include <array>

#include "profile/records/MysteryBoxType.h"

namespace dashmere {

ENGINE_ENUM(DailyWordRewardType, Coins, MysteryBox);

struct DailyWordReward {
    DailyWordRewardType type = DailyWordRewardType::Coins;
    int coins = 0;
    MysteryBoxType mysteryBoxType = MysteryBoxType::Normal;
};

// What the daily word pays on each day of a streak.
class DailyWordRewards {
public:
    static constexpr std::array<DailyWordReward, 5> REWARDS = {{
        {DailyWordRewardType::Coins, 500},
        {DailyWordRewardType::Coins, 750},
        {DailyWordRewardType::Coins, 1050},
        {DailyWordRewardType::Coins, 1500},
        {DailyWordRewardType::MysteryBox, 0, MysteryBoxType::Super},
    }};

    // The first day is 0, and days past the table pay what its last does.
    static constexpr DailyWordReward GetRewardForDay(int dayIndex) {
        return REWARDS[std::min(static_cast<std::size_t>(std::max(dayIndex, 0)), REWARDS.size() - 1)];
    }
};

}  // namespace dashmere
