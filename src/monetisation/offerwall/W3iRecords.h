#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"

namespace engine {
class Texture;
}

// What the offer wall's service answers. The members have the names that they have in its JSON. A reply that cannot be
// read gives no record, and an entry of a list that cannot be read is left out.

namespace dashmere {

// Something that the player can do for coins, such as installing another game.
struct W3iOffer {
    enum class PayoutConversion { CostPerInstall = 1, CostPerClick, CostPerAction };

    struct W3iCurrency {
        int Id = -1;
        std::string ExternalCurrencyId;
        std::string DisplayName;
        double DevicePayoutAmount = -1;
        bool IsDefault = true;
    };

    // What the player gets: the first currency's amount, or 0 without one.
    double payout() const { return Currencies.empty() ? 0 : Currencies.front().DevicePayoutAmount; }

    const std::shared_ptr<engine::Texture>& texture() const { return _texture; }
    void SetTexture(std::shared_ptr<engine::Texture> texture);

    int Id = 0;
    std::string DisplayName;
    bool IsFeatured = false;
    std::string SmallIconUrl;
    double PurchasePrice = -1;
    double PublisherPayoutAmount = -1;
    std::string ShortConversionActionMessage;
    std::string FullConversionActionMessage;
    std::string SaveOfferClickUrl;
    std::vector<W3iCurrency> Currencies;
    PayoutConversion PayoutConversionType = PayoutConversion::CostPerInstall;

    bool shouldDownloadTexture = true;
    engine::Event<> OnTextureChanged;

private:
    std::shared_ptr<engine::Texture> _texture;
};

// Rows and downloads share an offer with the list that it came in.
using W3iOffers = std::vector<std::shared_ptr<W3iOffer>>;

// Coins that the service holds for the player.
struct W3iBalance {
    int Id = 0;
    std::string ExternalCurrencyId;
    std::string DisplayName;
    double Amount = 0;
};

struct W3iQualifiedOffersResponse {
    static std::optional<W3iQualifiedOffersResponse> DeserializeJsonOffers(std::string_view json);
    static W3iQualifiedOffersResponse CreateDummyQualifiedOffersResponse();

    int TotalOfferCount = -1;
    W3iOffers Offers;
};

struct W3iAvailableBalancesResponse {
    static std::optional<W3iAvailableBalancesResponse> DeserializeJsonBalances(std::string_view json);
    static W3iAvailableBalancesResponse CreateDummyBalanceResponse();

    // Only the service reads it: it is handed back to say which balances are being redeemed.
    std::string BalanceDateTime;
    std::vector<W3iBalance> Balances;
};

struct W3iRedeemBalanceResponse {
    static std::optional<W3iRedeemBalanceResponse> DeserializeJsonRedeemBalance(std::string_view json);
    static W3iRedeemBalanceResponse CreateDummyRedeemBalance() { return {"sample-receipt"}; }

    std::string ReceiptId;
};

struct W3iSessionResponse {
    static std::optional<W3iSessionResponse> DeserializeJsonSession(std::string_view json);
    static W3iSessionResponse CreateDummySessionResponse() { return {.SessionId = 1}; }

    std::int64_t SessionId = -1;
    std::int64_t W3iDeviceId = -1;
    bool IsAfppOfferwallEnabled = true;
};

}  // namespace dashmere
