#pragma once

#include "engine/scene/Component.h"
#include "profile/catalogues/PowerupType.h"

namespace engine {
class Label;
}  // namespace engine

namespace dashmere {

class UITierHelper;

// Refreshes the labels of a row that sells a power-up without an `UpgradeHelper`, for whoever tells it of a purchase.
class PurchaseUpdater final : public engine::Component {
public:
    static void Describe(engine::Fields<PurchaseUpdater>& fields);

    void UpgradePurchased(PowerupType type);

private:
    void ShowNextTier(PowerupType type);

    engine::Ref<engine::Label> price, haveAmount, buyButtonTitle;
    engine::Ref<engine::Object> coin, buyButton;
    engine::Ref<UITierHelper> tierHelper;
};

}  // namespace dashmere
