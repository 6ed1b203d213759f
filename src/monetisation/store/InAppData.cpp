/*
 * Builds the product catalogue once from constant ids and amounts, and translates between store
 * ids and the game's own numbers. A lookup finds an id's position in one of the id arrays and
 * computes the pack or the bundle tier from it, so the order of those arrays carries meaning.
 * Characters are not in the catalogue and are resolved by name instead.
 */
#include "monetisation/store/InAppData.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/text/Text.h"

namespace dashmere {
namespace {

using enum StringID;
using DataType = InAppData::DataType;

InAppProfile Coins(int coins, StringID title, const char* icon) {
    return {.amountOfCoins = coins, .title = title, .iconName = icon, .type = DataType::Coin};
}

InAppProfile Keys(int keys, StringID title, const char* icon) {
    return {.amountOfKeys = keys, .title = title, .iconName = icon, .type = DataType::Key};
}

InAppProfile Bundle(int coins, int keys, int boards, int headstarts, int boosters, StringID title, const char* icon) {
    // The values are positional and follow the field order of InAppProfile, with Null in the place
    // of the description. Reordering the integer fields there would still compile and mix up the
    // goods.
    return {coins, keys, boards, headstarts, boosters, title, Null, icon, DataType::Bundle};
}

engine::OrderedMap<std::string, InAppProfile> MakeCatalogue() {
    // The position is the pack number, so this order must match that of the ids: index 5 is the
    // first key pack, as inAppTier6 is.
    const std::array<InAppProfile, InAppData::PACK_COUNT> packs = {
        Coins(7'500, INAPP_DATA_STACK_OF_COINS, "icon_coinPack_1"),
        Coins(45'000, INAPP_DATA_PILE_OF_COINS, "icon_coinPack_2"),
        Coins(180'000, INAPP_DATA_BAG_OF_COINS, "icon_coinPack_3"),
        Coins(500'000, INAPP_DATA_CHEST_OF_COINS, "icon_coinPack_4"),
        Coins(1'200'000, INAPP_DATA_VAULT_OF_COINS, "icon_coinPack_5"),
        Keys(25, INAPP_DATA_BUNCH_OF_KEYS, "icon_keyPack_01"),
        Keys(110, INAPP_DATA_HEAP_OF_KEYS, "icon_keyPack_02"),
        Keys(300, INAPP_DATA_SACK_OF_KEYS, "icon_keyPack_03"),
    };
    const std::array<InAppProfile, InAppData::inAppBundleTiers.size()> bundles = {
        Bundle(4'000, 5, 20, 0, 0, INAPP_DATA_BUNDLE_TIER_ONE, "icon_bundle_01"),
        Bundle(30'000, 10, 50, 10, 0, INAPP_DATA_BUNDLE_TIER_TWO, "icon_bundle_02"),
        Bundle(100'000, 50, 100, 20, 20, INAPP_DATA_BUNDLE_TIER_THREE, "icon_bundle_03"),
        Bundle(300'000, 150, 200, 30, 30, INAPP_DATA_BUNDLE_TIER_FOUR, "icon_bundle_04"),
        Bundle(600'000, 300, 300, 50, 50, INAPP_DATA_BUNDLE_TIER_FIVE, "icon_bundle_05"),
    };
    InAppProfile doubleCoins = Coins(0, INAPP_DATA_DOUBLE_COINS, "icon_doubleCoins");
    doubleCoins.description = INAPP_DATA_DOUBLE_COINS_DESCRIPTION;

    engine::OrderedMap<std::string, InAppProfile> catalogue;
    for (int pack = 0; pack < InAppData::PACK_COUNT; ++pack) catalogue[InAppData::PackId(pack)] = packs[pack];
    // A twin is listed with the plain contents of its pack. Its bonus is added only when
    // DiscountHelper::TwinWithBonus is asked.
    for (int pack = 0; pack < InAppData::PACK_COUNT; ++pack) catalogue[InAppData::TwinId(pack)] = packs[pack];
    for (const char* id : InAppData::LIST_OF_MANAGED_INAPP_IDS) catalogue[id] = doubleCoins;
    for (std::size_t i = 0; i < bundles.size(); ++i) catalogue[InAppData::inAppBundleTiers[i]] = bundles[i];
    return catalogue;
}

std::optional<int> IndexIn(const auto& ids, std::string_view id) {
    // Comparing with a string_view compares the text, not the pointers in the array.
    const auto found = std::find(ids.begin(), ids.end(), id);
    return found == ids.end() ? std::nullopt : std::optional(static_cast<int>(found - ids.begin()));
}

}  // namespace

// Needs only compile-time ids and literals, so it does not depend on the statics of another source
// file being ready. Static initialisers elsewhere cannot count on it being filled yet.
const engine::OrderedMap<std::string, InAppProfile> InAppData::inAppData = MakeCatalogue();

int InAppData::InAppPurchaseCount() {
    return static_cast<int>(inAppData.size());
}

std::string InAppData::CommaSeparatedProductIds() {
    std::vector<std::string> ids;
    for (const auto& [id, product] : inAppData) ids.push_back(id);
    return engine::Join(ids, ",");
}

std::optional<int> InAppData::PackOf(std::string_view inappId) {
    const std::optional<int> index = IndexIn(inAppTiersAndInAppTiersDiscountWithKeys, inappId);
    // Twins fill the second half of the array in the same order, so the remainder leads both to
    // one pack: inAppTier3Discount stands at index 10, and 10 % 8 gives pack 2.
    return index ? std::optional(*index % PACK_COUNT) : std::nullopt;
}

std::string InAppData::GetBundleId(BundleTier tier) {
    const int number = static_cast<int>(tier);
    // Tiers count from 1 and the array from 0. A tier of 0 therefore ends in the error below.
    if (number >= 1 && number <= std::ssize(inAppBundleTiers)) return inAppBundleTiers[number - 1];

    engine::Log::Error("Bundle ID could notbe found. BundleTier: {}", engine::NameOf(tier));
    return "TierNotFound";
}

BundleTier InAppData::BundleOf(std::string_view inappId) {
    // An id that is no bundle gives -1 + 1 = 0, which GetBundleId does not accept as a bundle.
    // Index 2 gives tier 3.
    return static_cast<BundleTier>(IndexIn(inAppBundleTiers, inappId).value_or(-1) + 1);
}

bool InAppData::IsDoubleCoins(std::string_view inappId) {
    return IndexIn(LIST_OF_MANAGED_INAPP_IDS, inappId).has_value();
}

bool InAppData::InappidIsDynamicLimitedItemPurchase(std::string_view inappId) {
    return inappId.starts_with(inAppCharacterPrefix);
}

std::string InAppData::CharacterId(Characters::CharacterType character) {
    // The whole id is put in lower case, which is why CharacterOf must ignore case to find the way
    // back.
    return engine::ToLower(inAppCharacterPrefix + Characters::characterData.at(character).modelName);
}

std::optional<Characters::CharacterType> InAppData::CharacterOf(std::string_view inappId) {
    if (!InappidIsDynamicLimitedItemPurchase(inappId)) return std::nullopt;

    const std::string_view name = inappId.substr(std::string_view(inAppCharacterPrefix).size());
    for (const auto& [character, model] : Characters::characterData) {
        if (engine::EqualsIgnoringCase(name, model.modelName)) return character;
    }
    // Reached only when no model has the name, so a model's name wins over the name of a kind.
    return engine::EnumByName<Characters::CharacterType>(name, engine::Case::Ignore);
}

}  // namespace dashmere
