#pragma once

#include <vector>

#include "monetisation/interstitials/GroupInfo.h"
#include "monetisation/interstitials/InterstitialLocations.h"
#include "monetisation/interstitials/ScreenAdProvider.h"

namespace dashmere {

// Chooses the network that serves interstitials, fetches one while a menu is open, and shows it when a screen offers
// the moment and the limits allow. A network that fails gives way to the next of the country's group.
class ScreenAdsManager : public engine::Tracked {
public:
    static constexpr std::uint32_t DEFAULT_NUMBER_OF_FAILS_FOR_EACH_PROVIDER = 1;
    static constexpr int DEFAULT_TIME_LIMIT_BEFORE_CHANGE_PROVIDER = 30;
    static constexpr int DEFAULT_PROVIDERS_LIST_VERSION = 0;
    static constexpr std::uint32_t DEFAULT_PROVIDER_LOCK_ON_TIME_LIMIT = 72000;

    static ScreenAdsManager& Instance();

    // Players who have bought anything see none, nor do very tall screens; devices set to Chinese always do.
    static bool interstitialsEnabled();

    bool isPresentingInterstitial() const { return _isPresentingInterstitial; }
    bool HasCachedInterstial() const { return _currentProvider && _currentProvider->HasCachedInterstials(); }

    void InitProviderListAndCache();

    // Whether the screen that is being shown is one on which adverts may be fetched.
    void SetAllowCache(bool allow);

    // A screen says that its moment for an advert has come, or has passed.
    void EnableShowLocation(const Location& location, bool enable);

private:
    enum class ChangeProviderListLevel {
        dontRepopulate,
        repopulate_UsingCachedVersion_IfEmpty,
        repopulate_UsingCachedVersion_Forced,
        repopulate_UsingOnlineSettings_Forced,
    };
    using enum ChangeProviderListLevel;

    void ChooseProviderAndTryCache(bool forceChangeProvider, ChangeProviderListLevel level);
    static bool OnlineSettingsProvidersVersionChanged();
    static bool HasLockOnTimeLimitPassed();
    bool DidExceedTimeLimitSinceLastCache() const;

    void ChangeProvider(ChangeProviderListLevel changeLevel);
    void SetProviderList(bool fromOnlineSettings);
    engine::Ref<ScreenAdProvider> GetBestProvider() const;
    void SetCurrentProvider(const engine::Ref<ScreenAdProvider>& provider);
    void ReleaseCurrentProvider();

    void CacheNowInterstitial();
    void ShowInterstitialIfAble();
    void ShowInterstitial();

    void OnProviderChachedInterstitial();
    void OnProviderDidFailToLoadInterstitial();
    void OnProviderDidFinishInterstitial() { _isPresentingInterstitial = false; }
    void OnProviderDidClickInterstitial();
    void OnProviderDidFailToInitSdkWithSession();
    void OnProviderDidFailToShowInterstitial();

    void LogRequest(const char* outcome) const;
    void LogShow(const char* what) const;

    engine::Ref<ScreenAdProvider> _currentProvider;

    // The providers that have not been used up yet, the current one among them.
    std::vector<ProviderSettings> _screenAdProviderSettingsList;
    std::uint32_t _currentNumberOfFails = 0;

    bool _isCaching = false;
    engine::DateTime _expireTime;
    bool _allowedToCache = false;

    Location _currentShowLocation;
    bool _isPresentingInterstitial = false;
};

}  // namespace dashmere
