/*
 * Links the game to the `AdvertPlugin` for `flurryvideoads` in both directions. Calls go out
 * through static functions that need no component, while answers arrive as named messages on a
 * component, whose private handlers raise the matching event. Code that wants the answers
 * therefore needs the instance, but code that only fetches or shows an advert does not.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "monetisation/adverts/AdvertPlugin.h"

namespace dashmere {

// The advert calls of the analytics plug-in, and the receiver of its answers. Each event carries the ad space.
class FlurryAds final : public engine::Component {
public:
    static constexpr const char* RECEIVER_NAME = "FlurryAdsReceiver";

    // Each string is the message name to listen for, and has to stay the same even if its handler
    // is renamed.
    static void Describe(engine::Fields<FlurryAds>& fields) {
        fields.Message("renderFailed", &FlurryAds::renderFailed);
        fields.Message("adClosed", &FlurryAds::adClosed);
        fields.Message("adOpened", &FlurryAds::adOpened);
        fields.Message("videoCompleted", &FlurryAds::videoCompleted);
        fields.Message("spaceDidReceiveAd", &FlurryAds::spaceDidReceiveAd);
        fields.Message("spaceDidFailToReceiveAd", &FlurryAds::spaceDidFailToReceiveAd);
    }

    // The ad space is the only session argument, and the calls below name a space again each time.
    static void InitializeAds(const std::string& space) { Plugin().StartSession({space}); }
    static void FetchAds(std::string_view space) { Plugin().Cache(space); }
    static bool IsAdAvailable(std::string_view space) { return Plugin().HasAdvert(space); }
    static void DisplayAd(std::string_view space) { Plugin().Show(space); }

    // Listeners get a view that does not own its text, so one that keeps the space for later must
    // copy it.
    engine::Event<std::string_view> onRenderFailed, onAdClosed, onAdOpened, onVideoCompleted;
    engine::Event<std::string_view> onSpaceDidReceiveAd, onSpaceDidFailToReceiveAd;

private:
    static AdvertPlugin& Plugin() { return AdvertPlugin::Of(AdNetwork::flurryvideoads); }

    void renderFailed(std::string_view space) { onRenderFailed(space); }
    void adClosed(std::string_view space) { onAdClosed(space); }
    void adOpened(std::string_view space) { onAdOpened(space); }
    void videoCompleted(std::string_view space) { onVideoCompleted(space); }
    void spaceDidReceiveAd(std::string_view space) { onSpaceDidReceiveAd(space); }
    void spaceDidFailToReceiveAd(std::string_view space) { onSpaceDidFailToReceiveAd(space); }
};

}  // namespace dashmere
