/*
 * Publishes the launch options as a service, wires the tiers of the game one after another, and
 * then adds the loading scene to the current one.
 */
#include "app/Boot.h"

#include "app/wiring/Wiring.h"
#include "engine/scene/Scene.h"
#include "missions/MissionPorts.h"

namespace dashmere {

void Wire(const LaunchOptions& options) {
    engine::ProvideNew<LaunchOptions>(options);
    WireEngine(options);
    WireSandbox(options);
    WireAdverts(options);
    ProvideMissionPorts();
    WireSocial(options);
    WireMenus();
    WireDuels();
    WireRewards();
}

void Boot(const LaunchOptions& options) {
    Wire(options);
    engine::Scene::Current().LoadAdditive("LoadScene");
}

}  // namespace dashmere
