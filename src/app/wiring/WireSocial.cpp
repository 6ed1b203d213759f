/*
 * Connects the profile to the social manager, and in a sandbox run also provides the simulated
 * network and push service and points the graph address at the game server. Both simulated
 * services are built for one person, who is therefore looked up first.
 */
#include "app/wiring/Wiring.h"
#include "engine/device/Config.h"
#include "profile/online/GameServer.h"
#include "profile/ports/SocialStatus.h"
#include "sandbox/social/SimulatedNetwork.h"
#include "sandbox/social/SimulatedPush.h"
#include "social/SocialManager.h"

namespace dashmere {
namespace {

class SocialForTheProfile final : public SocialStatus {
    bool facebookIsLoggedIn() const override { return SocialManager::Instance().facebookIsLoggedIn(); }
    bool gamecenterIsLoggedIn() const override { return SocialManager::Instance().gamecenterIsLoggedIn(); }

    void UpdateRemoteNotificationControl(bool newValue) override {
        SocialManager::Instance().UpdateRemoteNotificationControl(newValue);
    }
};

// The result refers into sandbox::PEOPLE: the first entry for an empty name, else the one found
// under the lower-cased name. An unknown name throws, with the ids listed in the message, before a
// simulated service is provided.
const sandbox::Person& SandboxPlayer(const std::string& name) {
    if (name.empty()) return sandbox::PEOPLE.front();
    if (const sandbox::Person* person = sandbox::FindPerson(engine::ToLower(name))) return *person;
    std::vector<std::string> names;
    names.reserve(sandbox::PEOPLE.size());
    for (const sandbox::Person& person : sandbox::PEOPLE) names.emplace_back(person.id);
    throw std::invalid_argument("The sandbox's players are " + engine::Join(names, ", "));
}

}  // namespace

void WireSocial(const LaunchOptions& options) {
    engine::ProvideNew<SocialStatus, SocialForTheProfile>();
    if (!options.sandbox) return;

    const sandbox::Person& player = SandboxPlayer(options.sandboxPlayer);
    engine::ProvideNew<FacebookNative, sandbox::SimulatedNetwork>(player);
    engine::ProvideNew<PushService, sandbox::SimulatedPush>("sandbox-device-of-" + std::string(player.id));
    engine::Config::Set("social.graphUrl", GameServer::AddressOf(sandbox::GRAPH_PATH));
}

}  // namespace dashmere
