#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "profile/records/BundleTier.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace dashmere {

// One of the things that a bundle may hold.
class BundleContentSlot final : public engine::Component {
public:
    static void Describe(engine::Fields<BundleContentSlot>& fields);

    // It hides when there is none.
    void UpdateAmount(int amount);

private:
    engine::Ref<engine::Label> amountField;
};

// The row that sells the next of the bundles.
class BundlePurchaseButton final : public engine::Component {
public:
    static void Describe(engine::Fields<BundlePurchaseButton>& fields);

    // In whole thousands from 10,000 up, as "12K".
    static std::string GetFormattedAmount(int amount);

private:
    void OnCreate() override;
    void OnClick();
    void UpdateButton();
    static BundleTier GetBundleToSell();

    engine::Ref<engine::Object> activeButtonContents, inactiveButtonContents;
    engine::Ref<engine::Label> titleLabel, priceLabel;
    engine::Ref<engine::Sprite> bundleIcon;
    engine::Ref<BundleContentSlot> coinsSlot, hoverboardsSlot, keysSlot, headstartSlot, scoreboosterSlot;
};

}  // namespace dashmere
