/*
 * Plays a store without payment: a purchase opens a dialog whose choices decide how it ends, and
 * sales are kept in a ledger on disk. Results leave through Billing's events, posted as platform
 * messages. Buying, restoring and redelivering all report an order through OnPurchased as its id,
 * a comma and its product, so one order can reach the game more than once. An order remains due
 * for redelivery until it is acknowledged or refunded.
 */
#include "sandbox/store/SandboxStore.h"

#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/device/PlatformMessages.h"
#include "engine/device/storage/FileSystem.h"
#include "monetisation/store/InAppData.h"
#include "profile/text/Strings.h"
#include "sandbox/SandboxPanel.h"

namespace dashmere {
namespace {

constexpr const char* TITLE = "Sandbox store";
constexpr const char* LEDGER_FILE = "/store-ledger.txt";

// The latest orders, as many as fit on the screen.
constexpr std::size_t MOST_REFUNDS_OFFERED = 6;

// The message holds the event by reference and the text by value, so the event must still exist
// when the message runs, while the caller's string may be gone.
void Answer(engine::Event<const std::string&>& event, std::string text) {
    engine::PlatformMessages::Post([&event, text = std::move(text)] { event(text); });
}

// Empty for what the store does not sell.
std::string NameOfProduct(const std::string& productId) {
    if (const auto character = InAppData::CharacterOf(productId)) {
        return Strings::Get(Characters::characterData.at(*character).name);
    }
    const InAppProfile* product = InAppData::inAppData.Find(productId);
    return product ? Strings::Get(product->title) : "";
}

// Restoring repeats only these. Any other product is left out, so a restore does not hand it over
// a second time.
bool IsOwnedForGood(const Ledger::Order& order) {
    return !order.isRefunded && (InAppData::IsDoubleCoins(order.productId) || InAppData::CharacterOf(order.productId));
}

}  // namespace

SandboxStore::SandboxStore() : _ledger(engine::Device::Instance().dataFolder + LEDGER_FILE) {
    SandboxPanel::Instance().AddMenuEntry("Refund a purchase", [this] { OfferRefunds(); });
}

// False means that no event will follow. True means only that the dialog was requested; the
// outcome comes later as events.
bool SandboxStore::Buy(const std::string& productId) {
    const std::string name = NameOfProduct(productId);
    if (name.empty()) return false;

    SandboxPanel::Instance().Ask(
        TITLE, name + "\nNo money changes hands.",
        {
            {"Pay", [this, productId] { Sell(productId, 1); }},
            {"Pay, and answer twice", [this, productId] { Sell(productId, 2); }},
            {"Pay, unacknowledged", [this, productId] { Sell(productId, 1, /*losesAcknowledgement=*/true); }},
            {"Cancel", [this] { Answer(OnRequestCancelled, "The player cancelled"); }},
            {"Fail", [this] { Answer(OnRequestFailed, "The payment was declined"); }},
        });
    return true;
}

void SandboxStore::Sell(const std::string& productId, int answers, bool losesAcknowledgement) {
    try {
        const Ledger::Order order = _ledger.Add(productId);
        // Noted before the purchase is announced, so that the game's acknowledgement cannot arrive
        // ahead of it.
        if (losesAcknowledgement) _acknowledgementsToMiss.insert(order.id);
        Answer(OnRequestSuccessful, productId);
        // One order is repeated, not sold again: with two answers an order "7" for "x" arrives as
        // "7,x" twice.
        for (int i = 0; i < answers; ++i) Answer(OnPurchased, order.Answer());
    } catch (const engine::FileError& failure) {
        Answer(OnRequestFailed, failure.what());
    }
}

bool SandboxStore::RestoreTransactions() {
    for (const Ledger::Order& order : _ledger.orders()) {
        if (IsOwnedForGood(order)) Answer(OnPurchased, order.Answer());
    }
    Answer(OnRestoreFinished, "0");
    return true;
}

void SandboxStore::RequestUnacknowledgedOrders() {
    for (const Ledger::Order& order : _ledger.orders()) {
        if (!order.isAcknowledged && !order.isRefunded) Answer(OnPurchased, order.Answer());
    }
}

// A ledger that cannot be written delivers the order again at the next start, which the game refuses to pay twice.
void SandboxStore::Acknowledge(const std::string& orderId) {
    // Missed once only: erasing the id lets a later acknowledgement of the same order through to
    // the ledger.
    if (_acknowledgementsToMiss.erase(orderId) > 0) return;
    try {
        _ledger.MarkAcknowledged(orderId);
    } catch (const engine::FileError& failure) {
        engine::Log::Warning("Sandbox store: the acknowledgement of {} was not stored: {}", orderId, failure.what());
    }
}

void SandboxStore::OfferRefunds() {
    std::vector<SandboxPanel::Choice> choices;
    const auto& orders = _ledger.orders();
    // The limit counts choices, not orders, so refunded ones take no place: of eight orders with
    // the newest two refunded, the other six are offered.
    for (auto order = orders.rbegin(); order != orders.rend() && choices.size() < MOST_REFUNDS_OFFERED; ++order) {
        if (order->isRefunded) continue;
        // The order is copied because a later sale may move the ledger's elements while the dialog
        // is open.
        choices.push_back({"Refund " + NameOfProduct(order->productId), [this, order = *order] { Refund(order); }});
    }
    // Chosen before "Close" is added, after which the list is never empty.
    const char* message = choices.empty() ? "There is nothing to refund." : "The latest purchase is at the top.";
    choices.push_back({"Close", {}});
    SandboxPanel::Instance().Ask(TITLE, message, std::move(choices));
}

void SandboxStore::Refund(const Ledger::Order& order) {
    _ledger.MarkRefunded(order.id);
    Answer(OnRefunded, order.Answer());
}

}  // namespace dashmere
