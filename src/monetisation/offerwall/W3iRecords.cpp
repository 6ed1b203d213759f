#include "monetisation/offerwall/W3iRecords.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/text/Numbers.h"

namespace dashmere {

using namespace engine;

namespace {

// The members of a JSON object. The service writes numbers and booleans now bare and now in quotes, so they are read
// from their text. A null counts as absent, and a value that is no object has no members.
class Members {
public:
    explicit Members(const nlohmann::json& object) : _object(object) {}

    const nlohmann::json* Find(const char* name) const {
        const auto found = _object.find(name);
        return found == _object.end() || found->is_null() ? nullptr : &*found;
    }

    const nlohmann::json* Array(const char* name) const {
        const nlohmann::json* value = Find(name);
        return value && value->is_array() ? value : nullptr;
    }

    bool HasText(const char* name) const { return Find(name) && Find(name)->is_string(); }
    std::string Text(const char* name) const { return HasText(name) ? Find(name)->get<std::string>() : ""; }

    // False when it is absent or unreadable.
    template <class T>
    bool Required(const char* name, std::optional<T> (*parse)(std::string_view), T& field) const {
        const std::optional<T> value = parse(TextForm(name));
        if (value) field = *value;
        return value.has_value();
    }

    // An absent one leaves the field as it is, and an unreadable one makes it zero.
    template <class T>
    void Optional(const char* name, std::optional<T> (*parse)(std::string_view), T& field) const {
        if (Find(name)) field = parse(TextForm(name)).value_or(T{});
    }

private:
    std::string TextForm(const char* name) const {
        const nlohmann::json* value = Find(name);
        if (!value || value->is_structured()) return {};
        if (value->is_number_float()) return fmt::format("{}", value->get<double>());
        return value->is_string() ? value->get<std::string>() : value->dump();
    }

    const nlohmann::json& _object;
};

std::optional<nlohmann::json> ParseObject(std::string_view text) {
    nlohmann::json document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) return std::nullopt;
    return document;
}

std::nullopt_t Refuse(const char* reason) {
    Log::Error(reason);
    return std::nullopt;
}

template <class Entry>
std::vector<Entry> ParseList(const nlohmann::json* array, bool (*read)(const Members&, Entry&)) {
    std::vector<Entry> entries;
    if (!array) return entries;
    for (const nlohmann::json& element : *array) {
        Entry entry;
        if (read(Members(element), entry)) entries.push_back(std::move(entry));
    }
    return entries;
}

bool ReadCurrency(const Members& members, W3iOffer::W3iCurrency& currency) {
    currency.ExternalCurrencyId = members.Text("ExternalCurrencyId");
    currency.DisplayName = members.Text("DisplayName");
    members.Optional("IsDefault", ParseBool, currency.IsDefault);
    return members.Required("Id", ParseInt, currency.Id) &&
           members.Required("DevicePayoutAmount", ParseDouble, currency.DevicePayoutAmount);
}

bool ReadOffer(const Members& members, W3iOffer& offer) {
    int conversion = 0;
    if (!members.Required("PayoutConversionType", ParseInt, conversion)) return false;
    offer.PayoutConversionType = static_cast<W3iOffer::PayoutConversion>(conversion);
    offer.DisplayName = members.Text("DisplayName");
    offer.SmallIconUrl = members.Text("SmallIconUrl");
    offer.ShortConversionActionMessage = members.Text("ShortConversionActionMessage");
    offer.FullConversionActionMessage = members.Text("FullConversionActionMessage");
    offer.SaveOfferClickUrl = members.Text("SaveOfferClickUrl");
    offer.Currencies = ParseList(members.Array("Currencies"), ReadCurrency);
    members.Optional("IsFeatured", ParseBool, offer.IsFeatured);
    members.Optional("PublisherPayoutAmount", ParseDouble, offer.PublisherPayoutAmount);
    return members.Required("Id", ParseInt, offer.Id) &&
           members.Required("PurchasePrice", ParseDouble, offer.PurchasePrice) && !offer.DisplayName.empty() &&
           !offer.ShortConversionActionMessage.empty();
}

bool ReadBalance(const Members& members, W3iBalance& balance) {
    balance.ExternalCurrencyId = members.Text("ExternalCurrencyId");
    balance.DisplayName = members.Text("DisplayName");
    return members.Required("Id", ParseInt, balance.Id) && members.Required("Amount", ParseDouble, balance.Amount);
}

}  // namespace

void W3iOffer::SetTexture(std::shared_ptr<Texture> texture) {
    if (texture == _texture) return;
    _texture = std::move(texture);
    OnTextureChanged();
}

std::optional<W3iQualifiedOffersResponse> W3iQualifiedOffersResponse::DeserializeJsonOffers(std::string_view json) {
    const auto document = ParseObject(json);
    if (!document) return std::nullopt;
    const Members members(*document);
    if (!members.Array("Offers")) {
        return Refuse("W3iQualifiedOffersResponse the response dictionary does not contain Offers field");
    }

    W3iQualifiedOffersResponse response;
    members.Optional("TotalOfferCount", ParseInt, response.TotalOfferCount);
    for (W3iOffer& offer : ParseList(members.Array("Offers"), ReadOffer)) {
        response.Offers.push_back(std::make_shared<W3iOffer>(std::move(offer)));
    }
    return response;
}

W3iQualifiedOffersResponse W3iQualifiedOffersResponse::CreateDummyQualifiedOffersResponse() {
    constexpr int SAMPLE_OFFERS = 3;
    W3iQualifiedOffersResponse response{SAMPLE_OFFERS, {}};
    for (int id = 1; id <= SAMPLE_OFFERS; ++id) {
        W3iOffer& offer = *response.Offers.emplace_back(std::make_shared<W3iOffer>());
        offer.Id = id;
        offer.DisplayName = fmt::format("Sample offer {}", id);
        offer.ShortConversionActionMessage = "This is only a sample";
        offer.PurchasePrice = 0;
        offer.Currencies = {{1, "coins", "Coins", 100}};
    }
    return response;
}

std::optional<W3iAvailableBalancesResponse> W3iAvailableBalancesResponse::DeserializeJsonBalances(
    std::string_view json) {
    const auto document = ParseObject(json);
    if (!document) return std::nullopt;
    const Members members(*document);
    if (!members.Array("Balances")) {
        return Refuse("W3iAvailableBalancesResponse json does not contain Balances field which is a required field");
    }
    return W3iAvailableBalancesResponse{members.Text("BalanceDateTime"),
                                        ParseList(members.Array("Balances"), ReadBalance)};
}

// They are worth nothing, so that a reply of "debug" cannot make coins.
W3iAvailableBalancesResponse W3iAvailableBalancesResponse::CreateDummyBalanceResponse() {
    return {"2014-01-01 00:00:00", {{1, "coins", "Coins", 0}, {2, "coins", "Coins", 0}}};
}

std::optional<W3iRedeemBalanceResponse> W3iRedeemBalanceResponse::DeserializeJsonRedeemBalance(std::string_view json) {
    const auto document = ParseObject(json);
    if (!document) return std::nullopt;
    const Members members(*document);
    if (!members.HasText("ReceiptId")) {
        return Refuse("W3iRedeemBalanceResponse json does not contain required field: ReceiptId");
    }
    if (members.Text("ReceiptId").empty()) return Refuse("W3iRedeemBalanceResponse receipt id is null.");
    return W3iRedeemBalanceResponse{members.Text("ReceiptId")};
}

std::optional<W3iSessionResponse> W3iSessionResponse::DeserializeJsonSession(std::string_view json) {
    const auto document = ParseObject(json);
    if (!document) return std::nullopt;
    const Members members(*document);

    W3iSessionResponse response;
    if (const nlohmann::json* session = members.Find("Session"); session && session->is_object()) {
        const Members inner(*session);
        if (!inner.Find("SessionId"))
            return Refuse("W3iSessionResponse json response does not contain SessionId field");
        inner.Optional("SessionId", ParseInt64, response.SessionId);
    }
    members.Optional("W3iDeviceId", ParseInt64, response.W3iDeviceId);
    members.Optional("IsAfppOfferwallEnabled", ParseBool, response.IsAfppOfferwallEnabled);
    return response;
}

}  // namespace dashmere
