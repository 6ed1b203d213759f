#pragma once

#include "runui/pause/DuelPopup.h"

namespace engine {
class Anchor;
class Label;
}  // namespace engine

namespace dashmere {

class DailyRewardView;
class DuelRunKeeper;
class MissionList;
class ResumeButtonHelper;

// Pauses the run, and shows the missions under the daily word or, in a duel, under its scores.
class PauseScreen final : public DuelPopup {
public:
    static void Describe(engine::Fields<PauseScreen>& fields);

    void Show() override;
    void AdjustToResolution() override;

    // The run may not be resumed yet.
    bool IsWaiting() const;

private:
    static void PauseRun();
    void ShowDuelTopElements(bool isDuel);
    void InitDuelTopElements(const DuelRunKeeper& run);
    void RefreshDailyChallenge();
    void UpdateMissions();

    engine::Ref<engine::Object> topTitleLabel;
    // The daily word's block.
    engine::Ref<engine::Object> _topAnchorParent;
    engine::Ref<DailyRewardView> dailyReward;
    engine::Ref<engine::Anchor> missionHelperAnchor;
    engine::Ref<MissionList> missions;
    engine::Ref<engine::Label> missionGoalLabel;
    engine::Ref<engine::Object> MissionGoalSprite;
    engine::Ref<ResumeButtonHelper> resumeBtnHelper;

    engine::Ref<DuelTypeHeaderHelper> _duelHeader;
    engine::Ref<DuelStatsPrefab> _duelStats;
};

}  // namespace dashmere
