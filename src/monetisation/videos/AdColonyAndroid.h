#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace dashmere {

// What the game asks of the AdColony plug-in. "V4VC" is the network's word for a rewarded video.
class AdColonyAndroid {
public:
    static AdColonyAndroid& Instance();

    // Only the first call counts, and only on Android.
    void Configure(const std::string& clientOptions, const std::string& appId, const std::vector<std::string>& zoneIds);
    bool configured() const { return _configured; }

    void CacheAd(std::string_view zoneId) const;
    bool IsV4VCAvailable(std::string_view zoneId) const;
    void ShowV4VC(std::string_view zoneId, bool withPrePopup, bool withPostPopup) const;

    bool IsTablet() const;
    int GetAvailableView() const;
    std::string GetDeviceID() const;
    int GetV4VCRewardAmount() const;
    std::string GetV4VCRewardName() const;
    void AndroidResume() const;
    void AndroidPause() const;

private:
    bool _configured = false;
};

// Turns the plug-in's messages into events.
class AdColonyAndroidManager final : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "AdColonyAndroidReceiver";

    static void Describe(engine::Fields<AdColonyAndroidManager>& fields);

    engine::Event<std::string_view> OnVideoOpened, OnVideoClosed, OnVideoResultSuccess, OnVideoResultFailed;

private:
    void OnAdColonyVideoStarted(std::string_view info) { OnVideoOpened(info); }
    void OnAdColonyVideoFinished(std::string_view info) { OnVideoClosed(info); }
    void OnAdColonyV4VCResultSuccess(std::string_view info) { OnVideoResultSuccess(info); }
    void OnAdColonyV4VCResultFailed(std::string_view info) { OnVideoResultFailed(info); }
};

}  // namespace dashmere
