#pragma once

#include <array>
#include <string_view>

#include "missions/sets/Mission.h"

namespace dashmere {

// The game service's achievements. Their goals are missions that never leave.
class Achievements {
public:
    static constexpr int NUMBER_OF_ACHIEVEMENTS = 41;
    static constexpr int NOT_FOUND = -1;

    static Achievements& Instance();
    Achievements();

    // Of the first of that kind.
    int getAchievementIndexInArray(MissionType type) const;

    // The rides taken so far, as far as their achievement counts.
    int GetNumberOfHoverboardsUsed() const;

    std::array<std::string_view, NUMBER_OF_ACHIEVEMENTS> achievementIds;
    std::array<Mission, NUMBER_OF_ACHIEVEMENTS> achievementArray;
};

}  // namespace dashmere
