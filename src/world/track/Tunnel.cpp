/*
 * Tells `Running` when the runner enters a tunnel, and how long it is, and when the runner leaves;
 * other colliders are ignored.
 */
#include "world/track/Tunnel.h"

#include "core/character/Running.h"
#include "engine/physics/Collider.h"

namespace dashmere {
namespace {

bool IsRunner(const engine::Collider& collider) {
    return collider.object().tag() == "Player";
}

}  // namespace

ENGINE_COMPONENT(Tunnel);

void Tunnel::OnCreate() {
    // Measured once, along the world's z. The object needs a collider of its own.
    tunnelLength = GetComponent<engine::Collider>()->bounds().size().z;
}

void Tunnel::OnTriggerEnter(engine::Collider& other) {
    if (IsRunner(other)) Running::Instance().StartTunnel(tunnelLength);
}

void Tunnel::OnTriggerExit(engine::Collider& other) {
    if (IsRunner(other)) Running::Instance().EndTunnel();
}

}  // namespace dashmere
