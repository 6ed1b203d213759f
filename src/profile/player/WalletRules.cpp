/*
 * Changes the player's coins and keys, records purchases, and keeps the list of rewards still to
 * be paid. AddCoins and AddKeys go through the setters, which notify only when the amount really
 * changes. Purchases are keyed by order id and pending rewards are matched by Uid, so adding the
 * same one twice has no effect. Rewards can also be turned into one text and back.
 */
#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/text/Numbers.h"
#include "engine/base/text/Text.h"
#include "profile/PlayerInfo.h"

namespace dashmere {

void PlayerInfo::SetAmountOfCoins(int coins) {
    if (Change(_saved.amountOfCoins, coins)) onCoinsChanged();
}

void PlayerInfo::SetAmountOfKeys(int keys) {
    if (Change(_saved.amountOfKeys, keys)) onKeysChanged();
}

void PlayerInfo::AddCoins(int coins) {
    // A sum too large for an int stops at the limit instead of overflowing.
    SetAmountOfCoins(engine::SaturatingAdd(amountOfCoins(), coins));
}

void PlayerInfo::AddKeys(int keys) {
    SetAmountOfKeys(engine::SaturatingAdd(amountOfKeys(), keys));
}

void PlayerInfo::AddSaveMeTokenToUnlock() {
    Increase(_saved.amountOfKeys);
}

bool PlayerInfo::AddTransactionToHistory(const std::string& orderId, const std::string& itemId) {
    // A repeated order returns false and keeps the item id recorded first.
    if (IsTransactionInHistory(orderId)) return false;
    Store(_saved.purchaseHistory[orderId], itemId);
    return true;
}

bool PlayerInfo::RemoveTransactionFromHistory(const std::string& orderId) {
    const bool wasThere = _saved.purchaseHistory.erase(orderId);
    // Uses |= so that a failed removal does not clear a flag set by an earlier change.
    _dirty |= wasThere;
    return wasThere;
}

bool PlayerInfo::IsTransactionInHistory(const std::string& orderId) const {
    return _saved.purchaseHistory.contains(orderId);
}

bool PlayerInfo::HasTransactionHistoryItemId(const std::string& itemId) const {
    // The history is keyed by order id, so finding an item means looking through the values.
    return std::ranges::any_of(_saved.purchaseHistory, [&](const auto& order) { return order.second == itemId; });
}

void PlayerInfo::UpdateLastPurchasedBundle() {
    const BundleTier last = lastPurchasedBundle();
    // The last tier has no successor, so adding 1 below would leave the enumeration.
    if (last == BundleTier::BundleTier5) {
        engine::Log::Error(
            "Trying to update last purchased bundle when there are no more tiers. Last purchased bundle is {}",
            engine::NameOf(last));
    } else if (engine::NameOf(last).empty()) {
        // A number without a name is not a tier, so it must not be counted up either.
        engine::Log::Error("No know bundle tier: {}", static_cast<int>(last));
    } else {
        // Relies on the tiers being declared in buying order: None becomes BundleTier1.
        SetLastPurchasedBundle(static_cast<BundleTier>(static_cast<int>(last) + 1));
    }
}

void PlayerInfo::AddPendingReward(const CelebrationReward& reward) {
    // A reward needs its own Uid before it comes here: two that still have 0 count as the same,
    // and the second is dropped.
    if (std::ranges::count(pendingRewards(), reward.Uid, &CelebrationReward::Uid) > 0) return;
    _saved.pendingRewards.push_back(reward);
    _dirty = true;
}

void PlayerInfo::RemovePendingReward(const CelebrationReward& reward) {
    std::vector<CelebrationReward>& pending = _saved.pendingRewards;
    const bool isBox = reward.origin == CelebrationRewardOrigin::MysteryBox ||
                       reward.origin == CelebrationRewardOrigin::SuperMysteryBox;
    auto found = std::ranges::find(pending, reward.Uid, &CelebrationReward::Uid);
    // A box whose Uid is not found removes the first pending reward of the same origin instead.
    // Other origins must match by Uid.
    if (found == pending.end() && isBox) found = std::ranges::find(pending, reward.origin, &CelebrationReward::origin);
    if (found == pending.end()) return;
    pending.erase(found);
    _dirty = true;
}

std::string PlayerInfo::GetStringFromRewards(const std::vector<CelebrationReward>& rewards) {
    std::vector<std::string> texts;
    texts.reserve(rewards.size());
    for (const CelebrationReward& reward : rewards) texts.push_back(reward.ToString());
    // Semicolons separate rewards because commas already separate the fields within each.
    return engine::Join(texts, ";");
}

std::vector<CelebrationReward> PlayerInfo::GetRewardsFromString(std::string_view text) {
    std::vector<CelebrationReward> rewards;
    for (const std::string& piece : engine::Split(text, ';', engine::EmptyItems::Drop)) {
        // The reward is added before it is read, so a piece with too few fields still leaves a
        // default reward in the list.
        rewards.emplace_back().PopulateFromString(piece);
    }
    return rewards;
}

}  // namespace dashmere
