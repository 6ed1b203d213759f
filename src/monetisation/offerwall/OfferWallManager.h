#pragma once

#include <array>

#include "engine/base/time/DateTime.h"
#include "monetisation/offerwall/W3iRecords.h"
#include "ui/navigation/UIScreens.h"

namespace dashmere {

// The player's dealings with the offer wall: it gets a session, fetches offers, and redeems and credits the coins that
// the service holds. It sends one request at a time, and acts only when `DownloadRemaining` pumps it.
class OfferWallManager : public engine::Tracked {
public:
    // The least seconds between two requests for a session, or for balances.
    static constexpr int REQUESTS_TIME_INTERVAL = 60;

    static constexpr auto ALLOWED_DOWNLOAD_REMAINING_SCREENS = std::to_array<std::string_view>({
        UIScreens::COINS_SCREEN,
        UIScreens::UPGRADE_SCREEN,
        UIScreens::EARN_COINS_SCREEN,
        UIScreens::TROPHY_SCREEN,
        UIScreens::BOARD_SCREEN,
        UIScreens::CHARACTER_SCREEN,
        UIScreens::FRIENDS_SCREEN_ONLINE,
        UIScreens::FRIENDS_SCREEN_OFFLINE,
        UIScreens::LEADERBOARD_SCREEN_ONLINE,
        UIScreens::LEADERBOARD_SCREEN_OFFLINE,
        UIScreens::FRONT_SCREEN,
    });

    static OfferWallManager& Instance();

    // Whether the device is one that the service works on.
    static bool IsSupported();
    static bool AreOffersDisabledFromOnlineSettings();

    // The rows that the earn-coins screen has left for offers.
    static int GetNumberOfVisibleOffers();

    // Sends whichever request is due, if any.
    void DownloadRemaining();
    void ScreenDidChange(std::string_view screenName);

    // Forgets the session and when it last asked for anything. Requests on their way are still answered.
    void ResetOfferWall();

    // It needs a session, and waits its turn behind a request for balances.
    void DownloadOffers();

    bool IsSessionActive() const { return !_sessionID.empty(); }
    const W3iOffers& offers() const { return _downloadedOffers; }
    bool isDownloadingOffers() const { return _isDownloadingOffers; }
    bool isCreatingSession() const { return _isCreatingSession; }
    bool CanOffersBeObsolete() const;

    // The next pump asks for balances, however lately it has.
    bool forceGetBalances = false;

    engine::Event<const W3iOffers&> OnOffersDownloadedComplete;
    engine::Event<const W3iAvailableBalancesResponse&> OnBalanceDownloadedComplete;
    engine::Event<const std::string&> OnRedeemBalanceCompleted;
    engine::Event<bool> OnCreatingSessionCompleted;

private:
    void CreateSession();
    void CreateSessionCallback();

    bool ShouldGetAvailableBalances() const;
    void DownloadBalances();
    void GetAvailableBalancesCallback(const std::optional<W3iAvailableBalancesResponse>& response);

    bool ShouldRedeemBalances() const { return IsSupported() && !_pendingBalances.empty(); }
    void RedeemBalances();
    void RedeemBalanceCallback(const std::vector<W3iBalance>& balances,
                               const std::optional<W3iRedeemBalanceResponse>& response);

    void GetQualifiedOffersCallback(int wanted, const std::optional<W3iQualifiedOffersResponse>& response);

    std::string _sessionID;
    bool _isConnectionActive = false;
    bool _isCreatingSession = false;

    // In local time.
    engine::DateTime _lastTimeASessionWasRequested;
    engine::DateTime _lastTimeOffersWereRequested;
    engine::DateTime _lastTimeBalancesWereRequested;
    engine::DateTime _lastTimeBalancesWereReceived;

    W3iOffers _downloadedOffers;
    bool _isDownloadingOffers = false;
    bool _areOffersWaiting = false;

    std::vector<W3iBalance> _pendingBalances;
    std::string _lastBalancesResponseDateTime;

    // A reset lets requests overlap, and balances that were read around a redeem may hold the coins that it pays. So
    // none are asked for during one, and those that were asked for before the latest are not believed.
    bool _isRedeeming = false;
    int _redeemsSent = 0;
};

}  // namespace dashmere
