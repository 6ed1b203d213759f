/*
 * Keeps the amounts of consumable upgrades and the tiers of lasting ones, and looks up what a
 * power-up's tier is worth. Amounts and tiers sit in separate maps, and a type's presence in a map
 * decides whether it can be counted or raised at all. The tier that IncreasePowerupTier raises is
 * the index GetPowerupDuration uses.
 */
#include "engine/base/Log.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/Upgrades.h"
#include "profile/ports/RunBoosts.h"

namespace dashmere {

int PlayerInfo::GetUpgradeAmount(PowerupType type) const {
    return _saved.upgradeAmounts.ValueOr(type, 0);
}

void PlayerInfo::IncreaseUpgradeAmount(PowerupType type, int amount) {
    int* owned = _saved.upgradeAmounts.Find(type);
    // A missing type is refused, not added, so the map's keys stay the list of consumables.
    if (!owned) return engine::Log::Error("Trying to increase upgrade amount for a non-consumable");
    Increase(*owned, amount);
    onPowerupAmountChanged();
}

void PlayerInfo::UseUpgrade(PowerupType type) {
    // Checking first lets a non-consumable be used without logging an error.
    if (_saved.upgradeAmounts.contains(type)) IncreaseUpgradeAmount(type, -1);
}

void PlayerInfo::ConvertHeadstartsToMegaHeadstarts() {
    const int headstarts = GetUpgradeAmount(PowerupType::headstart500);
    if (headstarts <= 0) return;
    // One for one: 3 small headstarts add 3 large ones, after which the small count is set to 0.
    IncreaseUpgradeAmount(PowerupType::headstart2000, headstarts);
    Store(_saved.upgradeAmounts[PowerupType::headstart500], 0);
}

int PlayerInfo::GetCurrentTier(PowerupType type) const {
    return _saved.upgradeTiers.ValueOr(type, 0);
}

void PlayerInfo::IncreasePowerupTier(PowerupType type) {
    int* tier = _saved.upgradeTiers.Find(type);
    if (!tier) return engine::Log::Error("Trying to increase tier for a non-tiered upgrade");
    // Stops the tier from growing past the catalogue's last one, as it later serves as an index.
    if (*tier >= Upgrades::LastTier(type)) {
        return engine::Log::Error("Trying to increase {} past its last tier", engine::NameOf(type));
    }
    Increase(*tier);
}

int PlayerInfo::GetUpgradeTierSum() const {
    return GetCurrentTier(PowerupType::jetpack) + GetCurrentTier(PowerupType::doubleMultiplier) +
           GetCurrentTier(PowerupType::coinmagnet) + GetCurrentTier(PowerupType::supersneakers);
}

float PlayerInfo::GetPowerupDuration(PowerupType type) const {
    if (type == PowerupType::hoverboard) {
        // A board ride from the mystery power-up has its own length, which takes precedence over
        // the tier's.
        if (const std::optional<float> seconds = RunBoosts::Instance().MysteryHoverboardDuration()) return *seconds;
    }
    const Upgrade* row = Upgrades::upgrades.Find(type);
    // A type without a stored tier uses the first duration; one without a row or durations lasts 0
    // seconds.
    return row && !row->durations.empty() ? row->durations.at(static_cast<std::size_t>(GetCurrentTier(type))) : 0;
}

float PlayerInfo::GetPowerupSpeed(PowerupType type) const {
    const Upgrade* row = Upgrades::upgrades.Find(type);
    return row ? row->speed : 0;
}

float PlayerInfo::GetPowerupLandSpeed(PowerupType type) const {
    const Upgrade* row = Upgrades::upgrades.Find(type);
    return row ? row->landSpeed : 0;
}

}  // namespace dashmere
