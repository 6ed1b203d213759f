#include "app/wiring/Wiring.h"
#include "core/RunServices.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/device/PlatformMessages.h"
#include "engine/net/Http.h"
#include "engine/scene/Application.h"
#include "monetisation/videos/VideoAdsManager.h"
#include "profile/online/GameServer.h"
#include "sandbox/adverts/SandboxAdNetwork.h"

namespace dashmere {

using namespace engine;

namespace {

const Setting OFFER_WALL_URL("offerWall.url");

class VideosForTheRun final : public RunAdverts {
    void StopProvider() override {
        if (VideoAdsManager::Instance().isInitialized()) VideoAdsManager::Instance().StopProvider();
    }
};

// On a phone a page takes the player out of the game, and the offer wall pays on the return. Here there may be no
// browser to take the focus.
void LeaveAndReturn(const std::string&) {
    PlatformMessages::Post([] {
        Application::Current().SetPaused(true);
        Application::Current().SetPaused(false);
    });
}

// The local server counts an offer as done once its page has been visited, with or without a browser.
void VisitOfferPage(const std::string& url) {
    const std::string service = Config::Text(OFFER_WALL_URL);
    if (!service.empty() && url.starts_with(service + '/')) Http::Get(url);
}

}  // namespace

void WireAdverts(const LaunchOptions& options) {
    ProvideNew<RunAdverts, VideosForTheRun>();
    Device::Instance().OpenUrl.Add(LeaveAndReturn);
    if (!options.sandbox) return;

    SandboxAdNetwork::InstallAll(options.sandboxPlayer);
    if (Config::Text(OFFER_WALL_URL).empty()) Config::Set(OFFER_WALL_URL.key(), GameServer::AddressOf(""));
    Device::Instance().OpenUrl.Add(VisitOfferPage);
}

}  // namespace dashmere
