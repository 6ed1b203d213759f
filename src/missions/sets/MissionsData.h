#pragma once

#include <array>
#include <map>
#include <vector>

#include "missions/sets/Mission.h"

namespace dashmere {

using MissionSet = std::array<Mission, 3>;

// The mission sets in the order they are played, and what became of those of earlier versions.
class MissionsData {
public:
    static constexpr int NUMBER_OF_MISSIONS_IN_MISSION_SET = std::tuple_size_v<MissionSet>;

    // Raise it, and add to the two lists below, whenever a set changes or moves.
    static constexpr int MISSIONS_VERSION = 1;

    // Each of the storyline raises the multiplier. The others follow, and then come round for ever.
    static const std::vector<MissionSet> storylineMissions;
    static const std::vector<MissionSet> repeatableMissions;

    static const std::map<MissionType, MissionTemplate> missionTemplates;

    static const std::vector<MissionReplacement> missionsModificationsForStoryline;

    // For each version, the places of the sets that it added: ascending, and counted from 1.
    static const std::map<int, std::vector<int>> missionsInsertedForRepeatable;
};

}  // namespace dashmere
