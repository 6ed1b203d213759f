/*
 * Shows and hides a pickup's halo, and strips it for good from coins on low-performance devices,
 * after which SetVisible does nothing.
 */
#include "world/pickups/Glow.h"

#include <string>
#include <utility>

#include "common/device/DeviceInfo.h"
#include "engine/render/meshes/MeshRenderer.h"

namespace dashmere {

ENGINE_COMPONENT(Glow);

void Glow::OnCreate() {
    meshRenderer = object().GetComponentInChildren<engine::MeshRenderer>();
    if (DeviceInfo::Instance().performanceLevel != DeviceInfo::PerformanceLevel::Low || !BelongsToCoin()) return;

    for (const auto& child : object().children()) child->Destroy();
    // Comes before the renderer goes, since SetVisible returns early without one and would leave
    // this component enabled.
    SetVisible(false);
    if (meshRenderer) std::exchange(meshRenderer, nullptr)->Destroy();
}

bool Glow::BelongsToCoin() const {
    const auto isCoin = [](const engine::Ref<engine::Object>& holder) {
        // The match is case-sensitive: "coin_row" counts, "Coin" does not.
        return holder && holder->name().find("coin") != std::string::npos;
    };
    const engine::Ref<engine::Object> parent = object().parent();
    return isCoin(parent) || (parent && isCoin(parent->parent()));
}

void Glow::SetVisible(bool visible) {
    if (!meshRenderer) return;
    meshRenderer->SetEnabled(visible);
    SetEnabled(visible);
}

}  // namespace dashmere
