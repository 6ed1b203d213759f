/*
 * Declares a button that is its own purchase listener: a click starts the purchase, and the
 * outcome comes back through the two PurchaseSender overrides.
 */
#pragma once

#include "engine/scene/Component.h"
#include "monetisation/store/PurchaseSender.h"

namespace engine {
class Label;
}

namespace dashmere {

// Buys one single-use hoverboard.
class BuyHoverboardButton final : public engine::Component, public PurchaseSender {
public:
    static void Describe(engine::Fields<BuyHoverboardButton>& fields);

    // Either outcome just frees the button for another click; the amount label follows
    // onPowerupAmountChanged.
    void PurchaseSuccessful() override { _purchaseInProgress = false; }
    void PurchaseFailure() override { _purchaseInProgress = false; }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void UpdateLabels();
    void OnClick();

    engine::Ref<engine::Label> amountLabel, priceLabel;
    bool _purchaseInProgress = false;
};

}  // namespace dashmere
