/*
 * Shows the price of a hoverboard and the number owned, and hands a click to the purchase handler,
 * one purchase at a time.
 */
#include "ui/screens/BuyHoverboardButton.h"

#include "common/analytics/Flurry.h"
#include "common/device/DeviceInfo.h"
#include "engine/widgets/Label.h"
#include "monetisation/store/PurchaseHandler.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/Upgrades.h"

namespace dashmere {
namespace {

constexpr float AMOUNT_LABEL_HIGH_RES_OFFSET = 1;

}  // namespace

ENGINE_COMPONENT(BuyHoverboardButton);

void BuyHoverboardButton::Describe(engine::Fields<BuyHoverboardButton>& fields) {
    fields.Required("amountLabel", &BuyHoverboardButton::amountLabel);
    fields.Required("priceLabel", &BuyHoverboardButton::priceLabel);
    fields.Message("OnClick", &BuyHoverboardButton::OnClick);
}

void BuyHoverboardButton::OnStart() {
    priceLabel->SetText(std::to_string(Upgrades::upgrades.at(PowerupType::hoverboard).getPrice(0)));
    engine::Object& amount = amountLabel->object();
    // Adds to the present x, so it stays out of UpdateLabels, which would push the label further
    // at every change.
    if (DeviceInfo::Instance().isHighres) amount.SetLocalX(amount.localPosition().x + AMOUNT_LABEL_HIGH_RES_OFFSET);
}

void BuyHoverboardButton::OnEnable() {
    PlayerInfo::Instance().onPowerupAmountChanged.Add(this, &BuyHoverboardButton::UpdateLabels);
    // The amount may have changed while the button was disabled and not listening.
    UpdateLabels();
}

void BuyHoverboardButton::OnDisable() {
    PlayerInfo::Instance().onPowerupAmountChanged.RemoveAll(this);
}

void BuyHoverboardButton::UpdateLabels() {
    amountLabel->SetText(std::to_string(PlayerInfo::Instance().GetUpgradeAmount(PowerupType::hoverboard)));
}

void BuyHoverboardButton::OnClick() {
    // Raised before the purchase starts, so that an answer given within the call can lower it
    // again. Further clicks are ignored until then.
    if (std::exchange(_purchaseInProgress, true)) return;
    PurchaseHandler::Instance().PurchaseHoverboard(*this);
    Flurry::LogEvent(Flurry::EVENT_BUY_HOVERBOARD_FROM_POPUP);
}

}  // namespace dashmere
