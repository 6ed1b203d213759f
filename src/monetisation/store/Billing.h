#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Services.h"

namespace dashmere {

// The store's billing service. Until one is provided, billing is not supported. Its answers come in a later frame, and
// only as these events: no message by name can pass for one.
class Billing {
public:
    virtual ~Billing() = default;

    static Billing& Instance() { return engine::Service<Billing>(); }

    virtual bool IsSupported() const { return false; }

    // These two say whether the store has taken the request.
    virtual bool Buy(const std::string& /*productId*/) { return false; }

    // Each product that is owned comes back as a purchase.
    virtual bool RestoreTransactions() { return false; }

    // An order that the game has not acknowledged comes back as a purchase at every start, so that goods which never
    // reached the disk are granted then.
    virtual void RequestUnacknowledgedOrders() {}

    // Once the goods of the order are on the disk. For goods that are used up, this is what consumes the order.
    virtual void Acknowledge(const std::string& /*orderId*/) {}

    // With the product's id.
    engine::Event<const std::string&> OnRequestSuccessful;
    engine::Event<const std::string&> OnConfirmationFailed;

    // With an error text.
    engine::Event<const std::string&> OnRequestFailed;
    engine::Event<const std::string&> OnRequestCancelled;

    // With the order's id, a comma and the product's id. Any of them may come more than once.
    engine::Event<const std::string&> OnPurchased;
    engine::Event<const std::string&> OnCancelled;
    engine::Event<const std::string&> OnRefunded;

    // With the store's response code.
    engine::Event<const std::string&> OnRestoreFinished;
    engine::Event<const std::string&> OnRestoreFailed;
};

}  // namespace dashmere
