/*
 * Puts several advert networks behind one class that drives a platform plug-in and passes its
 * events on. StartSessionWith creates the bridge, and until then caching, showing and switching do
 * nothing and no advert is reported as cached. The two events common to all networks are wired
 * here in CreatePlugin, and each network adds its own through ForwardOwnEvents.
 */
#include "monetisation/interstitials/InterstitialNetworks.h"

#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "platform/Bridge.h"

namespace Tavrel::Plugins {
namespace {

// What NativeX's plug-in for iOS wants to be told: the game, its maker, whether to log, and the place of its adverts.
constexpr const char* PRODUCT_NAME = "Dashmere";
constexpr const char* PUBLISHER_NAME = "Tavrel";
// The session's arguments are strings, so this is text and not a bool.
constexpr const char* ENABLE_LOG = "false";
constexpr const char* REQUEST_LOCATION = "ingame";

bool IsIos() {
    return engine::Device::Instance().platform == engine::Platform::IPhone;
}

}  // namespace

bool InterstitialNetwork::IsSupportedOnPlatform() {
    return engine::Device::Instance().platform != engine::Platform::Other;
}

void InterstitialNetwork::StartSessionWith(const std::vector<std::string>& arguments) {
    if (!IsSupportedOnPlatform()) {
        return engine::Log::Error("{}: There's no platform bridge for the current platform.", _name);
    }
    // A later session keeps the bridge, so that events are not forwarded twice. The callbacks are
    // wired before the session starts, so an early answer such as didCreateSession is not lost.
    if (!_platformBridge) CreatePlugin();
    plugin().StartSession(arguments);
}

void InterstitialNetwork::CreatePlugin() {
    // This goes straight to the plug-in because the network's own SetSwitch does nothing while
    // there is no bridge.
    if (IsIos()) plugin().SetSwitch("debugLogEnabled", false);
    _platformBridge = dashmere::CreateBridge<PlatformBridge>(_receiverName);
    Forward(_platformBridge->didCacheInterstitial, onCacheInterstitial);
    Forward(_platformBridge->didFailToLoadInterstitial, onFailToLoadInterstitial);
    ForwardOwnEvents(*_platformBridge);
}

void InterstitialNetwork::Forward(Callback& fromBridge, Callback& to) {
    // The lambda keeps a reference to the target, so that must be one of the network's own events
    // and must live as long as the bridge can call it. Listeners added to it later are reached
    // too.
    fromBridge.Add(this, [&to](std::string_view text) { to(text); });
}

void InterstitialNetwork::CacheInterstitial() const {
    if (_platformBridge) plugin().Cache(placement());
}

void InterstitialNetwork::ShowInterstitial() const {
    if (_platformBridge) plugin().Show(placement());
}

bool InterstitialNetwork::HasCachedInterstitial() const {
    // The bridge is tested first, so the plug-in is not asked before a session has been started.
    return _platformBridge && plugin().HasAdvert(placement());
}

void InterstitialNetwork::SetSwitch(std::string_view name, bool isOn) const {
    if (_platformBridge) plugin().SetSwitch(name, isOn);
}

void Chartboost::StartSession(const std::string& appId, const std::string& appSignature) {
    StartSessionWith({appId, appSignature});
}

void Chartboost::SetShouldRequestInterstitial(bool val) const {
    SetSwitch("shouldRequestInterstitial", val);
}

void Chartboost::SetShouldDisplayInterstitial(bool val) const {
    SetSwitch("shouldDisplayInterstitial", val);
}

void Chartboost::SetShouldRequestInterstitialsInFirstSession(bool val) const {
    SetSwitch("shouldRequestInterstitialsInFirstSession", val);
}

void Chartboost::ForwardOwnEvents(PlatformBridge& bridge) {
    Forward(bridge.didClickInterstitial, onClickInterstitial);
    Forward(bridge.didCloseInterstitial, onCloseInterstitial);
    Forward(bridge.didDismissInterstitial, onDismissInterstitial);
}

void Inmobi::ForwardOwnEvents(PlatformBridge& bridge) {
    Forward(bridge.didDismissInterstitial, onDismissInterstitial);
    // Leaving the application is what counts as a click for this network.
    Forward(bridge.willLeaveApplication, onClickInterstitial);
}

void Millennial::ForwardOwnEvents(PlatformBridge& bridge) {
    Forward(bridge.didFailToShowInterstitial, onFailToShowInterstitial);
}

void NativeX::StartSession(const std::string& appId) {
    if (!IsIos()) return StartSessionWith({appId});
    // On iOS the plug-in takes four arguments in this order, and elsewhere the id alone.
    StartSessionWith({PRODUCT_NAME, appId, PUBLISHER_NAME, ENABLE_LOG});
}

void NativeX::ForwardOwnEvents(PlatformBridge& bridge) {
    Forward(bridge.didDismissInterstitial, onDismissInterstitial);
    Forward(bridge.didFailToCreateSession, onFailToCreateSession);
    Forward(bridge.didCreateSession, onCreateSession);
}

// The base class passes this to Cache, Show and HasAdvert alike, so an advert is looked for in the
// place for which it was fetched.
std::string_view NativeX::placement() const {
    return IsIos() ? REQUEST_LOCATION : "";
}

}  // namespace Tavrel::Plugins
