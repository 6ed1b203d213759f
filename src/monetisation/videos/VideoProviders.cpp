/*
 * Wraps three advert networks so that the manager can treat them alike. Init connects a provider
 * once and wires the network's own events to the base's Report methods, which raise the shared
 * ones. Flurry answers a search through its events, while AdColony and Vungle are polled by
 * CheckAvailability. PlayVideoIfAvailable stores the reward that ReportWatched sends along later,
 * so it has to be stored before the advert is shown.
 */
#include "monetisation/videos/VideoProviders.h"

#include "common/analytics/Flurry.h"
#include "common/device/DeviceUtility.h"
#include "engine/base/Log.h"
#include "engine/base/text/Numbers.h"
#include "engine/base/text/Text.h"
#include "engine/base/text/TextFormat.h"
#include "engine/device/Config.h"
#include "monetisation/adverts/RoutineHost.h"
#include "monetisation/videos/AdColonyAndroid.h"
#include "monetisation/videos/FlurryAds.h"
#include "monetisation/videos/VungleBridge.h"
#include "profile/OnlineSettings.h"

namespace dashmere {

using namespace engine;

namespace {

const engine::Setting AD_COLONY_ZONE_ID("adverts.adColonyZoneId");
const engine::Setting FLURRY_AD_SPACE("adverts.flurryAdSpace");
const engine::Setting AD_COLONY_APP_ID("adverts.adColonyAppId");
const engine::Setting VUNGLE_APP_ID("adverts.vungleAppId");

constexpr int DEFAULT_WEIGHT = 10;
constexpr int AVAILABILITY_CHECKS = 10;
constexpr float SECONDS_BETWEEN_CHECKS = 1;

// One host, shared as a service, runs the checks of the providers that poll.
struct AvailabilityChecks {
    RoutineHost host{"VideoAdProviderCoroutineBehavior"};
};

int ParseOrComplain(std::string_view text, int defaultValue, const char* complaint) {
    const std::optional<int> value = ParseInt(text);
    if (!value) Log::Warning(complaint);
    return value.value_or(defaultValue);
}

std::string AdColonyZone() {
    return Config::Text(AD_COLONY_ZONE_ID);
}

std::string FlurryAdSpace() {
    return Config::Text(FLURRY_AD_SPACE);
}

}  // namespace

NetworkVideoProvider::NetworkVideoProvider(AdNetwork network, const char* priorityKey, int defaultPriority) {
    id = NameOf(network);
    SetVideoProviderData(priorityKey, defaultPriority, DEFAULT_WEIGHT);
}

void NetworkVideoProvider::SetVideoProviderData(const char* key, int defaultPriority, int defaultWeight) {
    priority = defaultPriority;
    weight = defaultWeight;
    const std::vector<std::string> parts = Split(OnlineSettings::Instance().GetValue(key, ""), ';');
    // "2;30" gives priority 2 and weight 30. With a single part both defaults stay, and with
    // "x;30" only the priority falls back, after a warning. A priority of 0 keeps the network out
    // of the manager's order.
    if (parts.size() < 2) return;
    priority = ParseOrComplain(parts[0], defaultPriority, "Priority input string is not a sequence of digits");
    weight = ParseOrComplain(parts[1], defaultWeight, "Weight input string is not a sequence of digits");
}

void NetworkVideoProvider::Init() {
    // Marked before Connect runs, so a further Init, which a refresh of the manager's list can
    // bring, does not wire the handlers again.
    if (!std::exchange(_isInitialized, true)) Connect();
}

void NetworkVideoProvider::StartAvailabilityCheck() {
    Service<AvailabilityChecks>().host.Start(CheckAvailability());
}

// On real time, because the video is also offered over the upgrade shop, which stops the game clock.
Routine NetworkVideoProvider::CheckAvailability() {
    // Waiting first means that the answer does not arrive inside StartCachingVideo. The checks
    // fall about 1 to 10 seconds after the start, and a failure is reported at about 11, after the
    // last wait.
    co_await RealSeconds(SECONDS_BETWEEN_CHECKS);
    for (int check = 0; check < AVAILABILITY_CHECKS; ++check) {
        if (IsVideoAvailable()) co_return ReportAvailable();
        co_await RealSeconds(SECONDS_BETWEEN_CHECKS);
    }
    ReportUnavailable();
}

AdColonyProvider& AdColonyProvider::Instance() {
    return Service<AdColonyProvider>();
}

bool AdColonyProvider::isInitialized() const {
    // Asks the plug-in and not the base's flag, which tells only that Connect has been called.
    return AdColonyAndroid::Instance().configured();
}

void AdColonyProvider::Connect() {
    const auto receiver = CreateBridge<AdColonyAndroidManager>(AdColonyAndroidManager::OBJECT_NAME);
    // The zone configured here is the one that later calls name, since they all read it through
    // AdColonyZone.
    AdColonyAndroid::Instance().Configure("version=" + DeviceUtility::GetBundleVersion() + ",store:google",
                                          Config::Text(AD_COLONY_APP_ID), {AdColonyZone()});
    receiver->OnVideoOpened.Add(this, &AdColonyProvider::ReportTakeoverBegan);
    receiver->OnVideoClosed.Add(this, &AdColonyProvider::ReportTakeoverEnded);
    receiver->OnVideoResultFailed.Add(this, &AdColonyProvider::OnVideoResultFailed);
    receiver->OnVideoResultSuccess.Add(this, &AdColonyProvider::OnVideoResultSuccess);
}

bool AdColonyProvider::IsVideoAvailable() const {
    return AdColonyAndroid::Instance().IsV4VCAvailable(AdColonyZone());
}

void AdColonyProvider::StartCachingVideo() {
    AdColonyAndroid::Instance().CacheAd(AdColonyZone());
    // Supplies the answer that the manager waits for, as no event wired in Connect tells of a
    // cached video.
    StartAvailabilityCheck();
}

bool AdColonyProvider::PlayVideoIfAvailable(int defaultReward) {
    _defaultReward = defaultReward;
    // Connects now if nothing has done so before, and otherwise changes nothing. The check after
    // it shows whether the plug-in is configured.
    Init();
    if (!isInitialized()) {
        Log::Error("AdColonyProvider PlayVideoIfAvailable() called before initialized");
        return false;
    }
    if (!IsVideoAvailable()) return false;
    AdColonyAndroid::Instance().ShowV4VC(AdColonyZone(), /*withPrePopup=*/false, /*withPostPopup=*/false);
    return true;
}

void AdColonyProvider::OnVideoResultSuccess() {
    LogResult(Flurry::EVENT_ARGKEY_VIDEOADRESULT_OK);
    ReportWatched();
}

void AdColonyProvider::OnVideoResultFailed() {
    LogResult(Flurry::EVENT_ARGKEY_VIDEOADRESULT_NOVIDEO);
    // The manager treats this like a failed search: if this provider is the current one, it moves
    // on to the next.
    ReportUnavailable();
}

void AdColonyProvider::LogResult(const char* result) const {
    Flurry::LogEventWithAParameter(FormatText(Flurry::EVENT_VIDEOADS_PROVIDER_REQUEST, id), "video is received",
                                   result);
}

VungleClipsProvider& VungleClipsProvider::Instance() {
    return Service<VungleClipsProvider>();
}

void VungleClipsProvider::Connect() {
    VungleBridge& bridge = VungleBridge::Instance();
    // Wired before init starts the session, so that the handlers are there for whatever it reports
    // first.
    bridge.vungleMoviePlayedEvent.Add(this, &VungleClipsProvider::ReportWatched);
    bridge.vungleViewDidDisappearEvent.Add(this, &VungleClipsProvider::ReportTakeoverEnded);
    bridge.vungleViewWillAppearEvent.Add(this, &VungleClipsProvider::ReportTakeoverBegan);
    bridge.init(Config::Text(VUNGLE_APP_ID));
}

bool VungleClipsProvider::IsVideoAvailable() const {
    return VungleBridge::Instance().isVideoAvailable();
}

bool VungleClipsProvider::PlayVideoIfAvailable(int defaultReward) {
    if (!isInitialized()) {
        Log::Error("VungleClipsProvider PlayVideoIfAvailable() called before initialized");
        return false;
    }
    if (!IsVideoAvailable()) {
        Log::Info("VungleBridge: video is not available!");
        return false;
    }
    // Stored after the checks, so a refused play leaves the earlier reward alone, and before the
    // advert is shown, because ReportWatched reads it when the play ends.
    _defaultReward = defaultReward;
    VungleBridge::Instance().displayIncentivizedAdvert(/*showClose=*/false);
    return true;
}

void VungleClipsProvider::StopProvider() {
    if (!isInitialized()) return;
    // IsStopped returns this flag, and the manager resumes only a provider that says it is
    // stopped.
    _isStopped = true;
    VungleBridge::Instance().stop();
}

void VungleClipsProvider::ResumeProvider() {
    if (!isInitialized()) return;
    _isStopped = false;
    VungleBridge::Instance().resume();
}

FlurryVideoAdsProvider& FlurryVideoAdsProvider::Instance() {
    return Service<FlurryVideoAdsProvider>();
}

void FlurryVideoAdsProvider::Connect() {
    using Self = FlurryVideoAdsProvider;
    const auto receiver = CreateBridge<FlurryAds>(FlurryAds::RECEIVER_NAME);
    // A failed rendering counts as an end, so the manager clears its playing flag, restores the
    // sound if it was muted and searches again.
    receiver->onRenderFailed.Add(this, &Self::ReportTakeoverEnded);
    receiver->onAdClosed.Add(this, &Self::ReportTakeoverEnded);
    receiver->onAdOpened.Add(this, &Self::ReportTakeoverBegan);
    receiver->onVideoCompleted.Add(this, &Self::ReportWatched);
    receiver->onSpaceDidReceiveAd.Add(this, &Self::ReportAvailable);
    receiver->onSpaceDidFailToReceiveAd.Add(this, &Self::ReportUnavailable);
    FlurryAds::InitializeAds(FlurryAdSpace());
}

bool FlurryVideoAdsProvider::IsVideoAvailable() const {
    return FlurryAds::IsAdAvailable(FlurryAdSpace());
}

void FlurryVideoAdsProvider::StartCachingVideo() {
    // Needs no availability check, since onSpaceDidReceiveAd and onSpaceDidFailToReceiveAd bring
    // the answer.
    FlurryAds::FetchAds(FlurryAdSpace());
}

bool FlurryVideoAdsProvider::PlayVideoIfAvailable(int defaultReward) {
    if (!isInitialized()) {
        Log::Error("FlurryVideoAdsProvider PlayVideoIfAvailable() called before initialized");
        return false;
    }
    if (!IsVideoAvailable()) return false;
    _defaultReward = defaultReward;
    FlurryAds::DisplayAd(FlurryAdSpace());
    return true;
}

}  // namespace dashmere
