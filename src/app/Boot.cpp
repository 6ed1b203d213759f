#include "app/Boot.h"

#include "app/wiring/Wiring.h"
#include "engine/scene/Scene.h"

namespace dashmere {

void Wire(const LaunchOptions& options) {
    engine::ProvideNew<LaunchOptions>(options);
    WireEngine(options);
    WireMenus();
}

void Boot(const LaunchOptions& options) {
    Wire(options);
    engine::Scene::Current().LoadAdditive("LoadScene");
}

}  // namespace dashmere
