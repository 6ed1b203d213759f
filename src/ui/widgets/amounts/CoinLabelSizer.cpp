/*
 * Places a coin icon to the left of an amount and shifts both whenever the text changes width.
 */
#include "ui/widgets/amounts/CoinLabelSizer.h"

namespace dashmere {

ENGINE_COMPONENT(CoinLabelSizer);

void CoinLabelSizer::Describe(engine::Fields<CoinLabelSizer>& fields) {
    fields.Required("coinIcon", &CoinLabelSizer::coinIcon);
    fields.Required("coinLabel", &CoinLabelSizer::coinLabel);
}

void CoinLabelSizer::Init() {
    // Stored once, before NewCoinAmount first moves the label. Measuring from the moved label
    // instead would push it further right with each new amount.
    if (!originalLabelPos) originalLabelPos = coinLabel->object().localPosition();
}

void CoinLabelSizer::NewCoinAmount(std::string_view text) {
    constexpr float GAP_SHARE = 0.08f;
    Init();
    coinLabel->SetText(text);

    engine::Object& label = coinLabel->object();
    // With an icon of 40, a label scale of 50 and a text 100 wide, the distance is 20 + 4 = 24.
    // The label goes 24 right of its original place and the icon 50 left of it, which leaves a gap
    // of 4.
    const float coinDist = coinIcon->localScale().x / 2 + label.localScale().x * GAP_SHARE;
    const float width = std::max(coinLabel->size().x, 1.0f);
    label.SetLocalPosition(*originalLabelPos + engine::RIGHT * coinDist);
    coinIcon->SetLocalPosition(label.localPosition() - engine::RIGHT * (width / 2 + coinDist));
}

void CoinLabelSizer::EnableCoinLabel(bool shown) {
    coinIcon->SetActive(shown);
    coinLabel->object().SetActive(shown);
}

}  // namespace dashmere
