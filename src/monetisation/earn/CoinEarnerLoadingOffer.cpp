/*
 * Runs one row of the offer wall through its three states: waiting, nothing found, or showing an
 * offer. The row starts out waiting as soon as it is created, and a timer turns a wait without
 * result into the state without offers. The screen moves it on through Init and SetOffersState,
 * and a press either asks for offers again or opens the offer's link.
 */
#include "monetisation/earn/CoinEarnerLoadingOffer.h"

#include <fmt/core.h>

#include "engine/device/Device.h"
#include "engine/net/Url.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/touch/TouchArea.h"
#include "monetisation/earn/EarnCoinsRows.h"
#include "monetisation/offerwall/OfferWallManager.h"
#include "monetisation/offerwall/W3iImagesDownloader.h"

namespace dashmere {

using namespace engine;

ENGINE_COMPONENT(CoinEarnerLoadingOffer);

namespace {

constexpr float LOADING_TIME_LIMIT = 10;

}  // namespace

void CoinEarnerLoadingOffer::Describe(Fields<CoinEarnerLoadingOffer>& fields) {
    using Self = CoinEarnerLoadingOffer;
    fields.Required("loading", &Self::loading);
    fields.Required("noOffers", &Self::noOffers);
    fields.Required("offerContent", &Self::offerContent);
    fields.Required("title", &Self::title);
    fields.Required("description", &Self::description);
    fields.Required("priceLabel", &Self::priceLabel);
    fields.Required("picture", &Self::picture);
    fields.Message("OnClick", &Self::OnClick);
}

void CoinEarnerLoadingOffer::Init(const std::shared_ptr<W3iOffer>& offer) {
    // Later calls are ignored, so the texture event is subscribed to only once.
    if (_offer) return;
    _offer = offer;
    offer->OnTextureChanged.Add(this, &CoinEarnerLoadingOffer::ShowPicture);
    priceLabel->SetText(fmt::format("{}", offer->payout()));
    title->SetText(offer->DisplayName);
    description->SetText(offer->ShortConversionActionMessage);

    // The flag lives in the shared offer and is cleared as it is read. When the list is rebuilt
    // and a new row gets the same offer, the picture is not requested again.
    if (std::exchange(offer->shouldDownloadTexture, false))
        W3iImagesDownloader::Instance().DownloadImageForOffer(offer);
    // Shows what the offer holds already; a texture that arrives later comes through
    // OnTextureChanged.
    ShowPicture();
}

void CoinEarnerLoadingOffer::OnDisable() {
    if (_offer) _offer->OnTextureChanged.RemoveAll(this);
}

void CoinEarnerLoadingOffer::ShowPicture() {
    picture->texture = _offer->texture();
}

// Needs an EarnRowPlate and a TouchArea on the same object. Touches are off only while loading, so
// a row without offers can still be pressed to try again.
void CoinEarnerLoadingOffer::SetOffersState(OffersState state) {
    _currentState = state;
    const bool isLoading = state == OffersState::Loading;
    loading->SetActive(isLoading);
    noOffers->SetActive(state == OffersState::NoOffersAvailable);
    offerContent->SetActive(state == OffersState::Offer);
    GetComponent<EarnRowPlate>()->Show(isLoading ? EarnRowPlate::Look::Waiting : EarnRowPlate::Look::Active);
    GetComponent<TouchArea>()->SetEnabled(!isLoading);

    if (!isLoading) {
        _loadingTimer.Stop();
    } else if (!_loadingTimer.isRunning()) {
        // A wait that is already running is not started afresh: if Loading is set at 0 and again
        // at 6 seconds, the row still gives up at 10.
        _loadingTimer = Start(startLoading());
    }
}

Routine CoinEarnerLoadingOffer::startLoading() {
    co_await Seconds(LOADING_TIME_LIMIT);
    SetOffersState(OffersState::NoOffersAvailable);
}

void CoinEarnerLoadingOffer::OnClick() {
    OfferWallManager& offerWall = OfferWallManager::Instance();
    if (_currentState == OffersState::NoOffersAvailable) {
        offerWall.DownloadRemaining();
        // Starts a new wait with its full time limit, since leaving Loading stopped the old timer.
        SetOffersState(OffersState::Loading);
    } else if (_currentState == OffersState::Offer) {
        offerWall.forceGetBalances = true;
        if (IsWebAddress(_offer->SaveOfferClickUrl)) Device::Instance().OpenUrl(_offer->SaveOfferClickUrl);
    }
}

}  // namespace dashmere
