/*
 * Declares the trophies, the data kept for each and the table that joins the two.
 */
#pragma once

#include <string>

#include "engine/base/OrderedMap.h"
#include "profile/text/StringID.h"

namespace dashmere {

// Named ahead because each type needs the other: the table in `Trophies` holds `TrophyData`, whose
// source field is an enum nested in `Trophies`.
struct TrophyData;

// The collectibles that mystery boxes hold.
class Trophies {
public:
    ENGINE_NESTED_ENUM(Trophy, diamond, goldbar, goldChainClock, goldChainDollar, goldSkull, headphones, lpBlack,
                       tapeBlack);
    ENGINE_NESTED_ENUM(TrophyObtainSource, Mysterybox, Mission);

    // Written by hand, so it must change whenever `Trophy` gains or loses a value.
    static constexpr int COUNT = 8;
    static constexpr int NUMBER_OF_TROPHIES_FOR_FIRST_ACHIEVEMENT = 8;

    static const engine::OrderedMap<Trophy, TrophyData> trophyData;
};

struct TrophyData {
    StringID name = StringID::Null;
    StringID description = StringID::Null;
    std::string spriteUnlocked;
    std::string spriteLocked = "icon_question";
    Trophies::TrophyObtainSource obtainSource = Trophies::TrophyObtainSource::Mysterybox;
};

}  // namespace dashmere
