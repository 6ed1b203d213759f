#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "profile/records/CelebrationReward.h"

namespace dashmere {

// The templates of what a celebration shows in 3D.
struct RewardModels {
    using Prefab = engine::Ref<engine::Object>;

    static void Describe(engine::Fields<RewardModels>& fields);

    // The top prize of a box, or more.
    static bool isJackpot(const CelebrationReward& reward);

    // Empty for a reward that comes in no box.
    Prefab ChooseBoxPrefab(CelebrationRewardOrigin origin) const;
    // Coins stand in for whatever has no model of its own.
    Prefab ChooseRewardPrefab(const CelebrationReward& reward) const;

    Prefab mysteryBoxPrefab;
    Prefab superMysteryBoxPrefab;
    Prefab hiddenPrizePrefab;

    Prefab rewardCoins;
    Prefab rewardCoinsJackpot;
    Prefab rewardKey;
    Prefab rewardSpecialBoard;
    std::map<PowerupType, Prefab> powerups;
    std::map<Characters::CharacterType, Prefab> tokens;
    std::map<Trophies::Trophy, Prefab> trophies;
};

}  // namespace dashmere
