#pragma once

#include "ui/notices/UISlideIn.h"

namespace dashmere {

// Announces the keys that the day's first video has paid.
class UISlideInVideoPayoutHelper final : public UISlideIn {
public:
    static void Describe(engine::Fields<UISlideInVideoPayoutHelper>& fields);

    void Announce(SlideInType, const std::string&) override { SetupSlideInVideoPayout(); }
    void SetupSlideInVideoPayout();

private:
    engine::Ref<engine::Label> priceLabel;
};

// Announces the coins that offers have paid.
class UISlideInOfferPayoutHelper final : public UISlideIn {
public:
    static void Describe(engine::Fields<UISlideInOfferPayoutHelper>& fields);

    void Announce(SlideInType, const std::string& payload) override { SetupSlideInOffer(payload); }
    void SetupSlideInOffer(std::string_view coins);

private:
    engine::Ref<engine::Label> priceLabel;
};

}  // namespace dashmere
