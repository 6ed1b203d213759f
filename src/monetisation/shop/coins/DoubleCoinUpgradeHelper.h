#pragma once

#include "monetisation/shop/discounts/DiscountButton.h"

namespace dashmere {

// The row that sells double coins. Once they are owned, it shows a tick and takes no touches.
class DoubleCoinUpgradeHelper final : public DiscountButton {
public:
    static void Describe(engine::Fields<DoubleCoinUpgradeHelper>& fields);

    void Init();

private:
    void OnEnable() override;
    void OnClick() override;
    void ForceEndDiscount() override { Setup(true); }

    void DefaultSetup() { Setup(false); }
    void Setup(bool forceEndDiscount);
    void ShowOwned(bool isOwned);

    engine::Ref<engine::Object> ownedMark;
    bool inited = false;
};

}  // namespace dashmere
