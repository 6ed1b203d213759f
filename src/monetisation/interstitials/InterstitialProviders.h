/*
 * Adapts the plug-in classes to ScreenAdProvider, so that the manager can drive any network in the
 * same way. The template holds the network object, passes requests down to it and relays its
 * events up as notifications that carry the provider. A concrete provider relays its network's
 * further events in its constructor and supplies StartSession, which Init calls. Init comes before
 * fetching or showing.
 */
#pragma once

#include "engine/base/Services.h"
#include "monetisation/interstitials/InterstitialNetworks.h"
#include "monetisation/interstitials/ScreenAdProvider.h"

namespace dashmere {

// A provider over one network's plug-in.
template <class Network>
class NetworkAdsProvider : public ScreenAdProvider {
public:
    bool isInitialized() const override { return _isPluginInitialized; }
    bool HasCachedInterstials() const override { return _network.HasCachedInterstitial(); }
    bool isScreenAdProviderSupported() const override { return Network::IsSupportedOnPlatform(); }
    // ScreenAdsManager compares this with the ids in its settings when it strikes a used provider
    // off its list, so the names must equal those in InterstitialProviderIDs.
    std::string_view id() const override { return engine::NameOf(_network.network()); }

    void CacheNowInterstitials() override { _network.CacheInterstitial(); }
    void ShowInterstitial() override { _network.ShowInterstitial(); }

    void Init() override {
        // The exchange sets the flag and returns its old value, so only the first Init starts a
        // session. The flag is set before StartSession runs, and does not wait for an answer.
        if (!std::exchange(_isPluginInitialized, true)) StartSession();
    }

protected:
    NetworkAdsProvider() {
        Relay(_network.onCacheInterstitial, didCacheInterstitial);
        Relay(_network.onFailToLoadInterstitial, didFailToLoadInterstitial);
    }

    virtual void StartSession() = 0;

    void Relay(Tavrel::Plugins::Callback& fromNetwork, Notification& to) {
        // The text is dropped and the provider is passed in its place. The lambda keeps a
        // reference to the notification, which must therefore be a member of this provider or
        // something that lives as long.
        fromNetwork.Add(this, [this, &to](std::string_view) { to(*this); });
    }

    Network _network;

private:
    // Plays no part for NativeX, whose provider overrides both methods that use it and keeps a
    // state instead.
    bool _isPluginInitialized = false;
};

class ChartboostAdsProvider final : public NetworkAdsProvider<Tavrel::Plugins::Chartboost> {
public:
    ChartboostAdsProvider();
    static ChartboostAdsProvider& Instance() { return engine::Service<ChartboostAdsProvider>(); }

private:
    void StartSession() override;
};

class InmobiAdsProvider final : public NetworkAdsProvider<Tavrel::Plugins::Inmobi> {
public:
    InmobiAdsProvider();
    static InmobiAdsProvider& Instance() { return engine::Service<InmobiAdsProvider>(); }

private:
    void StartSession() override;
};

class MillennialAdsProvider final : public NetworkAdsProvider<Tavrel::Plugins::Millennial> {
public:
    MillennialAdsProvider();
    static MillennialAdsProvider& Instance() { return engine::Service<MillennialAdsProvider>(); }

private:
    void StartSession() override;
};

// The one provider that has to wait for its session, which the offer wall shares.
class NativexAdsProvider final : public NetworkAdsProvider<Tavrel::Plugins::NativeX> {
public:
    // Initializing is separate so that a second Init during the wait starts nothing, while
    // isInitialized still answers false.
    enum class State { Initialized, NotInitialized, Initializing };

    NativexAdsProvider();
    static NativexAdsProvider& Instance() { return engine::Service<NativexAdsProvider>(); }

    bool isInitialized() const override { return _state == State::Initialized; }
    void Init() override;
    void CacheNowInterstitials() override;

    // Empty without a session.
    const std::string& GetSessionID() const { return _sessionId; }

    // Forgets the session, so that the next `Init` starts another.
    void ResetNativeXAdsProvider();

private:
    void StartSession() override;
    void OnDidInitiateSdkWithSession(std::string_view sessionId);
    void OnDidFailToInitiateSdkWithSession();

    State _state = State::NotInitialized;
    std::string _sessionId;

    // A fetch was asked for before there was a session.
    bool _shouldCache = false;
};

}  // namespace dashmere
