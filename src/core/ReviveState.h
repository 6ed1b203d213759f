#pragma once

#include "engine/base/Event.h"
#include "engine/base/Services.h"

namespace dashmere {

// What the run needs to know of a revive. The revive offer sets and raises these.
struct ReviveState {
    static ReviveState& Instance() { return engine::Service<ReviveState>(); }

    // Keys for a revive are being bought, and the speed ramp waits.
    bool IS_PURCHASE_RUNNING_INGAME = false;

    // Just before and just after `Game::Revive`.
    engine::Event<> OnRevive;
    engine::Event<> OnSwitchToRunning;
};

}  // namespace dashmere
