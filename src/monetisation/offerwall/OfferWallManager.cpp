/*
 * Runs the offer wall's traffic one request at a time: it gets a session, fetches balances,
 * redeems them for coins and downloads offers. DownloadRemaining is the pump that picks the next
 * step from the flags and times. It is started by a change of screen and again by the callbacks,
 * so one finished request leads to the next. _isConnectionActive guards the single connection, and
 * a callback has to clear it before it pumps again. The session belongs to NativexAdsProvider,
 * which the interstitials use too.
 */
#include "monetisation/offerwall/OfferWallManager.h"

#include <algorithm>

#include "common/analytics/Flurry.h"
#include "common/device/DeviceInfo.h"
#include "engine/base/Log.h"
#include "engine/base/text/Numbers.h"
#include "engine/device/Device.h"
#include "monetisation/earn/EarnCurrencyInfo.h"
#include "monetisation/interstitials/InterstitialProviders.h"
#include "monetisation/offerwall/W3iDataHandler.h"
#include "profile/OnlineSettings.h"
#include "profile/PlayerInfo.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {

using namespace engine;

namespace {

constexpr const char* NUMBER_OF_EARNERS_KEY = "offerwall_number_of_earners";
constexpr int DEFAULT_NUMBER_OF_EARNERS = 8;
constexpr int DEFAULT_OFFERS_TIMEOUT = 30;
constexpr int DEFAULT_BALANCE_TIMEOUT = 60;
constexpr int DEFAULT_MIN_REWARD = 10;
constexpr int DEFAULT_MAX_REWARD = 20000;
constexpr int ASCENDING_ORDER = 1;

// A value that cannot be read is no error here: "disabled" is one.
int IntSetting(const char* key, int defaultValue) {
    return ParseInt(OnlineSettings::Instance().GetValue(key, "")).value_or(defaultValue);
}

bool IsFilterOn(const char* key) {
    // A filter whose setting is missing or unreadable is on.
    return ParseBool(OnlineSettings::Instance().GetValue(key, "")).value_or(true);
}

double SecondsSince(DateTime time) {
    return (DateTime::Now() - time).totalSeconds();
}

bool IsRequestSpamming(DateTime lastRequest) {
    return SecondsSince(lastRequest) < OfferWallManager::REQUESTS_TIME_INTERVAL;
}

bool PassesFilters(const W3iOffer& offer) {
    const bool paysEnough = offer.payout() >= IntSetting("offerwal_min_reward_allowed", DEFAULT_MIN_REWARD) &&
                            offer.payout() <= IntSetting("offerwall_max_reward_allowed", DEFAULT_MAX_REWARD);
    const bool isInstall = offer.PayoutConversionType == W3iOffer::PayoutConversion::CostPerInstall;
    // Each filter rejects an offer only while it is switched on. With the default bounds, which
    // are inclusive, a payout of 10 passes and one of 9 does not, unless the min-max filter is
    // off.
    return (paysEnough || !IsFilterOn("offerwall_filter_min_max_reward")) &&
           (offer.PurchasePrice == 0 || !IsFilterOn("offerwall_filter_free")) &&
           (isInstall || !IsFilterOn("offerwall_filter_cost_per_install"));
}

W3iOffers FilterDownloadedOffers(W3iOffers offers) {
    std::erase_if(offers, [](const auto& offer) { return !PassesFilters(*offer); });
    return offers;
}

void RewardUserForPendingBalances(const std::vector<W3iBalance>& balances) {
    // Added up as fractions and converted once, so that small amounts are not rounded away one by
    // one.
    double sum = 0;
    for (const W3iBalance& balance : balances) sum += balance.Amount;
    if (sum <= 0) return;

    const int coins = Saturate(sum + 0.5);
    if (coins != 0) PlayerInfo::Instance().AddCoins(coins);
    // Saved at once, before the player is told of the coins.
    PlayerInfo::Instance().SaveIfDirty();
    if (UIScreenController::isInstanced()) {
        UIScreenController::Instance().QueueSlideIn(SlideInType::OfferWall, std::to_string(coins));
    }
}

}  // namespace

OfferWallManager& OfferWallManager::Instance() {
    return Service<OfferWallManager>();
}

bool OfferWallManager::IsSupported() {
    return Device::Instance().platform == Platform::Android && !DeviceInfo::isKindleDevice();
}

bool OfferWallManager::AreOffersDisabledFromOnlineSettings() {
    // Has to be asked separately, because GetNumberOfVisibleOffers reads a disabled setting as the
    // default of 8 rows.
    return OnlineSettings::Instance().TryGetValue(NUMBER_OF_EARNERS_KEY) == OnlineSettings::DISABLED_SETTING;
}

int OfferWallManager::GetNumberOfVisibleOffers() {
    const int rows = std::max(IntSetting(NUMBER_OF_EARNERS_KEY, DEFAULT_NUMBER_OF_EARNERS), 0);
    // Offers fill the rows that the other earners leave: 8 rows with 3 earners give 5 offers, and
    // 10 earners give 0 instead of a negative number.
    return std::max(rows - EarnCurrencyInfo::GetNumberOfVisibleEarners(), 0);
}

bool OfferWallManager::CanOffersBeObsolete() const {
    // Counted from the request, not from the answer.
    return SecondsSince(_lastTimeOffersWereRequested) > IntSetting("offerwall_offers_timeout", DEFAULT_OFFERS_TIMEOUT);
}

void OfferWallManager::ScreenDidChange(std::string_view screenName) {
    if (std::ranges::count(ALLOWED_DOWNLOAD_REMAINING_SCREENS, screenName) > 0) DownloadRemaining();
}

void OfferWallManager::DownloadRemaining() {
    if (_isConnectionActive) return;
    if (!IsSessionActive()) {
        // Attempts are spaced by the interval, however often the screen changes.
        if (!IsRequestSpamming(_lastTimeASessionWasRequested)) CreateSession();
        return;
    }

    // A forced fetch ignores both the age of the last answer and the interval between requests.
    const bool wantsBalances =
        forceGetBalances || (ShouldGetAvailableBalances() && !IsRequestSpamming(_lastTimeBalancesWereRequested));
    // Balances go first, so that a redeem works with a recent answer; offers come last. If there
    // is no screen controller, the fetch is passed over and the later steps still get their turn.
    if (!_isRedeeming && wantsBalances && UIScreenController::isInstanced()) {
        DownloadBalances();
    } else if (!_isRedeeming && ShouldRedeemBalances()) {
        RedeemBalances();
    } else if (_areOffersWaiting) {
        DownloadOffers();
    }
}

void OfferWallManager::ResetOfferWall() {
    // Requests may still be out at this point. _isRedeeming is left as it is, so the same balances
    // are not redeemed again before the earlier redeem has been answered.
    _isConnectionActive = false;
    _sessionID.clear();
    // The earliest possible time makes each interval count as long past, so nothing delays the
    // next requests.
    _lastTimeASessionWasRequested = _lastTimeOffersWereRequested = _lastTimeBalancesWereRequested = DateTime::Min();
    NativexAdsProvider::Instance().didInitSdkWithSession.RemoveAll(this);
}

void OfferWallManager::CreateSession() {
    if (!IsSupported()) return;
    _isCreatingSession = _isConnectionActive = true;
    _lastTimeASessionWasRequested = DateTime::Now();

    NativexAdsProvider& provider = NativexAdsProvider::Instance();
    // The interstitials may already have brought about a session. Init would then do nothing and
    // no notification would come, so the callback is called directly.
    if (!provider.GetSessionID().empty()) return CreateSessionCallback();
    // Removed first, so that a repeated attempt does not leave two subscriptions and run the
    // callback twice.
    provider.didInitSdkWithSession.RemoveAll(this);
    provider.didInitSdkWithSession.Add(this, &OfferWallManager::CreateSessionCallback);
    provider.Init();
}

void OfferWallManager::CreateSessionCallback() {
    const std::string& sessionId = NativexAdsProvider::Instance().GetSessionID();
    if (!sessionId.empty()) _sessionID = sessionId;
    // Cleared before the event and the pump; otherwise DownloadRemaining would return at once.
    _isCreatingSession = _isConnectionActive = false;
    OnCreatingSessionCompleted(!sessionId.empty());
    DownloadRemaining();
}

bool OfferWallManager::ShouldGetAvailableBalances() const {
    const int timeout = IntSetting("offerwall_balance_timeout", DEFAULT_BALANCE_TIMEOUT);
    return IsSupported() &&
           (_lastBalancesResponseDateTime.empty() || SecondsSince(_lastTimeBalancesWereReceived) > timeout);
}

void OfferWallManager::DownloadBalances() {
    _isConnectionActive = true;
    _lastTimeBalancesWereRequested = DateTime::Now();
    forceGetBalances = false;
    W3iDataHandler::GetAvailableBalances(_sessionID, {}, [this, redeemsBefore = _redeemsSent](const auto& response) {
        // An answer asked for before a redeem was sent is treated as none. After a reset, for
        // example, a redeem can overtake a balance request, and the late answer could bring back
        // balances that were already redeemed.
        GetAvailableBalancesCallback(redeemsBefore == _redeemsSent ? response : std::nullopt);
    });
}

void OfferWallManager::GetAvailableBalancesCallback(const std::optional<W3iAvailableBalancesResponse>& response) {
    // Set without a usable answer too, so the balance timeout also applies after a failure.
    _lastTimeBalancesWereReceived = DateTime::Now();
    _isConnectionActive = false;
    if (response) {
        _pendingBalances = response->Balances;
        _lastBalancesResponseDateTime = response->BalanceDateTime;
        OnBalanceDownloadedComplete(*response);
    }
    DownloadRemaining();
}

void OfferWallManager::RedeemBalances() {
    _isConnectionActive = _isRedeeming = true;
    ++_redeemsSent;
    // The callback keeps its own copy of the balances, so the player is paid for those pending
    // when the redeem was sent, even if the list changes meanwhile.
    W3iDataHandler::RedeemBalance(
        _sessionID, _lastBalancesResponseDateTime,
        [this, balances = _pendingBalances](const auto& response) { RedeemBalanceCallback(balances, response); });
}

// After a failure the balances stay, for a later pump.
void OfferWallManager::RedeemBalanceCallback(const std::vector<W3iBalance>& balances,
                                             const std::optional<W3iRedeemBalanceResponse>& response) {
    _isConnectionActive = _isRedeeming = false;
    // Returns without pumping, so a failing redeem is not repeated at once.
    if (!response) return;

    // Emptied before the pump below, which could otherwise redeem the same balances again.
    _pendingBalances.clear();
    RewardUserForPendingBalances(balances);
    DownloadRemaining();
    Flurry::LogEvent(Flurry::EVENT_OFFER_REDEEMED);
    OnRedeemBalanceCompleted(response->ReceiptId);
}

void OfferWallManager::DownloadOffers() {
    if (!IsSessionActive()) return;
    // Offers wait only if another kind of request holds the connection. If offers are already on
    // their way, that download serves this call too; if the connection is free, the request goes
    // out now and the flag is cleared.
    _areOffersWaiting = _isConnectionActive && !_isDownloadingOffers;
    if (_isConnectionActive) return;

    _isConnectionActive = _isDownloadingOffers = true;
    _lastTimeOffersWereRequested = DateTime::Now();

    using Column = W3iDataHandler::SortColumn;
    using Direction = W3iDataHandler::SortDirection;
    const int column = IntSetting("offerwall_offer_sort_column", static_cast<int>(Column::DevicePayout));
    const bool isAscending = IntSetting("offerwall_offer_order", ASCENDING_ORDER) == ASCENDING_ORDER;
    const int wanted = GetNumberOfVisibleOffers();
    // The range is given by first and last index: 5 wanted offers are 0 to 4.
    W3iDataHandler::GetQualifiedOffers(
        _sessionID, 0, wanted - 1, static_cast<Column>(column),
        isAscending ? Direction::Ascending : Direction::Descending,
        [this, wanted](const auto& response) { GetQualifiedOffersCallback(wanted, response); });
}

// The earners that are shown may have changed since the offers were asked for.
void OfferWallManager::GetQualifiedOffersCallback(int wanted,
                                                  const std::optional<W3iQualifiedOffersResponse>& response) {
    if (response) {
        // Without an answer the earlier offers stay and are announced again below. The count
        // logged is the one after filtering: 5 wanted, 5 received and 2 rejected gives "5;3".
        _downloadedOffers = FilterDownloadedOffers(response->Offers);
        Flurry::LogEventWithSeveralParameters(Flurry::EVENT_OFFERS_REQUESTED, "Offers Requested;Offers Returned",
                                              fmt::format("{};{}", wanted, _downloadedOffers.size()));
    }
    _isDownloadingOffers = _isConnectionActive = false;
    OnOffersDownloadedComplete(_downloadedOffers);
    DownloadRemaining();
}

}  // namespace dashmere
