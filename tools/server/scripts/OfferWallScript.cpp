/*
 * Lists the offers a player has yet to do, marks one done when its page is fetched, and pays its
 * coins in two steps, a balance and then a redeem. The requests share nothing in memory: each
 * builds an `Account` from the state file, and `TakeOffer` and `Redeem` save it again. The wall's
 * JSON requests carry the session in their body, while the page gets it from the link that
 * `Describe` wrote, and both lead to the same account. `Balances` changes nothing; only the redeem
 * that quotes its date moves `paid` on.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/Content.h"
#include "engine/base/text/Numbers.h"
#include "engine/base/time/DateTime.h"
#include "monetisation/offerwall/W3iDataHandler.h"
#include "server/scripts/Scripts.h"

// The offer wall's service. It knows a player by the session id, and counts an offer as done once its page is visited.

namespace dashmere::server {
namespace {

using nlohmann::json;

constexpr const char* OFFERS_FILE = "content/server/offers.json";
constexpr const char* STATE_FILE = "offerwall.json";
constexpr const char* PAGE_PATH = "/offers/take";
constexpr const char* ICON_PATH = "/offers/icon";

// The members by which each `SortColumn` sorts.
constexpr std::array SORT_KEYS{"Id", "DisplayName", "PurchasePrice", "Coins", "PublisherPayoutAmount"};

json Catalogue() {
    return json::parse(engine::Content::Instance().Read(OFFERS_FILE));
}

// Null for an id that is no offer's.
json FindOffer(std::optional<int> id) {
    // The catalogue is read and parsed anew for each call. An empty `id` equals no int, so a field
    // that did not parse finds nothing.
    for (const json& offer : Catalogue()) {
        if (offer.at("Id").get<int>() == id) return offer;
    }
    return {};
}

// The offers that one player has done, in their order, and how many of the first have been paid.
class Account {
public:
    // Nothing is taken from a file that cannot be read whole.
    Account(const LocalServer& server, std::int64_t session) : _server(server), _key(std::to_string(session)) {
        // The temporary tuple converts both values before either member changes, and `_all` is set
        // last. A throw part way therefore leaves the account empty instead of half filled.
        server.ReadState(STATE_FILE, [this](const std::string& stored) {
            json all = json::parse(stored);
            const json own = all.value(_key, json::object());
            std::tie(done, paid) = std::tuple(own.value("done", done), own.value("paid", paid));
            _all = std::move(all);
        });
    }

    bool HasDone(int offerId) const { return std::ranges::count(done, offerId) > 0; }

    void Save() {
        // `_all` holds every session's entry, so writing it back with only this one replaced keeps
        // the other players' progress.
        _all[_key] = {{"done", done}, {"paid", paid}};
        _server.WriteState(STATE_FILE, _all.dump());
    }

    // Only ever appended to, because `paid` is a position in it: with `done` {3, 7, 9} and `paid`
    // 1, offers 7 and 9 are still owed.
    std::vector<int> done;
    int paid = 0;

private:
    const LocalServer& _server;
    std::string _key;
    json _all = json::object();
};

std::int64_t SessionOf(const json& body) {
    return body.at("Session").at("SessionId");
}

json Describe(json offer, const std::string& origin, std::int64_t session) {
    const std::string query = "?id=" + offer.at("Id").dump();
    offer["SmallIconUrl"] = origin + ICON_PATH + query;
    offer["SaveOfferClickUrl"] = origin + PAGE_PATH + query + "&session=" + std::to_string(session);
    // The payout has to be copied from "Coins" before that member is erased below. "Coins" and
    // "Icon" are the catalogue's own members and do not go out to the game.
    offer["Currencies"].push_back({{"Id", 1}, {"DisplayName", "Coins"}, {"DevicePayoutAmount", offer.at("Coins")}});
    offer.erase("Coins");
    offer.erase("Icon");
    return offer;
}

std::string QualifiedOffers(const LocalServer& server, const Request& request) {
    const json body = json::parse(request.body);
    const json& inputs = body.at("GetQualifiedOffersInputs");
    const Account account(server, SessionOf(body));

    std::vector<json> open = Catalogue();
    std::erase_if(open, [&](const json& offer) { return account.HasDone(offer.at("Id")); });
    const auto column = inputs.at("SortColumn").get<std::size_t>();
    // A column beyond the table sorts by "Id".
    const char* key = SORT_KEYS[column < SORT_KEYS.size() ? column : 0];
    std::ranges::stable_sort(open, [key](const json& left, const json& right) { return left.at(key) < right.at(key); });
    if (inputs.at("SortDirection") != 0) std::ranges::reverse(open);

    json offers = json::array();
    // `OfferIndexStop` is inclusive. With 5 open offers and a stop of 9, `last` is 4; with none
    // open it is -1 and the loop never runs.
    const int last = std::min(inputs.at("OfferIndexStop").get<int>(), static_cast<int>(open.size()) - 1);
    for (int index = std::max(inputs.at("OfferIndexStart").get<int>(), 0); index <= last; ++index) {
        offers.push_back(Describe(open[static_cast<std::size_t>(index)], request.origin, SessionOf(body)));
    }
    // The total counts all the open offers, not just the page that was asked for.
    return json{{"TotalOfferCount", open.size()}, {"Offers", offers}}.dump();
}

std::string TakeOffer(const LocalServer& server, const Request& request) {
    const json offer = FindOffer(engine::ParseInt(request.Field("id")));
    const auto session = engine::ParseInt64(request.Field("session"));
    if (offer.is_null() || !session) return "There is no such offer.";

    Account account(server, *session);
    // A second visit adds nothing, so an offer is paid once however often its page is loaded.
    if (!account.HasDone(offer.at("Id"))) account.done.push_back(offer.at("Id"));
    account.Save();
    return "The offer is done. Your coins are waiting in Dashmere.";
}

std::string Icon(const Request& request) {
    const json offer = FindOffer(engine::ParseInt(request.Field("id")));
    if (offer.is_null()) return {};
    return engine::Content::Instance().Read("art/textures/Offers/" + offer.at("Icon").get<std::string>() + ".png");
}

// The date ends in how many offers had been done, since a redeem pays for no later ones.
std::string Balances(const LocalServer& server, const Request& request) {
    const Account account(server, SessionOf(json::parse(request.body)));
    json balances = json::array();
    for (auto id = account.done.begin() + account.paid; id < account.done.end(); ++id) {
        const json offer = FindOffer(*id);
        // An offer that has left the catalogue pays nothing, but the count in the date still
        // includes it, so a redeem moves past it.
        if (!offer.is_null())
            balances.push_back({{"Id", *id}, {"DisplayName", "Coins"}, {"Amount", offer.at("Coins")}});
    }
    const std::string date = engine::DateTime::UtcNow().ToString() + '#' + std::to_string(account.done.size());
    return json{{"BalanceDateTime", date}, {"Balances", balances}}.dump();
}

// Asking again gives the same receipt, for a game that never got the first.
std::string Redeem(const LocalServer& server, const Request& request) {
    const json body = json::parse(request.body);
    const std::string date = body.value("BalanceDateTime", "");
    // With three offers done the date ends in "#3". Without a '#', `find` gives `npos`, which
    // wraps to 0 when 1 is added, so the whole text is parsed.
    const std::optional<int> count = engine::ParseInt(date.substr(date.find('#') + 1));

    Account account(server, SessionOf(body));
    if (!count || *count > std::ssize(account.done)) return "{}";
    // If a fourth offer was done after a balance of "#3", `paid` becomes 3 and the fourth waits
    // for the next balance. The maximum keeps a late repeat of an older redeem from making paid
    // offers owed again.
    account.paid = std::max(account.paid, *count);
    account.Save();
    return json{{"ReceiptId", "receipt-" + std::to_string(*count)}}.dump();
}

}  // namespace

void AddOfferWallScripts(LocalServer& server) {
    // `std::cref` makes the handlers refer to the server; `bind_front` would otherwise store a
    // copy of it. The server must outlive them.
    server.Serve(W3iDataHandler::OFFERS_PATH, std::bind_front(QualifiedOffers, std::cref(server)));
    server.Serve(W3iDataHandler::BALANCES_PATH, std::bind_front(Balances, std::cref(server)));
    server.Serve(W3iDataHandler::REDEEM_PATH, std::bind_front(Redeem, std::cref(server)));
    server.Serve(PAGE_PATH, std::bind_front(TakeOffer, std::cref(server)));
    server.Serve(ICON_PATH, Icon);
}

}  // namespace dashmere::server
