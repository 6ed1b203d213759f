/*
 * Fills a panel's mission lines and progress bar from what MissionsManager knows at that moment.
 * Refresh asks for one slot after another, lets each line draw itself, and derives the bar from
 * the finished ones. Nothing is updated in between, so whoever changes a mission has to call
 * Refresh again.
 */
#include "missions/sets/MissionList.h"

#include <algorithm>

#include "core/Game.h"
#include "core/GameStats.h"
#include "engine/base/text/Numbers.h"
#include "missions/sets/MissionsManager.h"
#include "profile/text/Strings.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {
namespace {

constexpr float DONE_ALPHA = 0.5f;

int SecondsOfPausedRun() {
    const bool isPaused = UIScreenController::Instance().GetTopScreenName() == UIScreens::PAUSE_SCREEN;
    return isPaused ? engine::Saturate(Game::Instance().GetDuration()) : 0;
}

std::string TextOf(const MissionInfo& info) {
    if (info.complete) return info.ShortDescription();
    // For these two kinds the goal minus the progress is not the number to show, so the second
    // number comes from the run itself. Finished missions have left above, as the short text takes
    // no second number.
    if (info.mission.type == MissionType::TimeDeath) return info.Description(SecondsOfPausedRun());
    if (info.mission.type == MissionType::OneOfEachPowerup) return info.Description(MissionList::oneOfEach());
    return info.Description();
}

}  // namespace

ENGINE_COMPONENT(MissionList);

void MissionList::Line::Describe(engine::Fields<Line>& fields) {
    fields.Required("MissionLabel", &Line::MissionLabel);
    fields.Required("MissionNumber", &Line::MissionNumber);
    fields.Required("MissionCheckBox", &Line::MissionCheckBox);
}

void MissionList::Line::Show(const MissionInfo& mission, int number) const {
    MissionLabel->SetText(TextOf(mission));
    MissionLabel->SetAlpha(mission.complete ? DONE_ALPHA : 1);
    MissionNumber->SetText(mission.complete ? "" : std::to_string(number));
    MissionCheckBox->SetActive(mission.complete);
}

void MissionList::Describe(engine::Fields<MissionList>& fields) {
    fields.Required("lines", &MissionList::lines);
    fields.Required("missionProgressSlider", &MissionList::missionProgressSlider);
    fields.Required("progressLabel", &MissionList::progressLabel);
}

int MissionList::oneOfEach() {
    const GameStats& run = GameStats::Instance();
    const std::array pickups = {run.doubleMultiplierPickups(), run.coinMagnetsPickups(), run.superSneakerPickups(),
                                run.jetpackPickups()};
    // Counts the kinds not yet picked up: pickups of 2, 0, 1 and 0 give 2. Outside a run the
    // counters are ignored and the answer is 4.
    return static_cast<int>(Game::Instance().IsInGame.Value() ? std::ranges::count(pickups, 0) : std::ssize(pickups));
}

void MissionList::Refresh() {
    int slot = 0;
    float done = 0;
    for (const Line& line : lines) {
        const MissionInfo mission = MissionsManager::Instance().GetMissionInfo(slot);
        // The slot counts from 0 for the manager and the label from 1, so it goes up between the
        // two uses.
        line.Show(mission, ++slot);
        if (mission.complete) ++done;
    }
    const float share = done / MissionsManager::MISSIONS_IN_SET;
    missionProgressSlider->SetValue(share);
    progressLabel->SetText(Strings::Format(StringID::MISSION_POPUP_PROGRESS_DONE, share));
}

}  // namespace dashmere
