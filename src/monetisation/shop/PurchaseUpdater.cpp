/*
 * Redraws a sell row after a purchase, from the figures that PlayerInfo holds by then.
 * UpgradePurchased sorts by the kind of power-up: one with tiers gets the price of its next tier
 * or the look of a maxed-out row, while one that is owned in numbers gets its new count.
 */
#include "monetisation/shop/PurchaseUpdater.h"

#include "engine/base/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/touch/TouchArea.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/Upgrades.h"
#include "ui/shop/UITierHelper.h"

namespace dashmere {

ENGINE_COMPONENT(PurchaseUpdater);

void PurchaseUpdater::Describe(engine::Fields<PurchaseUpdater>& fields) {
    fields.Optional("price", &PurchaseUpdater::price);
    fields.Optional("coin", &PurchaseUpdater::coin);
    fields.Optional("tierHelper", &PurchaseUpdater::tierHelper);
    fields.Optional("haveAmount", &PurchaseUpdater::haveAmount);
    fields.Optional("buyButton", &PurchaseUpdater::buyButton);
    fields.Optional("buyButtonTitle", &PurchaseUpdater::buyButtonTitle);
}

void PurchaseUpdater::UpgradePurchased(PowerupType type) {
    using enum PowerupType;
    engine::Log::Info("Purchased powerup: {}", engine::NameOf(type));
    // Both tests go by the enum's order, so a type added inside a range gets that range's
    // treatment.
    if (type >= jetpack && type <= doubleMultiplier) {
        ShowNextTier(type);
    } else if (type >= hoverboard && type <= headstart2000 && haveAmount) {
        haveAmount->SetText("You have: " + std::to_string(PlayerInfo::Instance().GetUpgradeAmount(type)));
    }
}

void PurchaseUpdater::ShowNextTier(PowerupType type) {
    if (!tierHelper->ResetTiers()) {
        // A player at tier 2 sees the price of tier 3.
        const int nextTier = PlayerInfo::Instance().GetCurrentTier(type) + 1;
        return price->SetText(std::to_string(Upgrades::upgrades.at(type).getPrice(nextTier)));
    }
    // The coin and the touch area are destroyed rather than hidden, so this row cannot go back to
    // selling.
    coin->Destroy();
    price->SetText("");
    buyButtonTitle->SetText("Max");
    buyButton->GetComponent<engine::TouchArea>()->Destroy();
}

}  // namespace dashmere
