#include "monetisation/offerwall/W3iDataHandler.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/text/Numbers.h"
#include "engine/device/Config.h"
#include "engine/net/Http.h"
#include "monetisation/adverts/RoutineHost.h"

namespace dashmere {

using namespace engine;

namespace {

const engine::Setting OFFER_WALL_URL("offerWall.url");

using Body = nlohmann::ordered_json;

constexpr float TIMEOUT_SECONDS = 30;
constexpr std::string_view SAMPLE_REPLY = "debug";

struct Requests {
    RoutineHost host{"W3iDataHandler"};
};

template <class Record>
struct Operation {
    const char* path;
    const char* logName;
    std::optional<Record> (*parse)(std::string_view);
    Record (*sample)();

    std::optional<Record> RecordOf(std::string_view reply) const {
        if (reply == SAMPLE_REPLY) return sample();
        if (!reply.empty()) return parse(reply);
        Log::Warning("W3iDataHandler {} request has failed", logName);
        return std::nullopt;
    }
};

// A request that fails completes with an empty reply.
Routine WWWRequestCoroutine(std::string path, std::string body, std::function<void(std::string_view)> complete) {
    const std::string service = Config::Text(OFFER_WALL_URL);
    if (service.empty()) {
        co_await NextFrame();
        co_return complete({});
    }

    const auto transfer = Http::Send({.url = service + path,
                                      .body = body,
                                      .contentType = "text/json",
                                      .timeoutSeconds = TIMEOUT_SECONDS,
                                      .headers = {"Accept: application/json", "Connection: close"}});
    co_await Finished(transfer);
    if (transfer->error()) Log::Info("W3iDataHandler  request error: {}", *transfer->error());
    complete(transfer->text());
}

template <class Record>
void Send(Operation<Record> operation, const Body& body, W3iDataHandler::Callback<Record> callback) {
    const std::string text = body.dump(-1, ' ', /*ensure_ascii=*/true, Body::error_handler_t::replace);
    const auto complete = [operation, callback](std::string_view reply) {
        const std::optional<Record> record = operation.RecordOf(reply);
        if (callback) callback(record);
    };
    Service<Requests>().host.Start(WWWRequestCoroutine(operation.path, text, complete));
}

Body InSession(std::string_view sessionId) {
    Body body;
    body["Session"]["SessionId"] = ParseInt64(sessionId).value_or(0);
    return body;
}

void AddIfGiven(Body& body, const char* name, const std::string& text) {
    if (!text.empty()) body[name] = text;
}

void AddIfGiven(Body& body, const char* name, std::optional<bool> flag) {
    if (flag) body[name] = *flag;
}

// The balances' requests say which balances they mean by their date, when they know one.
template <class Record>
void SendDated(Operation<Record> operation, std::string_view sessionId, const char* dateName, const std::string& date,
               W3iDataHandler::Callback<Record> callback) {
    Body body = InSession(sessionId);
    AddIfGiven(body, dateName, date);
    Send(operation, body, std::move(callback));
}

}  // namespace

void W3iDataHandler::GetQualifiedOffers(std::string_view sessionId, int offerIndexStart, int offerIndexStop,
                                        SortColumn sortColumn, SortDirection sortDirection,
                                        Callback<W3iQualifiedOffersResponse> callback) {
    using Record = W3iQualifiedOffersResponse;
    Body body = InSession(sessionId);
    body["GetQualifiedOffersInputs"] = {{"OfferIndexStart", offerIndexStart},
                                        {"OfferIndexStop", offerIndexStop},
                                        {"SortColumn", static_cast<int>(sortColumn)},
                                        {"SortDirection", static_cast<int>(sortDirection)}};
    Send<Record>({OFFERS_PATH, "WWWGetQualifiedOffersCompleted", Record::DeserializeJsonOffers,
                  Record::CreateDummyQualifiedOffersResponse},
                 body, std::move(callback));
}

void W3iDataHandler::GetAvailableBalances(std::string_view sessionId, const std::string& previousBalanceDateTime,
                                          Callback<W3iAvailableBalancesResponse> callback) {
    using Record = W3iAvailableBalancesResponse;
    SendDated<Record>({BALANCES_PATH, "WWWGetAvailableBalancesCompleted", Record::DeserializeJsonBalances,
                       Record::CreateDummyBalanceResponse},
                      sessionId, "PreviousBalanceDateTime", previousBalanceDateTime, std::move(callback));
}

void W3iDataHandler::RedeemBalance(std::string_view sessionId, const std::string& balanceDateTime,
                                   Callback<W3iRedeemBalanceResponse> callback) {
    using Record = W3iRedeemBalanceResponse;
    SendDated<Record>({REDEEM_PATH, "WWWRedeemBalanceCompleted", Record::DeserializeJsonRedeemBalance,
                       Record::CreateDummyRedeemBalance},
                      sessionId, "BalanceDateTime", balanceDateTime, std::move(callback));
}

void W3iDataHandler::CreateSession(const SessionRequest& request, Callback<W3iSessionResponse> callback) {
    Body body;
    body["AppId"] = request.appId;
    AddIfGiven(body, "IsHacked", request.isHacked);
    body["DeviceGenerationInfo"] = request.deviceGenInfo;
    AddIfGiven(body, "IsUsingSdk", request.isUsingSdk);
    body["PublisherSDKVersion"] = request.publisherSdkVersion;
    AddIfGiven(body, "PublisherUserId", request.publisherUserId);
    body["OSVersion"] = request.OSVersion.empty() ? "0" : request.OSVersion;
    AddIfGiven(body, "ClientIp", request.ClientIp);
    body["UDIDs"] = Body::array();
    for (const Udid& udid : request.listUdids) body["UDIDs"].push_back({{"Value", udid.Value}, {"Type", udid.Type}});
    AddIfGiven(body, "PreviousSessionEndTimeUtc", request.lastSessionEndTimeUTC);
    AddIfGiven(body, "IsOnCellular", request.isOnCellular);

    using Record = W3iSessionResponse;
    Send<Record>(
        {SESSION_PATH, "WWWCreateSessionCompleted", Record::DeserializeJsonSession, Record::CreateDummySessionResponse},
        body, std::move(callback));
}

}  // namespace dashmere
