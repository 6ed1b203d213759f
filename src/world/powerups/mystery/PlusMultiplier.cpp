/*
 * Raises and clears the shared plusMultiplier flag and has PlayerInfo report the change of score
 * multiplier.
 */
#include "world/powerups/mystery/PlusMultiplier.h"

#include "engine/scene/Scene.h"
#include "profile/PlayerInfo.h"
#include "world/powerups/mystery/MysteryEffects.h"

namespace dashmere {

ENGINE_COMPONENT(PlusMultiplier);

PlusMultiplier& PlusMultiplier::Instance() {
    return *engine::SceneInstance<PlusMultiplier>();
}

bool PlusMultiplier::plusMultiplierEnabled() {
    return MysteryEffects::Instance().plusMultiplier;
}

void PlusMultiplier::SwitchOn() {
    Announce();
    ChangeTheMultiplier(true);
}

void PlusMultiplier::StopPlusMultiplier() {
    ChangeTheMultiplier(false);
}

// Clears the flag quietly. Unlike StopPlusMultiplier, it does not trigger the multiplier event.
void PlusMultiplier::Reset() {
    MysteryEffects::Instance().plusMultiplier = false;
}

void PlusMultiplier::ChangeTheMultiplier(bool raised) {
    // The flag changes before the event, so a listener that asks plusMultiplierEnabled gets the
    // new state.
    MysteryEffects::Instance().plusMultiplier = raised;
    PlayerInfo::Instance().TriggerOnScoreMultiplierChanged();
}

}  // namespace dashmere
