/*
 * Gives the networks' providers a common frame: the base holds the one-time connection, the
 * polling and the raising of events, and each network fills in Connect and IsVideoAvailable. A
 * subclass wires its network's events to the Report methods and sets _defaultReward before it
 * shows a video, as ReportWatched sends that value.
 */
#pragma once

#include "engine/base/Routine.h"
#include "monetisation/adverts/AdvertPlugin.h"
#include "monetisation/videos/VideoAdProvider.h"

namespace dashmere {

// What the networks' providers share. Each reads its priority and weight once, when it is first used.
class NetworkVideoProvider : public VideoAdProvider {
public:
    // True from the first Init on, which says that Connect was called and not that the network is
    // ready.
    bool isInitialized() const override { return _isInitialized; }
    // Final, so that no network can replace the once-only guard. Its own setup goes into Connect.
    void Init() final;

protected:
    NetworkVideoProvider(AdNetwork network, const char* priorityKey, int defaultPriority);

    virtual void Connect() = 0;
    virtual bool IsVideoAvailable() const = 0;

    // For a network that does not say when it has found a video: asks it once a second, ten times at most.
    void StartAvailabilityCheck();

    void ReportAvailable() { onVideoAvailable(*this); }
    void ReportUnavailable() { onVideoUnavailable(*this); }
    void ReportTakeoverBegan() { onTakeoverBegan(*this); }
    void ReportTakeoverEnded() { onTakeoverEnded(*this); }
    void ReportWatched() { onVideoWatched(*this, _defaultReward); }

    int _defaultReward = 0;

private:
    void SetVideoProviderData(const char* key, int defaultPriority, int defaultWeight);
    engine::Routine CheckAvailability();

    bool _isInitialized = false;
};

class AdColonyProvider final : public NetworkVideoProvider {
public:
    // By default Vungle has priority 1, AdColony 2 and Flurry 3, and the online setting under the
    // key can replace that. Priority orders only the networks that the manager's list names.
    AdColonyProvider() : NetworkVideoProvider(AdNetwork::adcolony, "adcolony_video_priority", 2) {}
    static AdColonyProvider& Instance();

    bool isInitialized() const override;
    bool PlayVideoIfAvailable(int defaultReward) override;
    void StartCachingVideo() override;

private:
    void Connect() override;
    bool IsVideoAvailable() const override;
    void OnVideoResultSuccess();
    void OnVideoResultFailed();
    void LogResult(const char* result) const;
};

class VungleClipsProvider final : public NetworkVideoProvider {
public:
    VungleClipsProvider() : NetworkVideoProvider(AdNetwork::vungleclips, "vungle_video_priority", 1) {}
    static VungleClipsProvider& Instance();

    // The one provider here that can be stopped. The others keep the base's false, so the manager
    // does not resume them.
    bool IsStopped() const override { return _isStopped; }
    bool PlayVideoIfAvailable(int defaultReward) override;
    void StopProvider() override;
    void ResumeProvider() override;
    void StartCachingVideo() override { StartAvailabilityCheck(); }

private:
    void Connect() override;
    bool IsVideoAvailable() const override;

    bool _isStopped = false;
};

class FlurryVideoAdsProvider final : public NetworkVideoProvider {
public:
    FlurryVideoAdsProvider() : NetworkVideoProvider(AdNetwork::flurryvideoads, "flurry_video_priority", 3) {}
    static FlurryVideoAdsProvider& Instance();

    bool PlayVideoIfAvailable(int defaultReward) override;
    void StartCachingVideo() override;

private:
    void Connect() override;
    bool IsVideoAvailable() const override;
};

}  // namespace dashmere
