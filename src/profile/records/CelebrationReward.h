#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "profile/catalogues/Characters.h"
#include "profile/catalogues/Hoverboards.h"
#include "profile/catalogues/PowerupType.h"
#include "profile/catalogues/Trophies.h"

namespace dashmere {

ENGINE_ENUM(CelebrationRewardOrigin, Notset, MysteryBox, SuperMysteryBox, WeeklyChallengeNormal,
            WeeklyChallengeMysteryBox, WeeklyChallengeSuperMysteryBox, WeeklyChallengeHiddenPrize, CharacterUnlock,
            BoardUnlock, NewHighScore);

ENGINE_ENUM(CelebrationRewardType, _notset, coins, powerup, token, trophy, medal, keys, specialBoard, character,
            highscore);

// A prize that has been earned and waits in the profile to be shown and paid. Its type says which fields matter.
struct CelebrationReward {
    // The nine fields, joined by commas.
    std::string ToString() const;

    // A text with too few fields changes nothing. At a field that cannot be read it logs an error and stops.
    void PopulateFromString(std::string_view rewardAsString);

    bool operator==(const CelebrationReward&) const = default;

    CelebrationRewardOrigin origin = CelebrationRewardOrigin::Notset;
    CelebrationRewardType rewardType = CelebrationRewardType::_notset;
    int amount = 0;
    Characters::CharacterType characterType = Characters::CharacterType::runner00;
    int characterOutfitIndex = 0;
    Hoverboards::BoardType boardType = Hoverboards::BoardType::board00;
    Trophies::Trophy trophyType = Trophies::Trophy::diamond;
    PowerupType powerupType = PowerupType::_notset;

    // 0 or less until it has been given one.
    std::int64_t Uid = 0;
};

}  // namespace dashmere
