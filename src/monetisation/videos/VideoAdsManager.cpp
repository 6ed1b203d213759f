/*
 * Keeps one current provider and drives it from search to payment. RefreshListProviders builds the
 * order from the online settings. StartCachingVideo asks the current provider, whose answer either
 * makes the video Ready or moves on to the next one, until the list ends in NoVideos. A play comes
 * back through the takeover handlers, which mute and restore the sound and start the next search,
 * and through OnProviderVideoWatched, which pays at most once for a started play. Init has to come
 * first, since StartCachingVideo and StartVideo refuse to work before it.
 */
#include "monetisation/videos/VideoAdsManager.h"

#include <map>

#include "common/analytics/Flurry.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/base/text/Text.h"
#include "engine/base/text/TextFormat.h"
#include "monetisation/adverts/WeightedDraw.h"
#include "monetisation/videos/VideoProviders.h"
#include "profile/OnlineSettings.h"
#include "profile/PlayerInfo.h"
#include "profile/Settings.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {

using namespace engine;

namespace {

Ref<VideoAdProvider> ProviderNamed(std::string_view id) {
    if (id == VideoAdsManager::PROVIDER_ADCOLONY) return AdColonyProvider::Instance();
    if (id == VideoAdsManager::PROVIDER_VUNGLECLIPS) return VungleClipsProvider::Instance();
    if (id == VideoAdsManager::PROVIDER_FLURRYVIDEOADS) return FlurryVideoAdsProvider::Instance();
    return nullptr;
}

void LogRequest(std::string_view result) {
    Flurry::LogEventWithAParameter(Flurry::EVENT_VIDEOADS_REQUEST, Flurry::EVENT_ARGKEY_RESULT, result);
}

void LogProviderRequest(const VideoAdProvider& provider, std::string_view result) {
    Flurry::LogEventWithAParameter(FormatText(Flurry::EVENT_VIDEOADS_PROVIDER_REQUEST, provider.id),
                                   Flurry::EVENT_ARGKEY_RESULT, result);
}

}  // namespace

VideoAdsManager& VideoAdsManager::Instance() {
    return Service<VideoAdsManager>();
}

void VideoAdsManager::Init() {
    if (isInitialized()) return;
    RefreshListProviders();
    _state = State::Initialized;
}

void VideoAdsManager::RefreshListProviders() {
    const std::string ids = OnlineSettings::Instance().GetValue(ONLINESETTINGS_PROVIDERLIST_KEY, DEFAULT_PROVIDER_LIST);
    Providers listed;
    for (const std::string& providerId : Split(ids, ',')) {
        // An id that belongs to no network gives null and is dropped, and the rest of the list
        // still counts.
        if (const auto provider = GetProvider(Trim(providerId))) listed.push_back(provider);
    }
    _currentListOfProviders = SortListUsingTheWeightSystem(listed);
    // The index belongs to the old list, so it goes back to -1 and GetNextProvider starts at 0.
    _currentProviderIndex = -1;
    _currentProvider = GetNextProvider();
    if (_currentProvider) _currentProvider->Init();
}

Ref<VideoAdProvider> VideoAdsManager::GetProvider(std::string_view providerId) {
    Ref<VideoAdProvider> provider = ProviderNamed(providerId);
    // The providers are shared instances that outlive a list, so they are wired once. Wiring them
    // again at each refresh would run the handlers twice for one event.
    if (!provider || std::ranges::count(_wiredProviders, provider) > 0) return provider;

    _wiredProviders.push_back(provider);
    provider->onTakeoverBegan.Add(this, &VideoAdsManager::OnProviderTakeoverBegan);
    provider->onTakeoverEnded.Add(this, &VideoAdsManager::OnProviderTakeoverEnded);
    provider->onVideoWatched.Add(this, &VideoAdsManager::OnProviderVideoWatched);
    provider->onVideoUnavailable.Add(this, &VideoAdsManager::OnVideoCachingFailed);
    provider->onVideoAvailable.Add(this, &VideoAdsManager::OnVideoCachingSucceded);
    return provider;
}

Ref<VideoAdProvider> VideoAdsManager::GetNextProvider() {
    // With two providers the index goes from -1 to 0 and then 1. The third call reaches 2, resets
    // the index and returns null.
    if (++_currentProviderIndex < std::ssize(_currentListOfProviders)) {
        return _currentListOfProviders[static_cast<std::size_t>(_currentProviderIndex)];
    }
    _currentProviderIndex = -1;
    return nullptr;
}

VideoAdsManager::Providers VideoAdsManager::SortListUsingTheWeightSystem(const Providers& providers) {
    // The map walks its keys upwards, so lower numbers come out first. Priorities 2, 0 and 1 give
    // the order 1, 2, and the 0 is left out.
    std::map<int, Providers> buckets;
    for (const auto& provider : providers) {
        if (provider->priority >= 1) buckets[provider->priority].push_back(provider);
    }
    Providers sorted;
    for (const auto& bucket : buckets) {
        std::ranges::copy(OrderListOfSamePriorityByWeight(bucket.second), std::back_inserter(sorted));
    }
    return sorted;
}

VideoAdsManager::Providers VideoAdsManager::OrderListOfSamePriorityByWeight(Providers providers) {
    Providers ordered;
    while (!providers.empty()) {
        const auto drawn = DrawByWeight(providers, [](const auto& provider) { return provider->weight; });
        // Copied before the erase, which invalidates the iterator. Each pass takes one provider
        // out, so a weight counts only against those still waiting.
        ordered.push_back(*drawn);
        providers.erase(drawn);
    }
    return ordered;
}

void VideoAdsManager::StopProvider() {
    if (_currentProvider && _currentProvider->isInitialized()) _currentProvider->StopProvider();
}

void VideoAdsManager::ResumeProvider() {
    if (_currentProvider && _currentProvider->IsStopped()) _currentProvider->ResumeProvider();
}

void VideoAdsManager::StartCachingVideo() {
    if (!isInitialized()) return Log::Warning("VideoAdsManager: Init first!");
    ResumeProvider();
    // Null once the list has run out. The call then does nothing until TryCachingVideosAgain makes
    // a new list.
    if (!_currentProvider) return;
    SetVideoState(VideoState::Downloading);
    _currentProvider->StartCachingVideo();
}

void VideoAdsManager::TryCachingVideosAgain() {
    RefreshListProviders();
    StartCachingVideo();
}

void VideoAdsManager::SetVideoState(VideoState state) {
    // Stored before the event, so a handler that reads GetCurrentVideoState sees the new value.
    // The event is raised even when the state stays the same.
    _currentVideoState = state;
    OnVideoStateChanged();
}

// Providers stay wired after they are passed over, so a late answer from one of them must not be
// taken for the current one's.
bool VideoAdsManager::IsCurrent(const VideoAdProvider& provider) const {
    return _currentProvider.get() == &provider;
}

void VideoAdsManager::OnVideoCachingSucceded(VideoAdProvider& provider) {
    if (IsCurrent(provider)) SetVideoState(VideoState::Ready);
}

// A network also says this of a video that failed to play.
void VideoAdsManager::OnVideoCachingFailed(VideoAdProvider& provider) {
    if (!IsCurrent(provider)) return;
    _isVideoPlaying = false;
    // Comes before the change of provider, because StopProvider acts on the current one.
    StopProvider();
    _currentProvider = GetNextProvider();
    if (!_currentProvider) return SetVideoState(VideoState::NoVideos);

    _currentProvider->Init();
    ResumeProvider();
    _currentProvider->StartCachingVideo();
}

bool VideoAdsManager::PlayVideoIfAvailable(int defaultReward) {
    if (!StartVideo(defaultReward)) {
        LogRequest(Flurry::EVENT_ARGKEY_VIDEOADRESULT_NOVIDEO);
        return false;
    }
    _isVideoPlaying = _isPlayUnpaid = true;
    LogRequest(_currentProvider->id);
    LogProviderRequest(*_currentProvider, Flurry::EVENT_ARGKEY_VIDEOADRESULT_OK);
    return true;
}

bool VideoAdsManager::StartVideo(int reward) {
    // During a takeover the state is TakeoverActive, so a second video is refused while the first
    // is on the screen.
    if (_state != State::Initialized || _currentVideoState != VideoState::Ready) {
        Log::Warning("VideoAdsManager: Not ready to play (state is {})", NameOf(_state));
        return false;
    }
    if (!_currentProvider || !_currentProvider->isInitialized()) return false;
    if (_currentProvider->PlayVideoIfAvailable(reward)) return true;
    LogProviderRequest(*_currentProvider, Flurry::EVENT_ARGKEY_VIDEOADRESULT_NOVIDEO);
    return false;
}

// Only logs, and the handlers carry on. When a network reports the watching before the closing,
// the state is already Initialized again, so the close logs a warning and still restores the
// sound.
void VideoAdsManager::ExpectState(State expected, const char* handler) const {
    if (_state != expected) Log::Warning("VideoAdsManager: Unexpected state in {} ({})", handler, NameOf(_state));
}

void VideoAdsManager::OnProviderTakeoverBegan() {
    ExpectState(State::Initialized, "OnProviderTakeoverBegan");
    _state = State::TakeoverActive;
    // Kept from the first report only, because a repeated one would read the setting after it was
    // suspended.
    if (!_gameSoundOnBeforeMute) _gameSoundOnBeforeMute = Settings::optionSound();
    Settings::SuspendOptionSound();
    onTakeoverBegan(*this);
}

void VideoAdsManager::OnProviderTakeoverEnded() {
    ExpectState(State::TakeoverActive, "OnProviderTakeoverEnded");
    _state = State::Initialized;
    _isVideoPlaying = false;
    // Emptying the slot lets the next advert read the setting afresh, and an end without a
    // beginning leaves the sound alone.
    if (const auto wasOn = std::exchange(_gameSoundOnBeforeMute, std::nullopt)) Settings::SetOptionSound(*wasOn);
    StartCachingVideo();
    onTakeoverEnded(*this);
}

// A network may tell of one play more than once.
void VideoAdsManager::OnProviderVideoWatched(VideoAdProvider&, int reward) {
    _state = State::Initialized;
    // The first report uses up the flag. A play worth 100 coins that is reported twice adds 100,
    // and the second report pays nothing.
    if (!std::exchange(_isPlayUnpaid, false)) return Log::Warning("VideoAdsManager: no video awaits payment");
    VideoWatched(reward);
    onVideoWatched(*this, reward);
}

// Pays on each call, as the guard against a second payment for one play is in
// OnProviderVideoWatched. A reward of 0 or less adds no coins, but the keys may still be due.
void VideoAdsManager::VideoWatched(int rewardAmount) {
    _isVideoPlaying = false;
    PlayerInfo& player = PlayerInfo::Instance();
    if (rewardAmount > 0) player.AddCoins(rewardAmount);
    if (AbleToWatchAVideoForKeysToday() && _numberOfKeysToRewardForVideo > 0) PayTheDaysKeys();
    player.SaveIfDirty();
}

void VideoAdsManager::PayTheDaysKeys() {
    PlayerInfo& player = PlayerInfo::Instance();
    player.AddKeys(_numberOfKeysToRewardForVideo);
    // Marks the day as used, so a further video on the same date pays coins alone. The stamp and
    // the later comparison both use the server's time.
    player.SetLastTimeAVideoForKeysWasSeen(player.lastKnownServerTime());
    if (UIScreenController::isInstanced()) UIScreenController::Instance().QueueSlideIn(SlideInType::VideoForKeys);
}

bool VideoAdsManager::IsVideoForKeysAvailable() {
    // Asked before the other conditions, so the amount that VideoWatched will pay is refreshed
    // even when no video is ready.
    const int keys = GetAmountOfKeysRewardedForVideo();
    return keys > 0 && _currentVideoState == VideoState::Ready && AbleToWatchAVideoForKeysToday();
}

int VideoAdsManager::GetAmountOfKeysRewardedForVideo() {
    _numberOfKeysToRewardForVideo = OnlineSettings::Instance().GetValue(ONLINE_SETTING_KEYS_REWARDED_FOR_VIDEO,
                                                                        DEFAULT_NUMBER_OF_KEYS_TO_REWARD_FOR_VIDEO_AD);
    return _numberOfKeysToRewardForVideo;
}

bool VideoAdsManager::AbleToWatchAVideoForKeysToday() {
    // Compares calendar dates and not elapsed hours: after keys at 23:50, the next are due at
    // 00:10. A server time on an earlier date gives false.
    return PlayerInfo::Instance().lastKnownServerTime().date() > GetLastTimeAVideoForKeysWasSeen().date();
}

DateTime VideoAdsManager::GetLastTimeAVideoForKeysWasSeen() {
    return PlayerInfo::Instance().lastTimeAVideoForKeysWasSeen();
}

}  // namespace dashmere
