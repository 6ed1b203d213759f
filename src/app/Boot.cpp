#include "app/Boot.h"

#include "app/wiring/Wiring.h"
#include "engine/assets/Content.h"
#include "engine/scene/Scene.h"

namespace dashmere {

void Wire(const LaunchOptions& options) {
    engine::ProvideNew<LaunchOptions>(options);
    WireEngine(options);
}

void Boot(const LaunchOptions& options) {
    Wire(options);
    if (engine::Content::Instance().Exists("content/scenes/Merge.yaml")) engine::Scene::Current().LoadAdditive("Merge");
}

}  // namespace dashmere
