/*
 * Receives the messages of the iOS video bridges and turns them into events for the game.
 * `Describe` ties each message name to a handler, and the handlers raise events held in a service
 * rather than in the component. For AdColony, `Init` creates the receiving component once, and the
 * two currency messages are parsed before they are passed on.
 */
#include "monetisation/videos/IosVideoReceivers.h"

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/base/text/Numbers.h"
#include "engine/base/text/Text.h"
#include "platform/Bridge.h"

namespace dashmere {
namespace {

// Gives the reference a type of its own, under which `engine::Service` can keep it between calls.
struct AdColonyReceiver {
    engine::Ref<AdColony> component;
};

// The message is a name and an amount, joined by ';'.
void RaiseAward(const engine::Event<std::string_view, int>& event, const char* messageName, std::string_view message) {
    // With no listener the message is not even parsed, so a malformed one goes unlogged.
    if (!event) return;
    const std::vector<std::string> parts = engine::Split(message, ';');
    // "Coins;5" raises the event with "Coins" and 5. A message with no ';' or with two is logged
    // and dropped.
    if (parts.size() != 2) return engine::Log::Error("{}: Failed to parse message: {}", messageName, message);
    const std::optional<int> amount = engine::ParseInt(parts[1]);
    // The amount must be a number: "Coins;x" gets this far, is logged, and raises nothing.
    if (!amount) return engine::Log::Error("{}: Failed to parse amount: {}", messageName, message);
    event(parts[0], *amount);
}

}  // namespace

void AdColony::Describe(engine::Fields<AdColony>& fields) {
    fields.Message("bridge_videoAdsReady", &AdColony::bridge_videoAdsReady);
    fields.Message("bridge_videoAdsNotReady", &AdColony::bridge_videoAdsNotReady);
    fields.Message("bridge_takeoverBegan", &AdColony::bridge_takeoverBegan);
    fields.Message("bridge_takeoverEndedWithVC", &AdColony::bridge_takeoverEndedWithVC);
    fields.Message("bridge_virtualCurrencyAwarded", &AdColony::bridge_virtualCurrencyAwarded);
    fields.Message("bridge_virtualCurrencyNotAwarded", &AdColony::bridge_virtualCurrencyNotAwarded);
}

// Kept apart from the component, so listeners can subscribe before `Init` has run.
AdColony::Events& AdColony::events() {
    return engine::Service<Events>();
}

void AdColony::Init() {
    // A repeated call keeps the existing receiver instead of creating a second one.
    if (isInitialized()) return;
    engine::Service<AdColonyReceiver>().component = CreateBridge<AdColony>(BRIDGE_DELEGATE_GAMEOBJECT_NAME);
}

bool AdColony::isInitialized() {
    return static_cast<bool>(engine::Service<AdColonyReceiver>().component);
}

void AdColony::bridge_virtualCurrencyAwarded(std::string_view message) {
    RaiseAward(events().virtualCurrencyAwarded, "bridge_virtualCurrencyAwarded", message);
}

// Takes the same form as an award, a name and an amount; only the event differs. The name passed
// along serves the log.
void AdColony::bridge_virtualCurrencyNotAwarded(std::string_view message) {
    RaiseAward(events().virtualCurrencyNotAwarded, "bridge_virtualCurrencyNotAwarded", message);
}

void FlurryVideoAdsIos::Describe(engine::Fields<FlurryVideoAdsIos>& fields) {
    using Self = FlurryVideoAdsIos;
    fields.Message("bridge_videoAvailable", &Self::bridge_videoAvailable);
    fields.Message("bridge_videoUnavailable", &Self::bridge_videoUnavailable);
    fields.Message("bridge_takeoverWillDisplay", &Self::bridge_takeoverWillDisplay);
    fields.Message("bridge_takeoverWillClose", &Self::bridge_takeoverWillClose);
    fields.Message("bridge_videoDidNotFinish", &Self::bridge_videoDidNotFinish);
    fields.Message("bridge_videoDidFinish", &Self::bridge_videoDidFinish);
}

// This `Events` is the class's own type, so its service is separate from the one AdColony uses.
FlurryVideoAdsIos::Events& FlurryVideoAdsIos::events() {
    return engine::Service<Events>();
}

}  // namespace dashmere
