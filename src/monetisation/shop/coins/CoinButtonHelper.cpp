/*
 * Chooses what a pack's row sells and how it looks by the sign of its price modifier: 0 is the
 * plain pack, below 0 a price cut, above 0 a bonus. Both kinds of sale sell the twin product, and
 * their rows move under the display row in order of arrival. Being enabled only marks the row, and
 * the next Update after Init draws it.
 */
#include "monetisation/shop/coins/CoinButtonHelper.h"

#include "monetisation/shop/coins/CoinScreen.h"
#include "monetisation/store/DiscountHelper.h"
#include "profile/text/Strings.h"

namespace dashmere {
namespace {

// The rows on sale hang under the header.
constexpr float DISPLAY_TOP = 15;
// Places count from 1, so the first row on sale lies at 15 - 75 = -60 and the second at -135.
constexpr float DISPLAY_PITCH = 75;

using enum StringID;

std::string AmountText(const InAppProfile& pack, StringID coins = COIN_BUTTON_HELPER_NUMBER_OF_COINS,
                       StringID keys = COIN_BUTTON_HELPER_NUMBER_OF_KEYS) {
    return Strings::Format(pack.type == InAppData::DataType::Coin ? coins : keys, pack.amount());
}

}  // namespace

ENGINE_COMPONENT(CoinButtonHelper);

void CoinButtonHelper::Init(int sendIndex) {
    inited = true;
    index = sendIndex;
    Setup(false);
}

void CoinButtonHelper::Update() {
    if (inited && std::exchange(scheduleSetup, false)) Setup(false);
}

void CoinButtonHelper::ForceEndDiscount() {
    Setup(true);
    // Zeroed after the row has left the display, so the next sale fills from the first place
    // again.
    object().GetComponentInParents<CoinScreen>()->counterForElementsOnDisplay = 0;
}

void CoinButtonHelper::Setup(bool forceEndDiscount) {
    priceModifier = !forceEndDiscount && DiscountTier(index) ? DiscountHelper::PackModifier(index) : 0;
    const std::string id = priceModifier == 0 ? InAppData::PackId(index) : InAppData::TwinId(index);
    const std::string amount = AmountText(InAppData::inAppData.at(id));
    if (priceModifier == 0) {
        ShowNoDiscount(id, amount);
        return TakeOffDisplay();
    }

    if (priceModifier < 0) {
        ShowOnSale(id, amount);
    } else {
        ShowExtraStuff(id, amount,
                       AmountText(DiscountHelper::TwinWithBonus(index), COIN_BUTTON_HELPER_NUMBER_OF_COINS_SALE,
                                  COIN_BUTTON_HELPER_NUMBER_OF_KEYS_SALE));
    }
    // A row already there keeps its place; joining again would use up another one.
    if (!IsOnDisplay()) JoinTheRowsOnSale();
}

void CoinButtonHelper::JoinTheRowsOnSale() {
    const int place = ++object().GetComponentInParents<CoinScreen>()->counterForElementsOnDisplay;
    PutOnDisplay(*object().parent()->Find(ON_DISPLAY_ROW), DISPLAY_TOP - DISPLAY_PITCH * static_cast<float>(place));
}

}  // namespace dashmere
