/*
 * Gives the four interstitial networks one interface: start a session, fetch an advert, show it,
 * and ask whether one is ready. The base class holds what identifies a network, looks up its
 * plug-in and keeps the bridge through which the plug-in's messages come back. A network class
 * adds the arguments of its session and the events that only some networks have. Callers subscribe
 * to the public events, start the session and only then make requests.
 */
#pragma once

#include <vector>

#include "monetisation/adverts/AdvertPlugin.h"
#include "monetisation/interstitials/PlatformBridge.h"

// The game's side of the four interstitial plug-ins.

namespace Tavrel::Plugins {

// What all four have. Until its session has been started a network has no bridge, and requests do nothing.
class InterstitialNetwork : public engine::Tracked {
public:
    static bool IsSupportedOnPlatform();

    dashmere::AdNetwork network() const { return _network; }
    // The bridge itself is the sign of a started session, so no separate flag can disagree with
    // it. It tells that a start was asked for, not that the network has answered.
    bool CheckSessionStarted() const { return static_cast<bool>(_platformBridge); }

    void CacheInterstitial() const;
    void ShowInterstitial() const;
    bool HasCachedInterstitial() const;

    // These can be subscribed to while there is no bridge yet; the providers do so in their
    // constructors, before any session.
    Callback onCacheInterstitial, onFailToLoadInterstitial;

protected:
    // Both names are kept as bare pointers, so they must outlive the network. The subclasses pass
    // literals and static constants.
    InterstitialNetwork(dashmere::AdNetwork network, const char* name, const char* receiverName)
        : _network(network), _name(name), _receiverName(receiverName) {}

    // Makes the bridge the first time.
    void StartSessionWith(const std::vector<std::string>& arguments);
    void Forward(Callback& fromBridge, Callback& to);
    void SetSwitch(std::string_view name, bool isOn) const;
    // Looked up at each use by the network's enumerator; no reference to the plug-in is kept here.
    dashmere::AdvertPlugin& plugin() const { return dashmere::AdvertPlugin::Of(_network); }

private:
    virtual void ForwardOwnEvents(PlatformBridge& bridge) = 0;
    // Empty unless a network overrides it, as NativeX does. The result is a view, so an override
    // must return text that outlives the call.
    virtual std::string_view placement() const { return {}; }
    void CreatePlugin();

    dashmere::AdNetwork _network;
    const char* _name;
    const char* _receiverName;
    engine::Ref<PlatformBridge> _platformBridge;
};

class Chartboost final : public InterstitialNetwork {
public:
    static constexpr const char* CALLBACK_RECEIVER_NAME = "ChartboostBridgeReceiver";

    Chartboost() : InterstitialNetwork(dashmere::AdNetwork::chartboost, "Chartboost", CALLBACK_RECEIVER_NAME) {}

    void StartSession(const std::string& appId, const std::string& appSignature);
    void SetShouldRequestInterstitial(bool val) const;
    void SetShouldDisplayInterstitial(bool val) const;
    void SetShouldRequestInterstitialsInFirstSession(bool val) const;

    Callback onDismissInterstitial, onCloseInterstitial, onClickInterstitial;

private:
    void ForwardOwnEvents(PlatformBridge& bridge) override;
};

class Inmobi final : public InterstitialNetwork {
public:
    static constexpr const char* CALLBACK_RECEIVER_NAME = "InmobiBridgeReceiver";

    Inmobi() : InterstitialNetwork(dashmere::AdNetwork::inmobi, "Inmobi", CALLBACK_RECEIVER_NAME) {}

    void StartSession(const std::string& appId) { StartSessionWith({appId}); }

    Callback onDismissInterstitial, onClickInterstitial;

private:
    void ForwardOwnEvents(PlatformBridge& bridge) override;
};

// It never says that its advert has been dismissed.
class Millennial final : public InterstitialNetwork {
public:
    static constexpr const char* CALLBACK_RECEIVER_NAME = "MillennialBridgeReceiver";

    Millennial() : InterstitialNetwork(dashmere::AdNetwork::millennial, "Millennial", CALLBACK_RECEIVER_NAME) {}

    void StartSession(const std::string& appId) { StartSessionWith({appId}); }

    Callback onFailToShowInterstitial;

private:
    void ForwardOwnEvents(PlatformBridge& bridge) override;
};

class NativeX final : public InterstitialNetwork {
public:
    static constexpr const char* CALLBACK_RECEIVER_NAME = "NativeXBridgeReceiver";

    NativeX() : InterstitialNetwork(dashmere::AdNetwork::nativex, "NativeX", CALLBACK_RECEIVER_NAME) {}

    // It may be started again, for a new session.
    void StartSession(const std::string& appId);
    // Stricter than CheckSessionStarted, which is already true while NativeX is still creating its
    // session. That check comes first, so the plug-in is not asked before a start.
    bool HasSession() const { return CheckSessionStarted() && plugin().HasSession(); }

    Callback onDismissInterstitial, onFailToCreateSession, onCreateSession;

private:
    void ForwardOwnEvents(PlatformBridge& bridge) override;
    std::string_view placement() const override;
};

}  // namespace Tavrel::Plugins
