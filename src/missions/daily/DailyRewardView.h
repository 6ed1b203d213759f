#pragma once

#include <vector>

#include "engine/widgets/Label.h"

namespace dashmere {

// What the next completed word pays, and whatever depends on today's being done.
class DailyRewardView final : public engine::Component {
public:
    static void Describe(engine::Fields<DailyRewardView>& fields);

    void Refresh();

private:
    // One for each day of a streak.
    std::vector<engine::Ref<engine::Object>> rewardIcons;
    engine::Ref<engine::Label> coinRewardLabel;
    engine::Ref<engine::Object> coinRewardSprite;
    std::vector<engine::Ref<engine::Object>> challengeActiveWidgets;
    std::vector<engine::Ref<engine::Object>> challengeCompletedWidgets;
};

}  // namespace dashmere
