#pragma once

#include <optional>
#include <span>
#include <vector>

#include "profile/records/CelebrationReward.h"
#include "profile/records/MysteryBoxType.h"

namespace dashmere {

// Decides what a mystery box holds.
class MysteryBox {
public:
    using Type = MysteryBoxType;

    struct LootTableEntry {
        CelebrationRewardType itemType{};
        float weight = 0;
        // The amount is from `min` up to, but not including, `max`; it is `min` when they are equal.
        int min = 1;
        int max = 1;
        PowerupType powerupType = PowerupType::_notset;
    };

    static constexpr int mysteryBoxJackpotAmount = 100'000;
    static constexpr int superMysteryBoxJackpotAmount = 300'000;
    static constexpr int DEFAULT_MEGA_JACKPOT_MYSTERYBOX = 900'000;
    static constexpr int DEFAULT_MEGA_JACKPOT_SUPER_MYSTERYBOX = 1'500'000;

    // Nothing for an origin that is no mystery box.
    static std::optional<Type> TypeOf(CelebrationRewardOrigin origin);

    // Counts the box as opened. The caller sets the reward's origin.
    static CelebrationReward Roll(Type type);
    static const LootTableEntry& MakeRoll(Type type);
    static std::span<const LootTableEntry> LootTable(Type type);

    // What the player still lacks, of what boxes hold.
    static std::vector<Trophies::Trophy> GetAvailableTrophyList();
    static std::vector<Characters::CharacterType> GetAvailableCharacterTokens();

    // The top prize, and what takes its place during the jackpot event.
    static int GetJackpotAmount(Type type);
    static int GetMegaJackpotAmount(Type type);

    // Logs that many rolls, with all their effects on the profile.
    static void TestRolls(int numberOfRolls, Type type);
};

}  // namespace dashmere
