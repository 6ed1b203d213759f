#pragma once

#include <optional>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/time/DateTime.h"
#include "monetisation/videos/VideoAdProvider.h"

namespace dashmere {

// Finds a rewarded video by asking the networks in turn, plays it with the game muted, and pays for it: coins every
// time, and keys once a day.
class VideoAdsManager final : public VideoAdProvider {
public:
    ENGINE_NESTED_ENUM(VideoState, Offline, Downloading, Ready, NoVideos);
    ENGINE_NESTED_ENUM(State, Uninitialized, Initialized, TakeoverActive);

    static constexpr const char* ONLINESETTINGS_PROVIDERLIST_KEY = "videoads_providerlist";
    static constexpr const char* ONLINE_SETTING_KEYS_REWARDED_FOR_VIDEO = "keys_rewarded_for_video_ad";
    static constexpr int DEFAULT_NUMBER_OF_KEYS_TO_REWARD_FOR_VIDEO_AD = 2;
    static constexpr const char* PROVIDER_ADCOLONY = "adcolony";
    static constexpr const char* PROVIDER_VUNGLECLIPS = "vungleclips";
    static constexpr const char* PROVIDER_FLURRYVIDEOADS = "flurryvideoads";
    static constexpr const char* DEFAULT_PROVIDER_LIST = PROVIDER_VUNGLECLIPS;

    static VideoAdsManager& Instance();

    bool isInitialized() const override { return _state != State::Uninitialized; }
    void Init() override;
    bool PlayVideoIfAvailable(int defaultReward) override;
    void StopProvider() override;
    void ResumeProvider() override;
    void StartCachingVideo() override;

    // Starts over from the first provider of a list made anew.
    void TryCachingVideosAgain();

    VideoState GetCurrentVideoState() const { return _currentVideoState; }

    // From the start of a video until it has been watched, has closed or has failed.
    bool isVideoPlaying() const { return _isVideoPlaying; }

    // Whether a video is ready that would pay keys. The day is the game server's.
    bool IsVideoForKeysAvailable();
    int GetAmountOfKeysRewardedForVideo();
    static bool AbleToWatchAVideoForKeysToday();
    static engine::DateTime GetLastTimeAVideoForKeysWasSeen();

    void VideoWatched(int rewardAmount);

    engine::Event<> OnVideoStateChanged;

private:
    using Providers = std::vector<engine::Ref<VideoAdProvider>>;

    void RefreshListProviders();
    engine::Ref<VideoAdProvider> GetProvider(std::string_view providerId);
    engine::Ref<VideoAdProvider> GetNextProvider();
    static Providers SortListUsingTheWeightSystem(const Providers& providers);
    static Providers OrderListOfSamePriorityByWeight(Providers providers);

    void SetVideoState(VideoState state);
    bool IsCurrent(const VideoAdProvider& provider) const;
    bool StartVideo(int reward);
    void ExpectState(State expected, const char* handler) const;

    void OnVideoCachingSucceded(VideoAdProvider& provider);
    void OnVideoCachingFailed(VideoAdProvider& provider);
    void OnProviderTakeoverBegan();
    void OnProviderTakeoverEnded();
    void OnProviderVideoWatched(VideoAdProvider& provider, int reward);
    void PayTheDaysKeys();

    State _state = State::Uninitialized;
    VideoState _currentVideoState = VideoState::Offline;
    Providers _wiredProviders;
    Providers _currentListOfProviders;
    int _currentProviderIndex = -1;
    engine::Ref<VideoAdProvider> _currentProvider;
    int _numberOfKeysToRewardForVideo = DEFAULT_NUMBER_OF_KEYS_TO_REWARD_FOR_VIDEO_AD;
    bool _isVideoPlaying = false;

    // From the start of a video until it is paid for, which outlasts the advert on the screen.
    bool _isPlayUnpaid = false;

    // Held only while an advert has the game muted.
    std::optional<bool> _gameSoundOnBeforeMute;
};

}  // namespace dashmere
