/*
 * Fills the price label of two slide-in notices and then has the base class set up the slide. The
 * video's notice asks VideoAdsManager for the number of keys, while the offers' notice shows the
 * text that it is handed.
 */
#include "monetisation/earn/PayoutBanners.h"

#include "engine/widgets/Label.h"
#include "monetisation/videos/VideoAdsManager.h"

namespace dashmere {

ENGINE_COMPONENT(UISlideInVideoPayoutHelper);
ENGINE_COMPONENT(UISlideInOfferPayoutHelper);

void UISlideInVideoPayoutHelper::Describe(engine::Fields<UISlideInVideoPayoutHelper>& fields) {
    fields.Inherit<UISlideIn>();
    // SetupSlideInVideoPayout uses the label without a null test.
    fields.Required("priceLabel", &UISlideInVideoPayoutHelper::priceLabel);
}

void UISlideInVideoPayoutHelper::SetupSlideInVideoPayout() {
    priceLabel->SetText(std::to_string(VideoAdsManager::Instance().GetAmountOfKeysRewardedForVideo()));
    SetupSlideIn();
}

void UISlideInOfferPayoutHelper::Describe(engine::Fields<UISlideInOfferPayoutHelper>& fields) {
    fields.Inherit<UISlideIn>();
    fields.Required("priceLabel", &UISlideInOfferPayoutHelper::priceLabel);
}

void UISlideInOfferPayoutHelper::SetupSlideInOffer(std::string_view coins) {
    priceLabel->SetText(coins);
    SetupSlideIn();
}

}  // namespace dashmere
