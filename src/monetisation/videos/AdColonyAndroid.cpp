/*
 * Forwards the game's AdColony calls to the `AdvertPlugin` for that network, and binds the
 * plug-in's messages to the handlers that raise events. `Configure` has to come first: before it,
 * caching and showing do nothing, and no video counts as available. The remaining facts and the
 * pause switch reach the plug-in either way, except the device id.
 */
#include "monetisation/videos/AdColonyAndroid.h"

#include "engine/base/Log.h"
#include "engine/base/text/Numbers.h"
#include "engine/base/text/Text.h"
#include "engine/device/Device.h"
#include "monetisation/adverts/AdvertPlugin.h"

namespace dashmere {
namespace {

AdvertPlugin& Plugin() {
    return AdvertPlugin::Of(AdNetwork::adcolony);
}

}  // namespace

AdColonyAndroid& AdColonyAndroid::Instance() {
    return engine::Service<AdColonyAndroid>();
}

void AdColonyAndroid::Configure(const std::string& clientOptions, const std::string& appId,
                                const std::vector<std::string>& zoneIds) {
    // Off Android the flag stays false, so the calls that test it stay inactive there too.
    if (_configured || engine::Device::Instance().platform != engine::Platform::Android) return;
    _configured = true;
    // The zones travel as one string: "a" and "b" become "a,b".
    Plugin().StartSession({clientOptions, appId, engine::Join(zoneIds, ",")});
}

void AdColonyAndroid::CacheAd(std::string_view zoneId) const {
    if (!_configured) return engine::Log::Warning("AdColonyAndroid: not configured");
    Plugin().Cache(zoneId);
}

bool AdColonyAndroid::IsV4VCAvailable(std::string_view zoneId) const {
    return _configured && Plugin().HasAdvert(zoneId);
}

void AdColonyAndroid::ShowV4VC(std::string_view zoneId, bool withPrePopup, bool withPostPopup) const {
    if (!_configured) return;
    // Both switches are set on every call and before `Show`, so a choice made for an earlier video
    // does not carry over.
    Plugin().SetSwitch("prePopup", withPrePopup);
    Plugin().SetSwitch("postPopup", withPostPopup);
    Plugin().Show(zoneId);
}

bool AdColonyAndroid::IsTablet() const {
    // A fact that does not parse counts as false; the numbers below fall back to 0 in the same
    // way.
    return engine::ParseBool(Plugin().Fact("isTablet")).value_or(false);
}

int AdColonyAndroid::GetAvailableView() const {
    return engine::ParseInt(Plugin().Fact("availableViews")).value_or(0);
}

std::string AdColonyAndroid::GetDeviceID() const {
    // Before configuration the caller gets the word "undefined", not an empty string.
    return _configured ? Plugin().Fact("deviceId") : "undefined";
}

int AdColonyAndroid::GetV4VCRewardAmount() const {
    return engine::ParseInt(Plugin().Fact("rewardAmount")).value_or(0);
}

std::string AdColonyAndroid::GetV4VCRewardName() const {
    return Plugin().Fact("rewardName");
}

void AdColonyAndroid::AndroidResume() const {
    Plugin().SetSwitch("paused", false);
}

// Pausing and resuming are two values of one switch, so the last call wins.
void AdColonyAndroid::AndroidPause() const {
    Plugin().SetSwitch("paused", true);
}

// The strings are the names under which messages arrive, so renaming a handler must leave them as
// they are.
void AdColonyAndroidManager::Describe(engine::Fields<AdColonyAndroidManager>& fields) {
    using Self = AdColonyAndroidManager;
    fields.Message("OnAdColonyVideoStarted", &Self::OnAdColonyVideoStarted);
    fields.Message("OnAdColonyVideoFinished", &Self::OnAdColonyVideoFinished);
    fields.Message("OnAdColonyV4VCResultSuccess", &Self::OnAdColonyV4VCResultSuccess);
    fields.Message("OnAdColonyV4VCResultFailed", &Self::OnAdColonyV4VCResultFailed);
}

}  // namespace dashmere
