#include "sandbox/store/Ledger.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/text/Text.h"
#include "engine/base/time/DateTime.h"
#include "engine/device/storage/FileSystem.h"

namespace dashmere {
namespace {

// A line of the file is an order's id, its product's id and one of these, with commas between. An order that is paid
// has also been acknowledged, as every order was before the game acknowledged them.
constexpr const char* UNACKNOWLEDGED = "unacknowledged";
constexpr const char* PAID = "paid";
constexpr const char* REFUNDED = "refunded";

const char* StatusOf(const Ledger::Order& order) {
    if (order.isRefunded) return REFUNDED;
    return order.isAcknowledged ? PAID : UNACKNOWLEDGED;
}

}  // namespace

Ledger::Ledger(std::string path) : _path(std::move(path)) {
    try {
        Read();
    } catch (const engine::FileError& failure) {
        engine::Log::Error("Sandbox store: the ledger could not be read: {}", failure.what());
    }
}

void Ledger::Read() {
    engine::FileSystem& files = engine::FileSystem::Instance();
    _isUnread = true;
    files.MakeRoomFor(_path);
    const std::string text = files.Exists(_path) ? files.Read(_path) : "";
    _orders.clear();
    for (const std::string& line : engine::Split(text, '\n')) {
        const std::vector<std::string> fields = engine::Split(line, ',');
        if (fields.size() == 3)
            _orders.push_back({fields[0], fields[1], fields[2] == REFUNDED, fields[2] != UNACKNOWLEDGED});
    }
    _isUnread = false;
}

// The time keeps an id apart from those of a ledger that has been deleted, which the profile still knows.
Ledger::Order Ledger::Add(const std::string& productId) {
    if (_isUnread) Read();
    std::vector<Order> orders = _orders;
    orders.push_back({.id = fmt::format("sandbox.{}.{}", engine::DateTime::UtcNow().unixSeconds(), orders.size() + 1),
                      .productId = productId,
                      .isAcknowledged = false});
    Store(std::move(orders));
    return _orders.back();
}

void Ledger::MarkAcknowledged(const std::string& orderId) {
    Change(orderId, [](Order& order) { order.isAcknowledged = true; });
}

void Ledger::MarkRefunded(const std::string& orderId) {
    Change(orderId, [](Order& order) { order.isRefunded = true; });
}

void Ledger::Change(const std::string& orderId, const std::function<void(Order&)>& change) {
    if (_isUnread) Read();
    std::vector<Order> orders = _orders;
    for (Order& order : orders) {
        if (order.id == orderId) change(order);
    }
    Store(std::move(orders));
}

void Ledger::Store(std::vector<Order> orders) {
    std::string text;
    for (const Order& order : orders) text += fmt::format("{},{}\n", order.Answer(), StatusOf(order));
    engine::FileSystem::Instance().Replace(_path, text);
    _orders = std::move(orders);
}

}  // namespace dashmere
