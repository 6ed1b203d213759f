/*
 * Derives a sale from one end time shared by all packs and a number for each pack.
 */
#include "monetisation/store/DiscountHelper.h"

#include <algorithm>

#include "engine/base/text/Numbers.h"
#include "profile/OnlineSettings.h"

namespace dashmere {
namespace {

std::string KeyOf(int pack) {
    // The settings count packs from 1, so pack 0 is read from "in_app_tier_1".
    return "in_app_tier_" + std::to_string(pack + 1);
}

}  // namespace

engine::DateTime DiscountHelper::EndTime() {
    // Without the setting the end is the Unix epoch, long past, so no sale runs.
    return engine::DateTime::FromUnixSeconds(OnlineSettings::Instance().GetValue("discount_end_time", 0.0));
}

bool DiscountHelper::IsPackOnSale(int pack) {
    return OnlineSettings::Instance().HasValue(KeyOf(pack)) && IsAnyDiscountAvailable();
}

int DiscountHelper::PackModifier(int pack) {
    return OnlineSettings::Instance().GetValue(KeyOf(pack), 0);
}

int DiscountHelper::DoubleCoinsModifier() {
    return OnlineSettings::Instance().GetValue("double_coin_discount", 0);
}

InAppProfile DiscountHelper::TwinWithBonus(int pack) {
    InAppProfile twin = InAppData::inAppData.at(InAppData::TwinId(pack));
    int& amount = twin.type == InAppData::DataType::Coin ? twin.amountOfCoins : twin.amountOfKeys;
    // Only a positive modifier adds goods: 500 turns 7,500 coins into 8,000, while -20 leaves them
    // at 7,500.
    amount = engine::SaturatingAdd(amount, std::max(PackModifier(pack), 0));
    return twin;
}

}  // namespace dashmere
