#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dashmere {

// The simulated store's own record of what it has sold. It is a file of its own, so it outlasts the player's profile.
class Ledger {
public:
    struct Order {
        // As the store tells the game of it.
        std::string Answer() const { return id + "," + productId; }

        std::string id;
        std::string productId;
        bool isRefunded = false;

        // Until the game says that it has stored what the order gave.
        bool isAcknowledged = true;
    };

    explicit Ledger(std::string path);

    // Oldest first.
    const std::vector<Order>& orders() const { return _orders; }

    // These throw `FileError` when the change cannot be stored, and then leave the ledger as it was. A new order is
    // not yet acknowledged. A ledger that could not be read is read again first, and never stored over unread.
    Order Add(const std::string& productId);
    void MarkAcknowledged(const std::string& orderId);
    void MarkRefunded(const std::string& orderId);

private:
    void Read();
    void Change(const std::string& orderId, const std::function<void(Order&)>& change);
    void Store(std::vector<Order> orders);

    std::string _path;
    std::vector<Order> _orders;
    bool _isUnread = true;
};

}  // namespace dashmere
