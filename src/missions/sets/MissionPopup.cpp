/*
 * Shows the current mission set with its number and the reward for finishing it. Opening the
 * screen and refreshing it take the same path through RefreshContents, which reads all values anew
 * from PlayerInfo and the mission list.
 */
#include "missions/sets/MissionPopup.h"

#include "engine/widgets/Panel.h"
#include "profile/PlayerInfo.h"
#include "profile/text/Strings.h"
#include "ui/layout/PanelHelpers.h"

namespace dashmere {
namespace {

// Frames in which the panel gathers its widgets again, for the marks and labels of a changed set to settle.
constexpr int SETTLING_FRAMES = 3;

}  // namespace

ENGINE_COMPONENT(MissionPopup);

void MissionPopup::Describe(engine::Fields<MissionPopup>& fields) {
    fields.Inherit<UIScreen>();
    fields.Required("missions", &MissionPopup::missions);
    fields.Required("MissionSetLabel", &MissionPopup::MissionSetLabel);
    fields.Required("RewardExplanationLine1", &MissionPopup::RewardExplanationLine1);
    fields.Required("RewardExplanationLine2", &MissionPopup::RewardExplanationLine2);
    fields.Required("missionGoalLabel", &MissionPopup::missionGoalLabel);
    fields.Required("missionGoalLabelLine2", &MissionPopup::missionGoalLabelLine2);
    fields.Required("MissionGoalSprite", &MissionPopup::MissionGoalSprite);
}

void MissionPopup::Show() {
    UIScreen::Show();
    // Comes before the refresh, so that the lines show the progress as this call leaves it.
    PlayerInfo::Instance().CheckIfWeShouldRemoveProgressForDailyQuestInRow();
    RefreshContents();
}

void MissionPopup::RefreshContents() {
    // The panel has to be released before the labels below change.
    LetPanelSettle();
    missions->Refresh();
    MissionSetLabel->SetText(Strings::Get(StringID::MISSION_POPUP_MISSION_SET_NUMBER) + " " +
                             std::to_string(PlayerInfo::Instance().missionCompletedSum()));
    ShowReward();
}

// A static panel would go on drawing the widgets that it had before the set changed.
void MissionPopup::LetPanelSettle() {
    const auto panel = GetComponent<engine::Panel>();
    if (!panel) return;
    panel->widgetsAreStatic = false;
    // Without the delayer component nothing is started here, and the panel stays non-static.
    if (GetComponent<UIPanelStaticDelayer>()) Start(UIPanelStaticDelayer::SetStaticDelayed(SETTLING_FRAMES, panel));
}

void MissionPopup::ShowReward() {
    using enum StringID;
    const int multiplier = PlayerInfo::Instance().rawMultiplier();
    // Below the maximum the reward is one more step, so a multiplier of 4 shows "x5". At the
    // maximum the labels are emptied and the sprite takes their place.
    const bool paysBox = multiplier == Globals::MAX_MULTIPLIER;
    RewardExplanationLine1->SetText(Strings::Get(paysBox ? MISSION_POPUP_SUPER : MISSION_POPUP_SCORE));
    RewardExplanationLine2->SetText(Strings::Get(paysBox ? MISSION_POPUP_MYSTERY_BOX : MISSION_POPUP_MULTIPLIER));
    missionGoalLabel->SetText(paysBox ? "" : "x" + std::to_string(multiplier + 1));
    missionGoalLabelLine2->SetText(paysBox ? "" : Strings::Get(MISSION_POPUP_SCORE));
    MissionGoalSprite->SetActive(paysBox);
}

}  // namespace dashmere
