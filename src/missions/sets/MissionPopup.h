/*
 * Declares the screen that puts a MissionList beside the labels of the set number and the reward.
 * Show does the full opening, and RefreshContents brings an open screen up to date after the set
 * has changed.
 */
#pragma once

#include "missions/sets/MissionList.h"
#include "ui/navigation/UIScreen.h"

namespace dashmere {

// The current mission set, and what finishing it pays.
class MissionPopup final : public UIScreen {
public:
    static void Describe(engine::Fields<MissionPopup>& fields);

    void Show() override;
    void RefreshContents();

private:
    void LetPanelSettle();
    void ShowReward();

    engine::Ref<MissionList> missions;
    engine::Ref<engine::Label> MissionSetLabel;
    engine::Ref<engine::Label> RewardExplanationLine1;
    engine::Ref<engine::Label> RewardExplanationLine2;
    engine::Ref<engine::Label> missionGoalLabel;
    engine::Ref<engine::Label> missionGoalLabelLine2;
    engine::Ref<engine::Object> MissionGoalSprite;
};

}  // namespace dashmere
