#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "profile/catalogues/PowerupType.h"
#include "profile/text/StringID.h"

namespace dashmere {

// The tuning, texts and prices of one kind of power-up or item.
struct Upgrade {
    // The two-line name if there is one, else the name.
    StringID GetName() const;

    // In coins, at the player's mission set; -1 for a kind that has no prices. The tier must be one of `pricesRaw`.
    int getPrice(int tier) const;

    StringID name = StringID::Null;
    StringID nameTwoLines = StringID::Null;
    StringID description = StringID::Null;
    StringID mysteryBoxDescription = StringID::Null;

    // 0 for an item that is bought in amounts.
    int numberOfTiers = 0;

    // Seconds for each tier; for a head start, the metres flown.
    std::vector<float> durations;

    // Of a mega head start: its flight, and the run when it has landed.
    float speed = 0;
    float landSpeed = 0;

    // The weight on the track, and the least distance between two of the kind.
    int spawnProbability = 0;
    int minimumMeters = 0;
    int coinmagnetRange = 0;

    // Coins for each tier, and what every mission set reached adds to them.
    std::vector<int> pricesRaw;
    int levelPriceMultiplyer = 0;
    std::string iconName;

    // In the mystery power-up's draw.
    int weight = 0;
};

class Upgrades {
public:
    static constexpr int SPAWNRATE_FOR_LETTERS = 1'500'000'000;
    static constexpr float UPGRADE_FIRST_SPAWN_METERS = 250;
    static constexpr float UPGRADE_SPAWN_SPACING_METERS = 300;
    static constexpr int SCORE_BOOSTER_MULTIPLIER = 5;
    static constexpr int PLUS_MULTIPLIER_MYSTERY_POWERUP = 10;

    // Not every kind has a row.
    static const engine::OrderedMap<PowerupType, Upgrade> upgrades;

    // The highest tier that has a duration. A kind without durations has no limit.
    static int LastTier(PowerupType type);
};

}  // namespace dashmere
