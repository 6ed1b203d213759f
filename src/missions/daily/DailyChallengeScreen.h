#pragma once

#include "missions/daily/DailyRewardView.h"
#include "missions/daily/DayHelper.h"
#include "ui/navigation/UIScreen.h"

namespace dashmere {

// The daily word's popup: the word, the streak so far and the next reward.
class DailyChallengeScreen final : public UIScreen {
public:
    static void Describe(engine::Fields<DailyChallengeScreen>& fields);

    void Init() override;
    void Show() override;
    void RefreshDailyChallengeScreen();

private:
    std::vector<engine::Ref<DayHelper>> dayHelpers;
    engine::Ref<DailyRewardView> reward;
};

}  // namespace dashmere
