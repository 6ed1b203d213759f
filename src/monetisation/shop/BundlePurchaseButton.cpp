/*
 * Sells the bundles one tier at a time: the offer is the tier after the last one bought, and
 * BundleTier5 ends the series. UpdateButton redraws the whole row from PlayerInfo and from the
 * InAppData entry of that tier, and hands each content slot its amount. It runs on creation, after
 * a click, and whenever InAppManager reports a successful purchase, so the row keeps no tier of
 * its own that could go stale.
 */
#include "monetisation/shop/BundlePurchaseButton.h"

#include "engine/base/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/touch/TouchArea.h"
#include "monetisation/store/InAppManager.h"
#include "profile/PlayerInfo.h"
#include "profile/text/Strings.h"

namespace dashmere {

ENGINE_COMPONENT(BundleContentSlot);
ENGINE_COMPONENT(BundlePurchaseButton);

void BundleContentSlot::Describe(engine::Fields<BundleContentSlot>& fields) {
    fields.Required("amountField", &BundleContentSlot::amountField);
}

void BundleContentSlot::UpdateAmount(int amount) {
    object().SetActive(amount > 0);
    amountField->SetText(BundlePurchaseButton::GetFormattedAmount(amount));
}

void BundlePurchaseButton::Describe(engine::Fields<BundlePurchaseButton>& fields) {
    using Self = BundlePurchaseButton;
    fields.Required("activeButtonContents", &Self::activeButtonContents);
    fields.Required("inactiveButtonContents", &Self::inactiveButtonContents);
    fields.Required("titleLabel", &Self::titleLabel);
    fields.Required("priceLabel", &Self::priceLabel);
    fields.Required("bundleIcon", &Self::bundleIcon);
    fields.Required("coinsSlot", &Self::coinsSlot);
    fields.Required("hoverboardsSlot", &Self::hoverboardsSlot);
    fields.Required("keysSlot", &Self::keysSlot);
    fields.Required("headstartSlot", &Self::headstartSlot);
    fields.Required("scoreboosterSlot", &Self::scoreboosterSlot);
    fields.Message("OnClick", &Self::OnClick);
}

// The division drops the rest, so 9,999 stays "9999", while 10,000 gives "10K" and 12,900 gives
// "12K".
std::string BundlePurchaseButton::GetFormattedAmount(int amount) {
    return amount < 10'000 ? std::to_string(amount) : std::to_string(amount / 1'000) + "K";
}

void BundlePurchaseButton::OnCreate() {
    InAppManager::Instance().onPurchaseSuccess.Add(this, &BundlePurchaseButton::UpdateButton);
    UpdateButton();
}

void BundlePurchaseButton::OnClick() {
    InAppManager::Instance().BuyInApp(InAppData::GetBundleId(GetBundleToSell()));
    UpdateButton();
}

BundleTier BundlePurchaseButton::GetBundleToSell() {
    const BundleTier last = PlayerInfo::Instance().lastPurchasedBundle();
    // Relies on the tiers being consecutive enum values in the order of sale, as the next one is
    // found by adding 1.
    if (last != BundleTier::BundleTier5) return static_cast<BundleTier>(static_cast<int>(last) + 1);

    engine::Log::Error("There are no more bundles to sell");
    return BundleTier::None;
}

void BundlePurchaseButton::UpdateButton() {
    const bool isSoldOut = PlayerInfo::Instance().lastPurchasedBundle() == BundleTier::BundleTier5;
    activeButtonContents->SetActive(!isSoldOut);
    inactiveButtonContents->SetActive(isSoldOut);
    GetComponent<engine::TouchArea>()->SetEnabled(!isSoldOut);
    // Once sold out there is no next tier to look up, so this leaves before GetBundleToSell would
    // log an error and return None.
    if (isSoldOut) return;

    const InAppProfile& bundle = InAppData::inAppData.at(InAppData::GetBundleId(GetBundleToSell()));
    titleLabel->SetText(Strings::Get(bundle.title));
    priceLabel->SetText(bundle.price);
    bundleIcon->SetSpriteName(bundle.iconName);
    coinsSlot->UpdateAmount(bundle.amountOfCoins);
    hoverboardsSlot->UpdateAmount(bundle.amountOfHoverboards);
    keysSlot->UpdateAmount(bundle.amountOfKeys);
    headstartSlot->UpdateAmount(bundle.amountOfHeadstarts);
    scoreboosterSlot->UpdateAmount(bundle.amountOfScoreboosters);
}

}  // namespace dashmere
