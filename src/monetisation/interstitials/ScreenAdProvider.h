#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Event.h"

namespace dashmere {

// The names of the providers in country groups and online settings.
struct InterstitialProviderIDs {
    static constexpr const char* INMOBI = "inmobi";
    static constexpr const char* NATIVEX = "nativex";
    static constexpr const char* CHARTBOOST = "chartboost";
    static constexpr const char* MILLENNIAL = "millennial";
    static constexpr std::array allValidProviderIDs{INMOBI, NATIVEX, CHARTBOOST, MILLENNIAL};

    static std::vector<std::string> GetDebugProviderIDs() { return {}; }
};

// One network of interstitials, as the manager drives it. No network raises all of the notifications.
class ScreenAdProvider : public engine::Tracked {
public:
    using Notification = engine::Event<ScreenAdProvider&>;

    // Whether the network's session has been started.
    virtual bool isInitialized() const = 0;
    virtual bool HasCachedInterstials() const = 0;
    virtual bool isScreenAdProviderSupported() const = 0;
    virtual std::string_view id() const = 0;

    virtual void CacheNowInterstitials() = 0;
    virtual void Init() = 0;
    virtual void ShowInterstitial() = 0;

    Notification didCacheInterstitial;
    Notification didFailToLoadInterstitial;
    Notification didDismissInterstitial;
    Notification didCloseInterstitial;
    Notification didClickInterstitial;
    Notification didFinishInterstitial;
    Notification didInitSdkWithSession;
    Notification didFailToInitSdkWithSession;
    Notification didFailToShowInterstitial;
};

}  // namespace dashmere
