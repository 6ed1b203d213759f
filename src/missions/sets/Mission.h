#pragma once

#include <string>

#include "engine/base/text/Numbers.h"
#include "missions/sets/MissionType.h"
#include "profile/records/MissionTarget.h"
#include "profile/text/StringID.h"

namespace dashmere {

struct Mission {
    MissionType type = MissionType::none;

    // The amount to reach or, for a kind that completes if less, to stay within.
    int goal = 0;
};

// How a kind of mission is worded and counted.
struct MissionTemplate {
    // Each takes the goal as {0}, and the long two a second number as {1}. The single forms are for a goal of 1.
    StringID description = StringID::Null;
    StringID descriptionSingle = StringID::Null;
    StringID ultraShortDescription = StringID::Null;
    StringID ultraShortDescriptionSingle = StringID::Null;

    MissionTarget missionTarget = MissionTarget::none;

    // Its progress lasts for one run, and only its completion is saved.
    bool singleRun = false;
    bool completeIfLess = false;
    bool completeIfEqual = false;

    // Whoever reports the target also takes the progress away when the condition breaks.
    bool resetDuringRun = false;
};

// A mission as it stands, for the screens.
struct MissionInfo {
    // The text of an open mission. The second number is usually what is left to do.
    std::string Description(int secondNumber) const;
    std::string Description() const { return Description(engine::SaturatingSubtract(mission.goal, progress)); }

    // The text of a finished one.
    std::string ShortDescription() const;

    Mission mission;
    MissionTemplate missionTemplate;
    int progress = 0;
    bool complete = false;
};

// A storyline mission that a version of the tables put in another's place.
struct MissionReplacement {
    int versionNo;

    // The set is counted from 1 and the mission from 0.
    int missionSet;
    int missionNumberInSet;
};

}  // namespace dashmere
