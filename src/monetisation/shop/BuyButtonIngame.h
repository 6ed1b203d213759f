/*
 * Ties a shop row's buy button to one power-up and, as the PurchaseSender, takes back the outcome
 * of its purchase.
 */
#pragma once

#include "engine/scene/Component.h"
#include "monetisation/store/PurchaseSender.h"
#include "profile/catalogues/PowerupType.h"

namespace dashmere {

class UpgradeHelper;

// The buy button of a row of the upgrade shop.
class BuyButtonIngame final : public engine::Component, public PurchaseSender {
public:
    static void Describe(engine::Fields<BuyButtonIngame>& fields);

    void initBuyButton(PowerupType type) { _type = type; }
    PowerupType type() const { return _type; }

    void PurchaseSuccessful() override;
    // Either outcome must clear the flag, or OnClick would ignore the clicks that follow.
    void PurchaseFailure() override { _purchaseInProgress = false; }

private:
    void OnClick();

    engine::Ref<UpgradeHelper> updater;
    PowerupType _type = PowerupType::_notset;
    bool _purchaseInProgress = false;
};

}  // namespace dashmere
