/*
 * Fills the earn-coins screen with a list that mixes offers from the offer wall with the entries
 * of EarnCurrencyInfo. FillTable throws the list away and builds it anew on opening, on return
 * from the background, when offers arrive and when the last popup closes. While offers are
 * awaited, a loading row stands at the top; _coinEarnerLoadingOffer points to the offer-wall row
 * added last, and the session's answer is shown on it. Events are listened to only between Show
 * and Hide.
 */
#include "monetisation/earn/EarnCoinsScreen.h"

#include "common/analytics/Flurry.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/layout/Arrangement.h"
#include "engine/widgets/motion/ScrollView.h"
#include "monetisation/earn/CoinEarnerLoadingOffer.h"
#include "monetisation/earn/EarnCoinsRows.h"
#include "monetisation/earn/EarnCurrencyInfo.h"
#include "monetisation/offerwall/OfferWallManager.h"
#include "monetisation/offerwall/W3iImagesDownloader.h"
#include "monetisation/shop/ShopList.h"
#include "monetisation/videos/VideoAdsManager.h"
#include "ui/navigation/UIScreenController.h"
#include "ui/widgets/Footer.h"

namespace dashmere {

using namespace engine;

ENGINE_COMPONENT(EarnCoinsScreen);

namespace {

using OffersState = CoinEarnerLoadingOffer::OffersState;

constexpr float ROWS_TOP = 15;
constexpr float ROW_PITCH = 65;

bool AreOffersAvailableOnDevice() {
    return !OfferWallManager::AreOffersDisabledFromOnlineSettings() &&
           OfferWallManager::GetNumberOfVisibleOffers() > 0 && OfferWallManager::IsSupported();
}

void WakeVideos() {
    using VideoState = VideoAdsManager::VideoState;
    VideoAdsManager& videos = VideoAdsManager::Instance();
    // Taken before the provider is resumed, so the event names the state the player found. The
    // same value decides whether to search again.
    const VideoState state = videos.GetCurrentVideoState();
    Flurry::LogEventWithAParameter(Flurry::EVENT_EARNCOINS_SCREEN_OPENED, Flurry::EVENT_ARGKEY_STATE, NameOf(state));
    if (!videos.isInitialized()) return;
    videos.ResumeProvider();
    if (state == VideoState::NoVideos || state == VideoState::Offline) videos.TryCachingVideosAgain();
}

}  // namespace

void EarnCoinsScreen::Describe(Fields<EarnCoinsScreen>& fields) {
    fields.Inherit<UIScreen>();
    fields.Required("loadingOffersPrefab", &EarnCoinsScreen::loadingOffersPrefab);
    fields.Required("table", &EarnCoinsScreen::table);
    fields.Required("dragPanel", &EarnCoinsScreen::dragPanel);
}

void EarnCoinsScreen::Init() {
    UIScreen::Init();
    InitializeCoinbox(nullptr, /*fundsEnabled=*/true, /*coinsEnabled=*/true, /*keysEnabled=*/true);
}

void EarnCoinsScreen::Show() {
    UIScreen::Show();
    if (_footerHandler) _footerHandler->HandleStickers();
    // Comes before the download is requested, so that its answer is not missed.
    Subscribe();
    OfferWallManager::Instance().DownloadRemaining();
    FillTable();
    WakeVideos();
}

void EarnCoinsScreen::Hide() {
    UIScreen::Hide();
    Unsubscribe();
    _coinEarnerLoadingOffer = nullptr;
}

// The player may have been away following a link, so the return checks anew which entries are
// still to be shown.
void EarnCoinsScreen::OnApplicationPause(bool paused) {
    if (!paused) FillTable();
}

void EarnCoinsScreen::Subscribe() {
    // Makes a repeated Show harmless: without it, each event would call its handler twice.
    Unsubscribe();
    // A new picture changes a widget although no row is added, so the panel has to be released for
    // that too.
    W3iImagesDownloader::Instance().onImageDownloaded.Add(this, &EarnCoinsScreen::LetWidgetsChange);
    OfferWallManager::Instance().OnOffersDownloadedComplete.Add(this, &EarnCoinsScreen::FillTable);
    OfferWallManager::Instance().OnCreatingSessionCompleted.Add(this, &EarnCoinsScreen::SessionDownloadComplete);

    // The coin shop's popup has the same links, and one may have been used up there.
    UIScreenController::Instance().OnLastPopupClosed.Add(this, &EarnCoinsScreen::FillTable);
}

void EarnCoinsScreen::Unsubscribe() {
    W3iImagesDownloader::Instance().onImageDownloaded.RemoveAll(this);
    OfferWallManager::Instance().OnOffersDownloadedComplete.RemoveAll(this);
    OfferWallManager::Instance().OnCreatingSessionCompleted.RemoveAll(this);
    UIScreenController::Instance().OnLastPopupClosed.RemoveAll(this);
}

void EarnCoinsScreen::FillTable() {
    LetWidgetsChange();
    ShopList::Clear(table->object());
    // The row it pointed to has just been cleared away. It stays null unless an offer-wall row is
    // added below.
    _coinEarnerLoadingOffer = nullptr;
    _tableItemParent = Object::Create(ShopList::RowName(0), table->object());

    AddLoadingRowIfWaiting();
    // One offer goes above the entries and the rest below them. With 3 visible offers, offer 0
    // comes first, then the entries, then offers 1 and 2; with 1, the second call adds nothing.
    AddOfferRows(0, 1);
    for (std::size_t index = 0; index < EarnCurrencyInfo::profiles.size(); ++index) {
        if (!EarnCurrencyInfo::ShouldShowInGUI(index)) continue;
        Place(*EarnCoinsRows::Create(index, _tableItemParent, Bind(this, &EarnCoinsScreen::RefreshCurrencyEarners)));
    }
    AddOfferRows(1, OfferWallManager::GetNumberOfVisibleOffers());

    table->Reposition();
    dragPanel->ContentChanged();
    // The new list may be shorter than the old one, which would leave the view scrolled past its
    // end.
    dragPanel->RestrictWithinBounds(/*instant=*/true);
}

// Adds at most one row. A missing session and outdated offers also cause a request; a download or
// session already under way only needs the row. The row is made before the request, so that an
// answer finds it in place.
void EarnCoinsScreen::AddLoadingRowIfWaiting() {
    if (!AreOffersAvailableOnDevice()) return;
    OfferWallManager& offerWall = OfferWallManager::Instance();
    if (!offerWall.IsSessionActive()) {
        AddOfferWallRow();
        offerWall.DownloadRemaining();
    } else if (offerWall.CanOffersBeObsolete()) {
        AddOfferWallRow();
        offerWall.DownloadOffers();
    } else if (offerWall.isDownloadingOffers() || offerWall.isCreatingSession()) {
        AddOfferWallRow();
    }
}

void EarnCoinsScreen::AddOfferRows(int first, int end) {
    const OfferWallManager& offerWall = OfferWallManager::Instance();
    // With a download running there are no offer rows, only the loading row;
    // OnOffersDownloadedComplete then fills the table again.
    if (!AreOffersAvailableOnDevice() || !offerWall.IsSessionActive() || offerWall.isDownloadingOffers()) return;
    // The number of visible offers is only an upper limit, as fewer may have been downloaded.
    for (int index = first; index < end && index < std::ssize(offerWall.offers()); ++index) {
        AddOfferWallRow();
        _coinEarnerLoadingOffer->Init(offerWall.offers()[static_cast<std::size_t>(index)]);
        _coinEarnerLoadingOffer->SetOffersState(OffersState::Offer);
    }
}

// It starts out loading.
void EarnCoinsScreen::AddOfferWallRow() {
    const Ref<Object> row = loadingOffersPrefab->Instantiate(_tableItemParent);
    _coinEarnerLoadingOffer = row->GetComponent<CoinEarnerLoadingOffer>();
    Place(*row);
}

// For the row that was made last.
void EarnCoinsScreen::Place(Object& row) {
    // The row is already a child and counts itself, so numbers start at 1: the first row lies at
    // 15 - 65 = -50, the second at 15 - 130 = -115.
    const int number = _tableItemParent->childCount();
    row.SetLocalPosition({0, ROWS_TOP - ROW_PITCH * static_cast<float>(number), 0});
    row.SetName(ShopList::RowName(number));
}

// Releases the panel for the changes of this frame; SetStatic marks it static again in the next.
void EarnCoinsScreen::LetWidgetsChange() {
    dragPanel->panel()->widgetsAreStatic = false;
    Start(SetStatic());
}

Routine EarnCoinsScreen::SetStatic() {
    co_await NextFrame();
    dragPanel->panel()->widgetsAreStatic = true;
}

void EarnCoinsScreen::SessionDownloadComplete(bool success) {
    // No offer-wall row can show the result, so the whole table is built again.
    if (!_coinEarnerLoadingOffer) return FillTable();
    if (!AreOffersAvailableOnDevice()) return;

    OfferWallManager& offerWall = OfferWallManager::Instance();
    if (success) offerWall.DownloadOffers();
    // Success of the session is not enough: unless a download is really running, the row would
    // wait for nothing, so it shows that there are no offers and can be pressed.
    const bool isLoading = success && offerWall.isDownloadingOffers();
    _coinEarnerLoadingOffer->SetOffersState(isLoading ? OffersState::Loading : OffersState::NoOffersAvailable);
}

}  // namespace dashmere
