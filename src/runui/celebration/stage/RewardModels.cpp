/*
 * Maps a reward to the templates that the stage copies: one for the box, by origin, and one for
 * the content, by type. The jackpot test is shared with RewardStage, so that the model chosen here
 * and the motion chosen there agree.
 */
#include "runui/celebration/stage/RewardModels.h"

#include "engine/base/Log.h"
#include "runui/rewards/MysteryBox.h"

namespace dashmere {

void RewardModels::Describe(engine::Fields<RewardModels>& fields) {
    fields.Required("mysteryBoxPrefab", &RewardModels::mysteryBoxPrefab);
    fields.Required("superMysteryBoxPrefab", &RewardModels::superMysteryBoxPrefab);
    fields.Required("hiddenPrizePrefab", &RewardModels::hiddenPrizePrefab);
    fields.Required("rewardCoins", &RewardModels::rewardCoins);
    fields.Required("rewardCoinsJackpot", &RewardModels::rewardCoinsJackpot);
    fields.Required("rewardKey", &RewardModels::rewardKey);
    fields.Required("rewardSpecialBoard", &RewardModels::rewardSpecialBoard);
    fields.Required("powerups", &RewardModels::powerups);
    fields.Required("tokens", &RewardModels::tokens);
    fields.Required("trophies", &RewardModels::trophies);
}

bool RewardModels::isJackpot(const CelebrationReward& reward) {
    const auto box = MysteryBox::TypeOf(reward.origin);
    // The box is checked before its amount is looked up, so coins from an origin without a box are
    // never a jackpot, however many they are.
    return reward.rewardType == CelebrationRewardType::coins && box &&
           reward.amount >= MysteryBox::GetJackpotAmount(*box);
}

RewardModels::Prefab RewardModels::ChooseBoxPrefab(CelebrationRewardOrigin origin) const {
    // Tested ahead of the box types, since this origin has a template of its own.
    if (origin == CelebrationRewardOrigin::WeeklyChallengeHiddenPrize) return hiddenPrizePrefab;
    const auto box = MysteryBox::TypeOf(origin);
    if (!box) return nullptr;
    return *box == MysteryBox::Type::Super ? superMysteryBoxPrefab : mysteryBoxPrefab;
}

RewardModels::Prefab RewardModels::ChooseRewardPrefab(const CelebrationReward& reward) const {
    // Looks the kind up without inserting it, and falls back to plain coins when the map lacks it.
    const auto from = [this](const auto& models, auto kind) {
        return models.contains(kind) ? models.at(kind) : rewardCoins;
    };
    switch (reward.rewardType) {
        case CelebrationRewardType::keys: return rewardKey;
        case CelebrationRewardType::specialBoard: return rewardSpecialBoard;
        case CelebrationRewardType::powerup: return from(powerups, reward.powerupType);
        case CelebrationRewardType::token: return from(tokens, reward.characterType);
        case CelebrationRewardType::trophy:
            // Only a trophy reports the gap; powerups and tokens fall back silently.
            if (!trophies.contains(reward.trophyType))
                engine::Log::Error("Unknown trophy {}", static_cast<int>(reward.trophyType));
            return from(trophies, reward.trophyType);
        // Other types land here too. The jackpot test checks for coins itself, so they get the
        // plain coins.
        default: return isJackpot(reward) ? rewardCoinsJackpot : rewardCoins;
    }
}

}  // namespace dashmere
