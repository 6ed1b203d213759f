/*
 * Sends one upgrade purchase at a time to PurchaseHandler and tells the row's helper when it
 * succeeds.
 */
#include "monetisation/shop/BuyButtonIngame.h"

#include "monetisation/store/PurchaseHandler.h"
#include "ui/shop/UpgradeHelper.h"

namespace dashmere {

ENGINE_COMPONENT(BuyButtonIngame);

void BuyButtonIngame::Describe(engine::Fields<BuyButtonIngame>& fields) {
    fields.Required("updater", &BuyButtonIngame::updater);
    fields.Message("OnClick", &BuyButtonIngame::OnClick);
}

void BuyButtonIngame::OnClick() {
    // The flag is set before the call, so an answer that comes during PurchaseUpgrade can still
    // clear it.
    if (!std::exchange(_purchaseInProgress, true)) PurchaseHandler::Instance().PurchaseUpgrade(_type, *this);
}

void BuyButtonIngame::PurchaseSuccessful() {
    updater->UpgradePurchased(_type);
    _purchaseInProgress = false;
}

}  // namespace dashmere
