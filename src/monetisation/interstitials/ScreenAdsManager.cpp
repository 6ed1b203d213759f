/*
 * Keeps one network at a time in charge of interstitials, has it fetch an advert, and shows that
 * advert once a screen's moment and the limits allow. Screens permit fetching or offer a location;
 * both lead to ChooseProviderAndTryCache, which keeps or replaces the provider and then asks for
 * an advert. The provider answers through notifications, whose handlers show the advert or move on
 * to another provider. The current provider, the remaining list and the fetch state depend on each
 * other, so a provider is replaced through ChangeProvider.
 */
#include "monetisation/interstitials/ScreenAdsManager.h"

#include "common/analytics/Flurry.h"
#include "common/device/DeviceUtility.h"
#include "engine/base/text/TextFormat.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "monetisation/adverts/WeightedDraw.h"
#include "monetisation/interstitials/InterstitialLimits.h"
#include "monetisation/interstitials/InterstitialProviders.h"
#include "profile/OnlineSettings.h"
#include "profile/PlayerInfo.h"

namespace dashmere {

using namespace engine;

namespace {

// The comparison is strict: a height of 2499 is still below the limit, 2500 is not.
constexpr int TALL_SCREEN_HEIGHT = 2500;

Ref<ScreenAdProvider> GetProviderForSettings(const ProviderSettings& settings) {
    if (settings.id == InterstitialProviderIDs::INMOBI) return InmobiAdsProvider::Instance();
    if (settings.id == InterstitialProviderIDs::NATIVEX) return NativexAdsProvider::Instance();
    if (settings.id == InterstitialProviderIDs::CHARTBOOST) return ChartboostAdsProvider::Instance();
    if (settings.id == InterstitialProviderIDs::MILLENNIAL) return MillennialAdsProvider::Instance();
    return nullptr;
}

}  // namespace

ScreenAdsManager& ScreenAdsManager::Instance() {
    return Service<ScreenAdsManager>();
}

bool ScreenAdsManager::interstitialsEnabled() {
    if (Device::Instance().systemLanguage == "Chinese") return true;
    return Screen::Height() < TALL_SCREEN_HEIGHT && PlayerInfo::Instance().inAppPurchaseCount() <= 0;
}

void ScreenAdsManager::InitProviderListAndCache() {
    if (!interstitialsEnabled()) return;
    _allowedToCache = true;
    ChooseProviderAndTryCache(true, repopulate_UsingCachedVersion_IfEmpty);
}

void ScreenAdsManager::SetAllowCache(bool allow) {
    // Withdrawing the permission does not stop a fetch that is already out; it only keeps
    // CacheNowInterstitial from starting another.
    _allowedToCache = allow;
    if (allow && interstitialsEnabled()) ChooseProviderAndTryCache(false, repopulate_UsingCachedVersion_IfEmpty);
}

void ScreenAdsManager::EnableShowLocation(const Location& location, bool enable) {
    if (!enable) {
        // Only the location now on offer is withdrawn. If screen B has made its offer before
        // screen A reports that its moment has passed, B's offer stays.
        if (_currentShowLocation.id == location.id) _currentShowLocation = {};
        return;
    }
    if (!location.GetLocationEnabledState()) return;
    // Remembered before the fetch: if no advert is ready now, OnProviderChachedInterstitial can
    // still show one here when it arrives.
    _currentShowLocation = location;
    if (!interstitialsEnabled()) return;
    ChooseProviderAndTryCache(false, repopulate_UsingCachedVersion_IfEmpty);
    ShowInterstitialIfAble();
}

void ScreenAdsManager::ChooseProviderAndTryCache(bool forceChangeProvider, ChangeProviderListLevel level) {
    // A ready advert is kept, whatever else has changed. Leaving before the version check matters,
    // as that check stores the new version, and the change would then be used up without a new
    // list.
    if (HasCachedInterstial()) return;

    if (OnlineSettingsProvidersVersionChanged()) {
        // A new version goes before the time limit, and either one replaces the caller's level,
        // even dontRepopulate.
        level = repopulate_UsingOnlineSettings_Forced;
    } else if (HasLockOnTimeLimitPassed()) {
        level = repopulate_UsingCachedVersion_Forced;
    }

    // Relies on the order of the enumerators: both forced levels must stay last.
    if (forceChangeProvider || level >= repopulate_UsingCachedVersion_Forced || !_currentProvider) {
        ChangeProvider(level);
    } else if (DidExceedTimeLimitSinceLastCache()) {
        // Logged before the change, because LogRequest reads the provider that is about to be
        // released.
        LogRequest(Flurry::EVENT_ARGKEY_INTERSTITIAL_REQUEST_TIMEOUT);
        ChangeProvider(level);
    }
    CacheNowInterstitial();
}

// Only the first call after a new version has arrived sees it.
bool ScreenAdsManager::OnlineSettingsProvidersVersionChanged() {
    const int version =
        OnlineSettings::Instance().GetValue("interstitial_providers_list_version", DEFAULT_PROVIDERS_LIST_VERSION);
    // Any difference counts, so going back to a lower version number renews the list too.
    if (version == PlayerInfo::Instance().interstitialProviderListVersion()) return false;
    PlayerInfo::Instance().SetInterstitialProviderListVersion(version);
    return true;
}

bool ScreenAdsManager::HasLockOnTimeLimitPassed() {
    const std::uint32_t seconds = OnlineSettings::Instance().GetValue("interstitial_provider_lock_on_time_limit",
                                                                      DEFAULT_PROVIDER_LOCK_ON_TIME_LIMIT);
    // The limit runs from the last choice of a provider. With the default of 72000 seconds, which
    // is 20 hours, a provider chosen at 10:00 is up for renewal just after 06:00 the next day.
    return DateTime::Now() > PlayerInfo::Instance().lastTimeInterstitialProviderHasChanged().AddSeconds(seconds);
}

bool ScreenAdsManager::DidExceedTimeLimitSinceLastCache() const {
    // No timer watches this; it is noticed at the next call of ChooseProviderAndTryCache. Both
    // times are UTC and must stay of one kind.
    return _isCaching && DateTime::UtcNow() >= _expireTime;
}

void ScreenAdsManager::ChangeProvider(ChangeProviderListLevel changeLevel) {
    // The release strikes the old provider off first, so IfEmpty judges what is left. If the list
    // held only that provider, it is refilled and the same one may be drawn again; with
    // dontRepopulate there is then no provider until a later call refills the list.
    ReleaseCurrentProvider();
    const bool refills = changeLevel == repopulate_UsingCachedVersion_IfEmpty ? _screenAdProviderSettingsList.empty()
                                                                              : changeLevel != dontRepopulate;
    if (refills) SetProviderList(changeLevel == repopulate_UsingOnlineSettings_Forced);
    if (const auto best = GetBestProvider()) SetCurrentProvider(best);
}

void ScreenAdsManager::SetProviderList(bool fromOnlineSettings) {
    _screenAdProviderSettingsList = GroupInfo::GetProvidersForLocale(DeviceUtility::GetLocale(), fromOnlineSettings);
    std::erase_if(_screenAdProviderSettingsList, [](const ProviderSettings& settings) {
        return settings.weight < 1 || !GetProviderForSettings(settings)->isScreenAdProviderSupported();
    });
}

Ref<ScreenAdProvider> ScreenAdsManager::GetBestProvider() const {
    if (_screenAdProviderSettingsList.empty()) return nullptr;
    std::vector<ProviderSettings> candidates = _screenAdProviderSettingsList;
    // The lowest number is the best priority. With priorities 1, 1, 2 and weights 3, 1, 10, the
    // draw is between the first two; the weight of 10 does not count until both have left the
    // list.
    const int best = std::ranges::min(candidates, {}, &ProviderSettings::priority).priority;
    std::erase_if(candidates, [best](const ProviderSettings& settings) { return settings.priority != best; });
    return GetProviderForSettings(*DrawByWeight(candidates, &ProviderSettings::weight));
}

void ScreenAdsManager::SetCurrentProvider(const Ref<ScreenAdProvider>& provider) {
    using Self = ScreenAdsManager;
    _currentProvider = provider;
    // Subscribed before Init, so that a session that fails at once is heard. Finishing and
    // dismissing share a handler, since either ends the presentation.
    provider->didCacheInterstitial.Add(this, &Self::OnProviderChachedInterstitial);
    provider->didFailToLoadInterstitial.Add(this, &Self::OnProviderDidFailToLoadInterstitial);
    provider->didFinishInterstitial.Add(this, &Self::OnProviderDidFinishInterstitial);
    provider->didDismissInterstitial.Add(this, &Self::OnProviderDidFinishInterstitial);
    provider->didClickInterstitial.Add(this, &Self::OnProviderDidClickInterstitial);
    provider->didFailToInitSdkWithSession.Add(this, &Self::OnProviderDidFailToInitSdkWithSession);
    provider->didFailToShowInterstitial.Add(this, &Self::OnProviderDidFailToShowInterstitial);

    PlayerInfo::Instance().SetLastTimeInterstitialProviderHasChanged(DateTime::Now());
    // A provider that was used before may still have its session, and then goes without Init.
    if (!provider->isInitialized()) provider->Init();
}

void ScreenAdsManager::ReleaseCurrentProvider() {
    if (!_currentProvider) return;
    ScreenAdProvider& provider = *std::exchange(_currentProvider, nullptr);
    // Must name the same seven notifications that SetCurrentProvider subscribes to. One left out
    // would let a released provider go on changing the state that now belongs to its successor.
    for (auto* notification :
         {&provider.didCacheInterstitial, &provider.didFailToLoadInterstitial, &provider.didFinishInterstitial,
          &provider.didDismissInterstitial, &provider.didClickInterstitial, &provider.didFailToInitSdkWithSession,
          &provider.didFailToShowInterstitial}) {
        notification->RemoveAll(this);
    }
    std::erase_if(_screenAdProviderSettingsList, [&](const auto& settings) { return settings.id == provider.id(); });
    _isCaching = false;
    _currentNumberOfFails = 0;
}

void ScreenAdsManager::CacheNowInterstitial() {
    // While a fetch is out, a repeated call neither sends a second request nor pushes back the
    // 30-second deadline set below.
    if (!_allowedToCache || !_currentProvider || _isCaching) return;
    _currentProvider->CacheNowInterstitials();
    _expireTime = DateTime::UtcNow().AddSeconds(DEFAULT_TIME_LIMIT_BEFORE_CHANGE_PROVIDER);
    _isCaching = true;
}

// The order matters: asking for the limits starts the first wait and renews the windows.
void ScreenAdsManager::ShowInterstitialIfAble() {
    if (!HasCachedInterstial() || !interstitialsEnabled()) return;
    if (DateTime::Now() < InterstitialLimits::NextAllowedShowTime(_currentShowLocation)) return;
    if (InterstitialLimits::DidNotExceedNumberOfInterstitials()) ShowInterstitial();
}

void ScreenAdsManager::ShowInterstitial() {
    // Set before the provider is called, so that a failure raised from within the call still
    // leaves the flag false.
    _isPresentingInterstitial = true;
    LogShow(Flurry::EVENT_ARGKEY_INTERSTITIAL_SHOWN);
    _currentProvider->ShowInterstitial();
    // The location is replaced by the one returned, so that the next check of the limits works
    // with the time of this show.
    _currentShowLocation =
        InterstitialLocations::SetLocationLastShownAdTimeStamp(_currentShowLocation, DateTime::Now());
    InterstitialLimits::CountShow();
}

void ScreenAdsManager::OnProviderChachedInterstitial() {
    LogRequest(Flurry::EVENT_ARGKEY_INTERSTITIAL_REQUEST_SUCCESS);
    _isCaching = false;
    ShowInterstitialIfAble();
}

void ScreenAdsManager::OnProviderDidFailToLoadInterstitial() {
    _isPresentingInterstitial = false;
    LogRequest(Flurry::EVENT_ARGKEY_INTERSTITIAL_REQUEST_FAILED);
    _isCaching = false;
    const std::uint32_t allowedFails = OnlineSettings::Instance().GetValue("number_of_fails_for_interstitial",
                                                                           DEFAULT_NUMBER_OF_FAILS_FOR_EACH_PROVIDER);
    // With the default of 1 the first failure changes the provider. With 3, two failures only free
    // the way for another fetch and the third changes it. A success in between does not reset the
    // count; a release does. Not repopulating lets the list run out when all fail, instead of
    // going round it without end.
    if (++_currentNumberOfFails >= allowedFails) ChooseProviderAndTryCache(true, dontRepopulate);
}

void ScreenAdsManager::OnProviderDidClickInterstitial() {
    LogShow(Flurry::EVENT_ARGKEY_INTERSTITIAL_CLICKED);
}

void ScreenAdsManager::OnProviderDidFailToInitSdkWithSession() {
    _isPresentingInterstitial = false;
    LogRequest(Flurry::EVENT_ARGKEY_INTERSTITIAL_REQUEST_FAILED_TO_INIT);
    ChooseProviderAndTryCache(true, dontRepopulate);
}

void ScreenAdsManager::OnProviderDidFailToShowInterstitial() {
    _isPresentingInterstitial = false;
    LogRequest(Flurry::EVENT_ARGKEY_INTERSTITIAL_REQUEST_FAILED_TO_SHOW);
    // Only the provider is changed here; the next fetch waits for a later call of
    // ChooseProviderAndTryCache.
    ChangeProvider(dontRepopulate);
}

// Needs a current provider, so handlers must log before they change it. The same holds for
// LogShow.
void ScreenAdsManager::LogRequest(const char* outcome) const {
    Flurry::LogEventWithAParameter(Flurry::EVENT_INTERSTITIAL_PROVIDER_REQUEST, _currentProvider->id(), outcome);
}

void ScreenAdsManager::LogShow(const char* what) const {
    Flurry::LogEventWithAParameter(
        FormatText(Flurry::EVENT_INTERSTITIAL_PROVIDER_SHOW, NameOf(_currentShowLocation.id)), _currentProvider->id(),
        what);
}

}  // namespace dashmere
