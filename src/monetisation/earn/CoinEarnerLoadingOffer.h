#pragma once

#include "engine/scene/Component.h"
#include "monetisation/offerwall/W3iRecords.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace dashmere {

// A row of the offer wall: one offer, or the wait for them, which gives up after a while.
class CoinEarnerLoadingOffer final : public engine::Component {
public:
    enum class OffersState { Loading, NoOffersAvailable, Offer };

    static void Describe(engine::Fields<CoinEarnerLoadingOffer>& fields);

    // A row keeps the first offer that it is given.
    void Init(const std::shared_ptr<W3iOffer>& offer);
    void SetOffersState(OffersState state);

private:
    void OnCreate() override { SetOffersState(_currentState); }
    void OnDisable() override;
    void OnClick();

    engine::Routine startLoading();
    void ShowPicture();

    engine::Ref<engine::Object> loading, noOffers, offerContent;
    engine::Ref<engine::Label> title, description, priceLabel;
    engine::Ref<engine::Picture> picture;

    OffersState _currentState = OffersState::Loading;
    std::shared_ptr<W3iOffer> _offer;
    engine::RoutineHandle _loadingTimer;
};

}  // namespace dashmere
