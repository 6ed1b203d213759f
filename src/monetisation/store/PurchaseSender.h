#pragma once

namespace dashmere {

// A button that asks `PurchaseHandler` for something. Each request gets exactly one of the two answers.
class PurchaseSender {
public:
    virtual ~PurchaseSender() = default;

    virtual void PurchaseSuccessful() = 0;
    virtual void PurchaseFailure() = 0;
};

}  // namespace dashmere
