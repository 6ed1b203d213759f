#pragma once

#include <string>

#include "engine/base/Event.h"

namespace dashmere {

// A source of rewarded videos: one network, or the manager that stands for them all.
class VideoAdProvider : public engine::Tracked {
public:
    virtual bool isInitialized() const = 0;
    virtual bool IsStopped() const { return false; }
    virtual void Init() = 0;

    // Whether a video has started. Watching it is then reported with that reward.
    virtual bool PlayVideoIfAvailable(int defaultReward) = 0;

    virtual void StopProvider() {}
    virtual void ResumeProvider() {}

    // The answer is `onVideoAvailable` or `onVideoUnavailable`.
    virtual void StartCachingVideo() = 0;

    std::string id;

    // Priority 1 is asked first and 0 never. Among equals the weight is the chance of coming first.
    int priority = 0;
    int weight = 0;

    engine::Event<VideoAdProvider&> onVideoAvailable;
    engine::Event<VideoAdProvider&> onVideoUnavailable;

    // An advert covers the screen, and no longer does.
    engine::Event<VideoAdProvider&> onTakeoverBegan;
    engine::Event<VideoAdProvider&> onTakeoverEnded;

    engine::Event<VideoAdProvider&, int> onVideoWatched;
};

}  // namespace dashmere
