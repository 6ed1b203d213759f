/*
 * Turns doubled coins on and off in the shared MysteryEffects record. The static getters read that
 * record directly, so they need no DoubleCoins in the scene.
 */
#include "world/powerups/mystery/DoubleCoins.h"

#include "engine/scene/Scene.h"
#include "world/powerups/mystery/MysteryEffects.h"

namespace dashmere {

ENGINE_COMPONENT(DoubleCoins);

DoubleCoins& DoubleCoins::Instance() {
    return *engine::SceneInstance<DoubleCoins>();
}

bool DoubleCoins::doubleCoinsEnabled() {
    return MysteryEffects::Instance().doubleCoins;
}

// Returns a reference to the shared counter itself, so whatever a caller adds stays there until
// the effect starts or stops.
int& DoubleCoins::numberOfAnimationBlinks() {
    return MysteryEffects::Instance().coinLabelBlinks;
}

void DoubleCoins::SwitchOn() {
    numberOfAnimationBlinks() = 0;
    Announce();
    MysteryEffects::Instance().doubleCoins = true;
}

void DoubleCoins::StopDoubleCoins() {
    MysteryEffects::Instance().doubleCoins = false;
    numberOfAnimationBlinks() = 0;
}

}  // namespace dashmere
