#pragma once

#include <set>

#include "monetisation/store/Billing.h"
#include "sandbox/store/Ledger.h"

namespace dashmere {

// A store that takes no money. It asks the player how each purchase should end, refunds from the sandbox's menu, and
// delivers again at each start the orders that the game has not acknowledged.
class SandboxStore final : public Billing {
public:
    SandboxStore();

    bool IsSupported() const override { return true; }
    bool Buy(const std::string& productId) override;
    bool RestoreTransactions() override;
    void RequestUnacknowledgedOrders() override;
    void Acknowledge(const std::string& orderId) override;

private:
    void Sell(const std::string& productId, int answers, bool losesAcknowledgement = false);
    void OfferRefunds();
    void Refund(const Ledger::Order& order);

    Ledger _ledger;

    // Orders whose acknowledgement this store is to miss, as if the game had died first.
    std::set<std::string> _acknowledgementsToMiss;
};

}  // namespace dashmere
