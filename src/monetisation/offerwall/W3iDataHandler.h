#pragma once

#include <functional>

#include "monetisation/offerwall/W3iRecords.h"

namespace dashmere {

// The requests of the offer wall's service, which is JSON over HTTP at the address "offerWall.url". Each calls back
// exactly once, in a later frame, with its record or with nothing. None is tried again.
class W3iDataHandler {
public:
    enum class SortColumn { Default, DisplayName, PurchasePrice, DevicePayout, PublisherPayout };
    enum class SortDirection { Ascending, Descending };

    template <class Record>
    using Callback = std::function<void(const std::optional<Record>&)>;

    struct Udid {
        std::string Value;
        int Type = 0;
    };

    // What is not given, or is empty, is mostly left out of the request.
    struct SessionRequest {
        std::string appId;
        std::optional<bool> isHacked;
        std::string deviceGenInfo;
        std::optional<bool> isUsingSdk;
        std::string publisherSdkVersion;
        std::string publisherUserId;
        std::string OSVersion;
        std::string ClientIp;
        std::vector<Udid> listUdids;
        std::string lastSessionEndTimeUTC;
        std::optional<bool> isOnCellular;
    };

    static constexpr const char* OFFERS_PATH = "/PublicServices/AfppApiRestV1.svc/Offer/Qualified/Get";
    static constexpr const char* BALANCES_PATH = "/PublicServices/AfppApiRestV1.svc/Device/Balance/Available/Get";
    static constexpr const char* REDEEM_PATH = "/PublicServices/AfppApiRestV1.svc/Device/Balance/Redeem/Put";
    static constexpr const char* SESSION_PATH = "/PublicServices/MobileTrackingApiRestV1.svc/Session/Get";

    // Both indexes are included.
    static void GetQualifiedOffers(std::string_view sessionId, int offerIndexStart, int offerIndexStop,
                                   SortColumn sortColumn, SortDirection sortDirection,
                                   Callback<W3iQualifiedOffersResponse> callback);
    static void GetAvailableBalances(std::string_view sessionId, const std::string& previousBalanceDateTime,
                                     Callback<W3iAvailableBalancesResponse> callback);
    static void RedeemBalance(std::string_view sessionId, const std::string& balanceDateTime,
                              Callback<W3iRedeemBalanceResponse> callback);
    static void CreateSession(const SessionRequest& request, Callback<W3iSessionResponse> callback);
};

}  // namespace dashmere
