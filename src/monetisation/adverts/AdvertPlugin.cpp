/*
 * Keeps one advert plugin for each network in a shared service. Of fills an empty slot with the
 * base class, whose requests do nothing, so callers get a plugin for every network.
 */
#include "monetisation/adverts/AdvertPlugin.h"

#include <map>

#include "engine/base/Services.h"
#include "engine/device/PlatformMessages.h"
#include "monetisation/videos/FlurryAds.h"

namespace dashmere {
namespace {

// The other networks' providers give up by themselves. This one's waits until it is told.
class AbsentFlurryAds final : public AdvertPlugin {
    void Cache(std::string_view placement) override {
        engine::PlatformMessages::Post(FlurryAds::RECEIVER_NAME, "spaceDidFailToReceiveAd", std::string(placement));
    }
};

struct Plugins {
    // Flurry's slot is filled in advance, because the plain plugin that Of would put there never
    // reports a failure.
    Plugins() { byNetwork[AdNetwork::flurryvideoads] = std::make_unique<AbsentFlurryAds>(); }

    std::map<AdNetwork, std::unique_ptr<AdvertPlugin>> byNetwork;
};

}  // namespace

AdvertPlugin& AdvertPlugin::Of(AdNetwork network) {
    auto& plugin = engine::Service<Plugins>().byNetwork[network];
    if (!plugin) plugin = std::make_unique<AdvertPlugin>();
    return *plugin;
}

// Destroys the network's previous plugin, so references that Of returned for it end here.
void AdvertPlugin::Install(AdNetwork network, std::unique_ptr<AdvertPlugin> plugin) {
    engine::Service<Plugins>().byNetwork[network] = std::move(plugin);
}

}  // namespace dashmere
