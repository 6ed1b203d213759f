/*
 * Answers the profile's questions about the current run by asking the game's statistics, the
 * multiplier and the hoverboard, and keeps no state of its own.
 */
#include "core/CurrentBoosts.h"

#include "core/GameStats.h"
#include "world/pickups/MysteryPowerup.h"
#include "world/powerups/hoverboard/Hoverboard.h"
#include "world/powerups/mystery/PlusMultiplier.h"

namespace dashmere {

bool CurrentBoosts::scoreBoosterActivated() const {
    return GameStats::Instance().scoreBoosterActivated();
}

bool CurrentBoosts::plusMultiplierEnabled() const {
    return PlusMultiplier::plusMultiplierEnabled();
}

std::optional<float> CurrentBoosts::MysteryHoverboardDuration() const {
    // Without a mystery board there is no duration to report.
    if (!Hoverboard::Instance().isMysteryPowerup) return std::nullopt;
    return MysteryPowerup::GetRandomHoverboardDuration();
}

}  // namespace dashmere
