/*
 * Draws the double coins row as owned, on sale or at its usual price. Setup does all of it afresh:
 * on Init, on being enabled after that, on a successful purchase and when a discount is forced to
 * end. Whether double coins are owned is asked of PlayerInfo each time rather than stored here.
 */
#include "monetisation/shop/coins/DoubleCoinUpgradeHelper.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/touch/TouchArea.h"
#include "monetisation/store/DiscountHelper.h"
#include "monetisation/store/InAppManager.h"
#include "profile/PlayerInfo.h"

namespace dashmere {
namespace {

constexpr float DISPLAY_Y = -75;

}  // namespace

ENGINE_COMPONENT(DoubleCoinUpgradeHelper);

void DoubleCoinUpgradeHelper::Describe(engine::Fields<DoubleCoinUpgradeHelper>& fields) {
    fields.Inherit<DiscountButton>();
    fields.Required("ownedMark", &DoubleCoinUpgradeHelper::ownedMark);
}

void DoubleCoinUpgradeHelper::Init() {
    InAppManager::Instance().onPurchaseSuccess.Add(this, &DoubleCoinUpgradeHelper::DefaultSetup);
    inited = true;
    DefaultSetup();
}

void DoubleCoinUpgradeHelper::OnEnable() {
    // An enable before Init is passed over, as Init draws the row itself.
    if (inited) DefaultSetup();
}

void DoubleCoinUpgradeHelper::OnClick() {
    if (!PlayerInfo::Instance().hasDoubleCoins()) DiscountButton::OnClick();
}

void DoubleCoinUpgradeHelper::Setup(bool forceEndDiscount) {
    ShowOwned(PlayerInfo::Instance().hasDoubleCoins());
    if (forceEndDiscount || !DiscountDoubleCoins()) {
        ShowNoDiscount(InAppData::inAppDoubleCoins, "");
        return TakeOffDisplay();
    }

    // ShowOnSale prints this figure, so it has to be set first. DiscountDoubleCoins has already
    // checked that it is below 0.
    priceModifier = DiscountHelper::DoubleCoinsModifier();
    ShowOnSale(InAppData::inAppDoubleCoinsDiscount, "");

    // In the upgrade shop this row has the display row's name itself.
    const auto displayRow = object().parent()->Find(ON_DISPLAY_ROW);
    if (displayRow && displayRow.get() != &object()) PutOnDisplay(*displayRow, DISPLAY_Y);
}

// A refund takes the tick away again.
void DoubleCoinUpgradeHelper::ShowOwned(bool isOwned) {
    ownedMark->SetActive(isOwned);
    fillColorSprite->SetEnabled(!isOwned);
    price->SetEnabled(!isOwned);
    GetComponent<engine::TouchArea>()->SetEnabled(!isOwned);
}

}  // namespace dashmere
