/*
 * Turns the player's double score on when TimedPowerup::Begin starts the effect and off when it
 * ends.
 */
#include "world/powerups/DoubleScoreMultiplier.h"

#include "profile/PlayerInfo.h"

namespace dashmere {

ENGINE_COMPONENT(DoubleScoreMultiplier);

void DoubleScoreMultiplier::SwitchOn() {
    PlayerInfo::Instance().SetDoubleScore(true);
}

void DoubleScoreMultiplier::SwitchOff() {
    PlayerInfo::Instance().SetDoubleScore(false);
}

}  // namespace dashmere
