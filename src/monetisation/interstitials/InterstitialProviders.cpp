/*
 * Connects each network's events to the notifications that ScreenAdsManager hears, and starts the
 * sessions with ids read from Config. Three providers only relay events and pass on their ids. The
 * NativeX provider also follows its session through a small state machine and holds back a fetch
 * that comes too early.
 */
#include "monetisation/interstitials/InterstitialProviders.h"

#include "engine/device/Config.h"

namespace dashmere {
namespace {

const engine::Setting CHARTBOOST_APP_ID("adverts.chartboostAppId");
const engine::Setting CHARTBOOST_APP_SIGNATURE("adverts.chartboostAppSignature");
const engine::Setting INMOBI_APP_ID("adverts.inmobiAppId");
const engine::Setting MILLENNIAL_APP_ID("adverts.millennialAppId");
const engine::Setting NATIVEX_APP_ID("adverts.nativeXAppId");

}  // namespace

using engine::Config;

ChartboostAdsProvider::ChartboostAdsProvider() {
    Relay(_network.onDismissInterstitial, didDismissInterstitial);
    Relay(_network.onClickInterstitial, didClickInterstitial);
}

void ChartboostAdsProvider::StartSession() {
    _network.StartSession(Config::Text(CHARTBOOST_APP_ID), Config::Text(CHARTBOOST_APP_SIGNATURE));
}

InmobiAdsProvider::InmobiAdsProvider() {
    Relay(_network.onDismissInterstitial, didDismissInterstitial);
    Relay(_network.onClickInterstitial, didClickInterstitial);
}

void InmobiAdsProvider::StartSession() {
    _network.StartSession(Config::Text(INMOBI_APP_ID));
}

MillennialAdsProvider::MillennialAdsProvider() {
    Relay(_network.onFailToShowInterstitial, didFailToShowInterstitial);
}

void MillennialAdsProvider::StartSession() {
    _network.StartSession(Config::Text(MILLENNIAL_APP_ID));
}

NativexAdsProvider::NativexAdsProvider() {
    Relay(_network.onDismissInterstitial, didDismissInterstitial);
    // The session events are handled here instead of being relayed, so that the state and the id
    // are up to date before listeners are told.
    _network.onCreateSession.Add(this, &NativexAdsProvider::OnDidInitiateSdkWithSession);
    _network.onFailToCreateSession.Add(this, &NativexAdsProvider::OnDidFailToInitiateSdkWithSession);
}

void NativexAdsProvider::StartSession() {
    _network.StartSession(Config::Text(NATIVEX_APP_ID));
}

void NativexAdsProvider::Init() {
    // Nothing happens while a session is being created or exists. After a failure or a reset the
    // state is NotInitialized again, and a new attempt can start.
    if (_state != State::NotInitialized) return;
    _state = State::Initializing;
    StartSession();
}

void NativexAdsProvider::CacheNowInterstitials() {
    // Without a session the request is only remembered, and OnDidInitiateSdkWithSession calls this
    // again. With one, the flag is cleared and the fetch goes out.
    _shouldCache = !_network.HasSession();
    if (!_shouldCache) _network.CacheInterstitial();
}

void NativexAdsProvider::ResetNativeXAdsProvider() {
    // A remembered fetch survives this: _shouldCache is left alone, so the next session still
    // serves it.
    _sessionId.clear();
    _state = State::NotInitialized;
}

void NativexAdsProvider::OnDidInitiateSdkWithSession(std::string_view sessionId) {
    // The id must be stored before the notification, because OfferWallManager reads it through
    // GetSessionID when it is told.
    _sessionId = sessionId;
    _state = State::Initialized;
    if (_shouldCache) CacheNowInterstitials();
    didInitSdkWithSession(*this);
}

void NativexAdsProvider::OnDidFailToInitiateSdkWithSession() {
    ResetNativeXAdsProvider();
    didFailToInitSdkWithSession(*this);
}

}  // namespace dashmere
