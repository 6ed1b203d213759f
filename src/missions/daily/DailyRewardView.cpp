/*
 * Shows one reward, the one that the next completed word will pay, and switches two groups of
 * widgets by whether today's word is done. It keeps nothing between calls, so Refresh has to be
 * called again when the streak changes.
 */
#include "missions/daily/DailyRewardView.h"

#include <algorithm>

#include "missions/daily/DailyWord.h"
#include "profile/PlayerInfo.h"

namespace dashmere {

ENGINE_COMPONENT(DailyRewardView);

void DailyRewardView::Describe(engine::Fields<DailyRewardView>& fields) {
    fields.Required("rewardIcons", &DailyRewardView::rewardIcons);
    fields.Required("coinRewardLabel", &DailyRewardView::coinRewardLabel);
    fields.Required("coinRewardSprite", &DailyRewardView::coinRewardSprite);
    fields.Optional("challengeActiveWidgets", &DailyRewardView::challengeActiveWidgets);
    fields.Optional("challengeCompletedWidgets", &DailyRewardView::challengeCompletedWidgets);
}

void DailyRewardView::Refresh() {
    const auto [days, isTodayDone] = PlayerInfo::Instance().GetDailyWordDaysInARow();
    // The number of days done is also the zero-based index of the next: after 2 days it is 2, the
    // third icon. Longer streaks stay on the last icon, so with five icons 7 days give 4. There
    // must be at least one icon, or the bounds of the clamp cross.
    const int next = std::clamp(days, 0, static_cast<int>(rewardIcons.size()) - 1);
    for (int day = 0; const auto& icon : rewardIcons) icon->SetActive(day++ == next);

    const DailyWordReward reward = DailyWord::GetRewardForDay(next);
    const bool isCoins = reward.type == DailyWordRewardType::Coins;
    coinRewardSprite->SetActive(isCoins);
    coinRewardLabel->object().SetActive(isCoins);
    coinRewardLabel->SetText(std::to_string(reward.coins));

    for (const auto& widget : challengeActiveWidgets) widget->SetActive(!isTodayDone);
    for (const auto& widget : challengeCompletedWidgets) widget->SetActive(isTodayDone);
}

}  // namespace dashmere
