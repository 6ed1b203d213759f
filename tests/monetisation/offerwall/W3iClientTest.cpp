/*
 * Checks the offer wall's client at its two borders: the exact request bodies it sends, and what
 * it makes of replies that are late, malformed or partly unreadable. Requests go through
 * W3iDataHandler, whose callbacks receive an empty optional on failure; the response types can
 * also be parsed directly from text. Icons take their own way through W3iImagesDownloader, which
 * limits how many load at once and how many it keeps. No network is touched, as http() records the
 * requests and answers them.
 */
#include "engine/assets/Content.h"
#include "engine/device/Config.h"
#include "monetisation/offerwall/W3iDataHandler.h"
#include "monetisation/offerwall/W3iImagesDownloader.h"
#include "support/engine/EngineTest.h"

namespace dashmere {
namespace {

using testing::ElementsAre;

class W3iClientTest : public engine::EngineTest {
protected:
    W3iClientTest() { engine::Config::Set("offerWall.url", "http://offers.invalid"); }

    // The offer comes back at once, usually without its icon. The texture is there immediately
    // only if the downloader still holds it; otherwise the test has to run on first.
    static std::shared_ptr<W3iOffer> AskForIcon(const std::string& url) {
        auto offer = std::make_shared<W3iOffer>();
        offer->SmallIconUrl = url;
        W3iImagesDownloader::Instance().DownloadImageForOffer(offer);
        return offer;
    }

    void ServeIcons() { http().AlwaysAnswer(engine::Content::Instance().Read("art/textures/Offers/Key.png")); }
};

TEST_F(W3iClientTest, BodiesAreCompactOrderedAscii) {
    W3iDataHandler::GetQualifiedOffers("123", 0, 7, W3iDataHandler::SortColumn::DevicePayout,
                                       W3iDataHandler::SortDirection::Ascending, {});
    W3iDataHandler::GetAvailableBalances("no number", "", {});
    W3iDataHandler::RedeemBalance("5", "1 f\u00e9v", {});
    W3iDataHandler::CreateSession({.appId = "7", .isUsingSdk = false, .listUdids = {{"u", 2}}}, {});

    std::vector<std::string> bodies;
    for (const auto& request : http().requests) bodies.push_back(*request.body);
    // A session that is not a number is sent as 0, an empty date is left out, and enums go as
    // numbers. In these raw strings the escape stands for six plain characters, while the argument
    // above held the accented letter itself: the body must have it escaped.
    EXPECT_THAT(
        bodies,
        ElementsAre(R"({"Session":{"SessionId":123},"GetQualifiedOffersInputs":)"
                    R"({"OfferIndexStart":0,"OfferIndexStop":7,"SortColumn":3,"SortDirection":0}})",
                    R"({"Session":{"SessionId":0}})", R"({"Session":{"SessionId":5},"BalanceDateTime":"1 f\u00e9v"})",
                    R"({"AppId":"7","DeviceGenerationInfo":"","IsUsingSdk":false,"PublisherSDKVersion":"",)"
                    R"("OSVersion":"0","UDIDs":[{"Value":"u","Type":2}]})"));
}

TEST_F(W3iClientTest, ASilentServiceFailsOnceAfterThirtySecondsAndTheSampleBalancesAreWorthNothing) {
    std::vector<std::optional<W3iAvailableBalancesResponse>> answers;
    const auto keep = [&](const auto& answer) { answers.push_back(answer); };
    http().NeverAnswer();
    W3iDataHandler::GetAvailableBalances("1", "", keep);
    // Nothing may arrive before the 30 seconds are up; 31 are enough. The size of 2 checked
    // further down also proves that the silent request was answered only once.
    Run(29);
    EXPECT_TRUE(answers.empty());
    Run(2);

    http().AlwaysAnswer("debug");
    W3iDataHandler::GetAvailableBalances("1", "", keep);
    Run(0.1);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[0]);
    EXPECT_THAT(answers[1].value().Balances, testing::Each(testing::Field(&W3iBalance::Amount, 0)));
}

TEST_F(W3iClientTest, AnEntryThatCannotBeReadCostsOnlyItself) {
    // This lacks the action message, which an offer cannot do without; whole has everything that
    // is required.
    const std::string rest = R"("DisplayName":"A","PurchasePrice":0,"PayoutConversionType":1)";
    const std::string whole = rest + R"(,"ShortConversionActionMessage":"B")";
    // Dropped are the bare 7, the Id 1.5, which is not whole, and Id 2, which lacks its message.
    // An Id given as text is accepted, currencies that are not a list are worth 0, and a count
    // that cannot be read becomes 0.
    const auto offers = W3iQualifiedOffersResponse::DeserializeJsonOffers(
        R"({"TotalOfferCount":"many","Offers":[7,{"Id":1.5,)" + whole + R"(},{"Id":2,)" + rest +
        R"(},{"Id":"12","Currencies":3,)" + whole +
        R"(},{"Id":4,"Currencies":[{"Id":1},{"Id":1,"DevicePayoutAmount":"2.5"}],)" + whole + "}]}");
    ASSERT_EQ(offers.value().Offers.size(), 2u);
    EXPECT_EQ(offers->TotalOfferCount, 0);
    EXPECT_EQ(offers->Offers[0]->Id, 12);
    EXPECT_EQ(offers->Offers[0]->payout(), 0);
    EXPECT_EQ(offers->Offers[1]->payout(), 2.5);

    // Amounts must be finite numbers: NaN and infinity are refused even though they would parse as
    // floating point, and so is null.
    const auto balances = W3iAvailableBalancesResponse::DeserializeJsonBalances(
        R"({"Balances":[{"Id":1,"Amount":"NaN"},{"Id":2,"Amount":"inf"},{"Id":3,"Amount":null},{"Id":4,"Amount":9}]})");
    EXPECT_THAT(balances.value().Balances, ElementsAre(testing::Field(&W3iBalance::Id, 4)));
}

TEST_F(W3iClientTest, AMalformedReplyGivesNoRecord) {
    // These are no JSON objects at all and are turned down without an error in the log. The last
    // one is nested so deeply that a parser recursing without a limit could exhaust the stack.
    for (const std::string& reply :
         {std::string("{\"ReceiptId\":\"r\""), std::string("[]"), std::string(100000, '[')}) {
        EXPECT_FALSE(W3iRedeemBalanceResponse::DeserializeJsonRedeemBalance(reply));
    }
    EXPECT_TRUE(TakeErrors().empty());

    // From here on the JSON is sound but a required value is empty, missing or of the wrong type.
    // Each of these five replies logs one error.
    EXPECT_FALSE(W3iRedeemBalanceResponse::DeserializeJsonRedeemBalance(R"({"ReceiptId":""})"));
    EXPECT_FALSE(W3iRedeemBalanceResponse::DeserializeJsonRedeemBalance(R"({"ReceiptId":5})"));
    EXPECT_FALSE(W3iQualifiedOffersResponse::DeserializeJsonOffers(R"({"Offers":{}})"));
    EXPECT_FALSE(W3iAvailableBalancesResponse::DeserializeJsonBalances("{}"));
    EXPECT_FALSE(W3iSessionResponse::DeserializeJsonSession(R"({"Session":{}})"));
    EXPECT_EQ(TakeErrors().size(), 5u);
}

TEST_F(W3iClientTest, IconsThatAreNotOnTheWebAreNeitherFetchedNorHoldASlot) {
    ServeIcons();
    // Three refused icons would fill all three download slots if each held one, and the valid icon
    // below would then never load.
    for (const char* url : {"", "file:///etc/passwd", "/etc/passwd"})
        EXPECT_TRUE(AskForIcon(url)->shouldDownloadTexture);
    EXPECT_TRUE(http().requests.empty());

    const auto offer = AskForIcon("https://icons.invalid/1");
    Run(0.1);
    EXPECT_TRUE(offer->texture());
}

TEST_F(W3iClientTest, ThreeIconsComeAtATimeAndTheTenNewestAreKept) {
    ServeIcons();
    for (int icon = 0; icon <= 10; ++icon) AskForIcon("http://icons.invalid/" + std::to_string(icon));
    // Eleven icons were asked for, but the others wait until one of these three is done.
    EXPECT_EQ(http().requests.size(), 3u);
    Run(1);
    // Icon 1 is among the ten newest and comes from memory. Icon 0 was pushed out by icon 10 and
    // has to be fetched again, which makes the twelfth request.
    EXPECT_TRUE(AskForIcon("http://icons.invalid/1")->texture());
    EXPECT_FALSE(AskForIcon("http://icons.invalid/0")->texture());
    EXPECT_EQ(http().requests.size(), 12u);
}

}  // namespace
}  // namespace dashmere
