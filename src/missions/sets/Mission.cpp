/*
 * Words a mission from string ids and its numbers. A goal of exactly 1 picks the single form,
 * while 0, 2 and more take the plural one.
 */
#include "missions/sets/Mission.h"

#include "profile/text/Strings.h"

namespace dashmere {

std::string MissionInfo::Description(int secondNumber) const {
    const StringID text = mission.goal == 1 ? missionTemplate.descriptionSingle : missionTemplate.description;
    return Strings::Format(text, mission.goal, secondNumber);
}

std::string MissionInfo::ShortDescription() const {
    const StringID text =
        mission.goal == 1 ? missionTemplate.ultraShortDescriptionSingle : missionTemplate.ultraShortDescription;
    return Strings::Format(text, mission.goal);
}

}  // namespace dashmere
