#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"
#include "profile/catalogues/Characters.h"
#include "profile/records/BundleTier.h"
#include "profile/text/StringID.h"

namespace dashmere {

struct InAppProfile;

// What the game sells for money. The store knows the products by these exact ids.
class InAppData {
public:
    using BundleTier = dashmere::BundleTier;

    // The kind of a product, and the currency of a price.
    ENGINE_NESTED_ENUM(DataType, None, Coin, Key, Bundle);

    static constexpr const char* inAppTier1 = "com.tavrel.dashmere.coinstier1";
    static constexpr const char* inAppTier2 = "com.tavrel.dashmere.coinstier2";
    static constexpr const char* inAppTier3 = "com.tavrel.dashmere.coinstier3";
    static constexpr const char* inAppTier4 = "com.tavrel.dashmere.coinstier4";
    static constexpr const char* inAppTier5 = "com.tavrel.dashmere.coinstier5";
    static constexpr const char* inAppTier6 = "com.tavrel.dashmere.keystier1";
    static constexpr const char* inAppTier7 = "com.tavrel.dashmere.keystier2";
    static constexpr const char* inAppTier8 = "com.tavrel.dashmere.keystier3";
    static constexpr const char* inAppTier1Discount = "com.tavrel.dashmere.coinstier1discount";
    static constexpr const char* inAppTier2Discount = "com.tavrel.dashmere.coinstier2_discount";
    static constexpr const char* inAppTier3Discount = "com.tavrel.dashmere.coinstier3discount";
    static constexpr const char* inAppTier4Discount = "com.tavrel.dashmere.coinstier4discount";
    static constexpr const char* inAppTier5Discount = "com.tavrel.dashmere.coinstier5discount";
    static constexpr const char* inAppTier6Discount = "com.tavrel.dashmere.keystier1discount";
    static constexpr const char* inAppTier7Discount = "com.tavrel.dashmere.keystier2discount";
    static constexpr const char* inAppTier8Discount = "com.tavrel.dashmere.keystier3discount";
    static constexpr const char* inAppDoubleCoins = "com.tavrel.dashmere.doublecoins";
    static constexpr const char* inAppDoubleCoinsDiscount = "com.tavrel.dashmere.doublecoinsdiscount";
    static constexpr const char* inAppBundleTier1 = "com.tavrel.dashmere.bundletier1";
    static constexpr const char* inAppBundleTier2 = "com.tavrel.dashmere.bundletier2";
    static constexpr const char* inAppBundleTier3 = "com.tavrel.dashmere.bundletier3";
    static constexpr const char* inAppBundleTier4 = "com.tavrel.dashmere.bundletier4";
    static constexpr const char* inAppBundleTier5 = "com.tavrel.dashmere.bundletier5";
    static constexpr const char* inAppCharacterPrefix = "com.tavrel.dashmerecharacter.";

    // The coin packs and then the key packs. Each has a twin, through which it is sold during a sale.
    static constexpr int PACK_COUNT = 8;
    // clang-format off
    static constexpr std::array<const char*, 2 * PACK_COUNT> inAppTiersAndInAppTiersDiscountWithKeys = {
        inAppTier1, inAppTier2, inAppTier3, inAppTier4, inAppTier5, inAppTier6, inAppTier7, inAppTier8,
        inAppTier1Discount, inAppTier2Discount, inAppTier3Discount, inAppTier4Discount,
        inAppTier5Discount, inAppTier6Discount, inAppTier7Discount, inAppTier8Discount};
    static constexpr std::array inAppBundleTiers = {
        inAppBundleTier1, inAppBundleTier2, inAppBundleTier3, inAppBundleTier4, inAppBundleTier5};
    // clang-format on

    // What is owned for good, and not used up.
    static constexpr std::array LIST_OF_MANAGED_INAPP_IDS = {inAppDoubleCoins, inAppDoubleCoinsDiscount};

    // Every product but the characters.
    static const engine::OrderedMap<std::string, InAppProfile> inAppData;

    static int InAppPurchaseCount();
    static std::string CommaSeparatedProductIds();

    // Packs are counted from 0.
    static const char* PackId(int pack) { return inAppTiersAndInAppTiersDiscountWithKeys.at(pack); }
    static const char* TwinId(int pack) { return PackId(PACK_COUNT + pack); }

    // The pack that has this id, or whose twin has.
    static std::optional<int> PackOf(std::string_view inappId);

    // An id that names no product, with an error in the log, when there is no such bundle.
    static std::string GetBundleId(BundleTier tier);
    static BundleTier BundleOf(std::string_view inappId);

    static bool IsDoubleCoins(std::string_view inappId);

    // Characters are known by their prefix, after which stands the name of the model or of the kind.
    static bool InappidIsDynamicLimitedItemPurchase(std::string_view inappId);
    static std::string CharacterId(Characters::CharacterType character);
    static std::optional<Characters::CharacterType> CharacterOf(std::string_view inappId);
};

// One product, and what a purchase of it gives.
struct InAppProfile {
    // Of a pack, in its own currency.
    int amount() const { return type == InAppData::DataType::Coin ? amountOfCoins : amountOfKeys; }

    int amountOfCoins = 0;
    int amountOfKeys = 0;
    int amountOfHoverboards = 0;
    int amountOfHeadstarts = 0;
    int amountOfScoreboosters = 0;
    StringID title = StringID::Null;
    StringID description = StringID::Null;
    std::string iconName;
    InAppData::DataType type = InAppData::DataType::None;
    bool isDynamicId = false;

    // The store is not asked for its prices, so these two never change.
    std::string price = "Buy";
    bool validInApp = true;
};

}  // namespace dashmere
