/*
 * Keeps a shared list of the coins whose chunks are in use, so that one call can offer the
 * autopilot to all of them.
 */
#include "world/track/oncoming/MovingCoin.h"

#include <vector>

#include "engine/base/Services.h"

namespace dashmere {
namespace {

struct MovingCoins {
    std::vector<engine::Ref<MovingCoin>> activecoins;
};

}  // namespace

ENGINE_COMPONENT(MovingCoin);

void MovingCoin::ActivateAutoPilot() {
    for (const auto& coin : engine::Service<MovingCoins>().activecoins) {
        if (coin) coin->EngageAutoPilot(coin->object().precisePosition().z);
    }
}

void MovingCoin::OnCreate() {
    // Without a child the base set-up is skipped, so the coin gets no chunk signals and never
    // joins the list.
    if (TakeChild("No coin child")) Oncoming::OnCreate();
}

void MovingCoin::OnActivate() {
    engine::Service<MovingCoins>().activecoins.emplace_back(this);
    Oncoming::OnActivate();
}

void MovingCoin::OnDeactivate() {
    // Harmless for a coin that was never activated.
    std::erase(engine::Service<MovingCoins>().activecoins, this);
    Oncoming::OnDeactivate();
}

}  // namespace dashmere
