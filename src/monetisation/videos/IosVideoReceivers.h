/*
 * Passes on what native iOS code reports about the videos of two networks: an inline bridge_
 * method hands its text to the event of that name in its class's Events. The events are reached
 * through a static accessor, so code can subscribe without holding the component. The commands
 * that AdColony offers inline contact no network and give fixed answers.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"

// The receivers that two of the networks have on iOS. No provider uses them.

namespace dashmere {

class AdColony final : public engine::Component {
public:
    enum class ZoneStatus { NoZone, Off, Loading, Active, Unknown };

    // Handlers get views of text they do not own, so one that keeps an id after the call has to
    // copy it.
    struct Events {
        // These carry the zone's id.
        engine::Event<std::string_view> videoAdsReady, videoAdsNotReady, takeoverBegan, takeoverEndedWithVC;

        // These carry the currency's name and the amount.
        engine::Event<std::string_view, int> virtualCurrencyAwarded, virtualCurrencyNotAwarded;
    };

    // Native services address a bridge by the name of its object, so the receiver's object has to
    // carry this one.
    static constexpr const char* BRIDGE_DELEGATE_GAMEOBJECT_NAME = "AdColonyBridge";

    static void Describe(engine::Fields<AdColony>& fields);
    static Events& events();

    // Makes the receiver, unless there is one.
    static void Init();
    static bool isInitialized();

    static bool VirtualCurrencyAwardAvailable(std::string_view /*zoneId*/) { return false; }
    // Starts nothing, so no takeover or award follows from this call.
    static void PlayVideoAdWithPrePopup(std::string_view /*zoneId*/, bool /*prePopup*/, bool /*postPopup*/) {}
    static ZoneStatus GetZoneStatus(std::string_view /*zoneId*/) { return ZoneStatus::Unknown; }

private:
    void bridge_videoAdsReady(std::string_view zoneId) { events().videoAdsReady(zoneId); }
    void bridge_videoAdsNotReady(std::string_view zoneId) { events().videoAdsNotReady(zoneId); }
    void bridge_takeoverBegan(std::string_view zoneId) { events().takeoverBegan(zoneId); }
    void bridge_takeoverEndedWithVC(std::string_view zoneId) { events().takeoverEndedWithVC(zoneId); }
    // The message is a single text while the event takes a name and an amount, so both have to
    // come out of it.
    void bridge_virtualCurrencyAwarded(std::string_view message);
    void bridge_virtualCurrencyNotAwarded(std::string_view message);
};

class FlurryVideoAdsIos final : public engine::Component {
public:
    struct Events {
        engine::Event<std::string_view> videoAvailable, videoUnavailable, takeoverWillDisplay, takeoverWillClose;
        engine::Event<std::string_view> videoDidNotFinish, videoDidFinish;
    };

    static constexpr const char* BRIDGE_DELEGATE_GAMEOBJECT_NAME = "FlurryVideoAdsBridge";

    static void Describe(engine::Fields<FlurryVideoAdsIos>& fields);
    static Events& events();

private:
    // The text goes on unread, and what it means is left to the subscribers.
    void bridge_videoAvailable(std::string_view text) { events().videoAvailable(text); }
    void bridge_videoUnavailable(std::string_view text) { events().videoUnavailable(text); }
    void bridge_takeoverWillDisplay(std::string_view text) { events().takeoverWillDisplay(text); }
    void bridge_takeoverWillClose(std::string_view text) { events().takeoverWillClose(text); }
    void bridge_videoDidNotFinish(std::string_view text) { events().videoDidNotFinish(text); }
    void bridge_videoDidFinish(std::string_view text) { events().videoDidFinish(text); }
};

}  // namespace dashmere
