/*
 * Shows how many hunt items are collected out of the number wanted, and stretches a plate behind
 * the text and the icon. The text is rebuilt when the component is enabled, when the item count
 * changes and when the application resumes. The event is shared and static, so OnDisable has to
 * remove the handler that OnEnable added.
 */
#include "runui/hud/HuntCounter.h"

#include <algorithm>
#include <cmath>

#include "engine/base/text/TextFormat.h"
#include "engine/widgets/Label.h"
#include "missions/hunt/WeeklyHuntManager.h"

namespace dashmere {

namespace {

constexpr float HUNT_BG_EXTRA_SCALE = 1;

}  // namespace

ENGINE_COMPONENT(HuntCounter);

void HuntCounter::Describe(engine::Fields<HuntCounter>& fields) {
    fields.Required("huntAmountLabel", &HuntCounter::_huntAmountLabel);
    fields.Required("huntLabelBg", &HuntCounter::_huntLabelBg);
    fields.Required("huntIcon", &HuntCounter::_huntIcon);
}

void HuntCounter::OnEnable() {
    WeeklyHuntManager::ItemCountUpdated().Add(this, &HuntCounter::UpdateHuntLabel);
    UpdateHuntLabel();
}

void HuntCounter::OnDisable() {
    WeeklyHuntManager::ItemCountUpdated().RemoveAll(this);
}

void HuntCounter::OnApplicationPause(bool paused) {
    if (!paused) UpdateHuntLabel();
}

void HuntCounter::UpdateHuntLabel() {
    const auto prize = WeeklyHuntManager::GetPrizeDataForPeriod(WeeklyHuntManager::GetActivePeriode());
    // Extra items do not show: 12 collected of 10 reads 10/10.
    const int collected = std::clamp(prize.itemsCollected, 0, prize.itemsToColect);
    _huntAmountLabel->SetEnabled(WeeklyHuntManager::IsHuntStillActive());
    _huntAmountLabel->SetText(engine::FormatText("{0}/{1}", collected, prize.itemsToColect));

    const auto distanceTo = [this](const engine::Object& part) {
        return std::abs(part.localPosition().x - _huntAmountLabel->object().localPosition().x);
    };
    // The gaps count whichever side the parts lie on. A label 40 wide with the plate 5 away and
    // the icon 20 away gives 40 + 5 + 20 + 1 = 66.
    const float width =
        _huntAmountLabel->size().x + distanceTo(*_huntLabelBg) + distanceTo(*_huntIcon) + HUNT_BG_EXTRA_SCALE;
    _huntLabelBg->SetLocalScale({width, _huntLabelBg->localScale().y, 1});
}

}  // namespace dashmere
