#pragma once

#include "monetisation/shop/discounts/DiscountButton.h"

namespace dashmere {

// The coin shop's row for one coin or key pack. On sale, it sells the pack's twin from the top of the list.
class CoinButtonHelper final : public DiscountButton {
public:
    // The pack, counted from 0. The row must be in the coin shop's table.
    void Init(int sendIndex);

private:
    void OnEnable() override { scheduleSetup = true; }
    void Update() override;
    void ForceEndDiscount() override;

    void Setup(bool forceEndDiscount);
    void JoinTheRowsOnSale();

    int index = 0;
    bool inited = false;
    bool scheduleSetup = true;
};

}  // namespace dashmere
