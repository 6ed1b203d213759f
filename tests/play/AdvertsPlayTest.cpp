/*
 * Plays the game by script to check what videos, links and offers pay, and when an advert may
 * cover the front screen. Launch options are set before the first Play, or between Quit and the
 * next Play for a second launch. After that Play sends input and lets time pass, and State() gives
 * the texts, popup and profile to compare. Some offer wall tests put Intercept in front of the
 * local server and steer its answers through the shared `reply`.
 */
#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <set>

#include "engine/assets/Content.h"
#include "engine/base/time/DateTime.h"
#include "engine/net/ScriptedHttp.h"
#include "monetisation/earn/EarnCurrencyInfo.h"
#include "monetisation/offerwall/OfferWallManager.h"
#include "monetisation/offerwall/W3iDataHandler.h"
#include "profile/OnlineSettings.h"
#include "support/app/PlayTest.h"
#include "support/common/RecordedAnalytics.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class AdvertsPlayTest : public PlayTest {
protected:
    // At 20 frames a second a frame lasts 0.05 seconds, so the shortest waits below, 0.2 seconds,
    // span four frames.
    AdvertsPlayTest() {
        options.launch.sandbox = true;
        options.localServer = true;
        options.profile = {"TutorialCompleted=True"};
        options.framesPerSecond = 20;
    }

    void OpenEarnCoins() { Play("until FrontUI\nwait 2\npress Shop\nwait 0.5\npress EarnCoinsScreen\nwait 1"); }
    void LeaveAndReturn() { Play("background\nforeground\nwait 1"); }

    // What `reply` holds is the answer to that request, and while it holds nothing there is none. Once it holds the
    // empty text the local server answers again.
    void Intercept(const char* path, const std::optional<std::string>& reply) {
        // The cast is unchecked, so the game must already run on ScriptedHttp; the callers Play
        // first. `server` is a copy of the responder taken before the assignment, or the new one
        // would end up calling itself. `path` and `reply` are not copied and have to outlive the
        // responder.
        auto& responder = static_cast<engine::ScriptedHttp&>(engine::Http::Instance()).responder;
        responder = [path, &reply, server = responder](const auto& request) -> std::optional<engine::HttpResponse> {
            // An optional without a value does not equal "", so it gets past this line and the
            // next one leaves the request unanswered.
            if (!request.url.ends_with(path) || reply == "") return server(request);
            return reply ? std::optional(engine::HttpResponse{*reply}) : std::nullopt;
        };
    }

    // The second day, when the front screen may show adverts: the first one has been seen, and the player is in another
    // menu.
    void LeaveTheFrontOnTheSecondDay() {
        Play("until FrontUI\nwait 3");
        // The clock is a launch option, so the next day comes with a new launch.
        Quit();
        options.clock = "2014-03-16T09:00:00";
        Play("until FrontUI\nwait 3\npress Dismiss\nwait 1\npress Me\nwait 1");
    }

    // Back on the front screen, long enough after the last advert for another.
    void ExpectTheAdvertToWaitFor(const std::string& popup) {
        // The 20 seconds pass in the other menu, and back returns to the front. A failed ASSERT
        // ends this helper and not the test, so the callers make it their last step.
        Play("wait 20\nback\nwait 2");
        ASSERT_EQ(State().popup, popup);
        EXPECT_THAT(State().texts, Not(Contains("Advert")));

        Play("press Close\nwait 1");
        EXPECT_EQ(State().popup, "");
        EXPECT_THAT(State().texts, Contains("Advert"));
    }

    // Starts without a value, so an intercepted request hangs until the test supplies an answer.
    std::optional<std::string> reply;
};

TEST_F(AdvertsPlayTest, OnlyAWatchedVideoPaysAndOnlyTheFirstPaysKeys) {
    OpenEarnCoins();
    // Counted before the dismissed video, so keys paid for that one would upset the last check
    // too.
    const int keys = State().profile.keys;
    Play("press Today's key video\nwait 0.2\nback\npress Dismiss\nwait 1.5");
    ASSERT_EQ(State().screen, "EarnCoinsScreen") << "the back key must not reach the game under the video";
    EXPECT_EQ(State().profile.coins, 0);

    Play("press Today's key video\nwait 0.2\npress Watch\nwait 1.5");
    // The row has another label once the first video is paid. The two videos together bring 200
    // coins and 2 keys.
    Play("press Watch a video\nwait 0.2\npress Watch\nwait 0.2");
    EXPECT_EQ(State().profile.coins, 200);
    EXPECT_EQ(State().profile.keys, keys + 2);
}

TEST_F(AdvertsPlayTest, WithNoNetworkTheRowsSaySoAndALinkStillPays) {
    options.launch.sandbox = false;
    OpenEarnCoins();
    Play("wait 21");
    EXPECT_THAT(State().texts, testing::IsSupersetOf({"No video just now", "Could not load the offers"}));

    Play("press Tavrel on Facebook\nwait 0.2");
    EXPECT_EQ(State().profile.coins, 300);
    EXPECT_THAT(State().texts, Not(Contains("Tavrel on Facebook")));

    // The new launch has the stored profile to go by, so the payment and the used link must both
    // have been saved by now.
    Play("kill");
    Quit();
    OpenEarnCoins();
    EXPECT_EQ(State().profile.coins, 300);
    EXPECT_THAT(State().texts, Not(Contains("Tavrel on Facebook")));
}

TEST_F(AdvertsPlayTest, ALinkUsedInTheCoinPopupLeavesTheScreenBehindItToo) {
    OpenEarnCoins();
    // Two drags, each over half the screen's height, bring the link's row into reach in the popup.
    // The back key then closes the popup, and the texts read are those of the screen behind it.
    Play("press Coinbox\nwait 0.5\ndrag 0.3 0.7 0.3 0.2\nwait 1\ndrag 0.3 0.7 0.3 0.2\nwait 1");
    Play("press Tavrel on Facebook\nwait 0.2\nback\nwait 0.5");
    EXPECT_EQ(State().profile.coins, 300);
    EXPECT_THAT(State().texts, Not(Contains("Tavrel on Facebook")));
}

TEST_F(AdvertsPlayTest, AnInterstitialGreetsThePlayerOnTheFrontScreenOnlyOnALaterDayAndKeepsTheOfferWallsSession) {
    Play("until FrontUI\nwait 3");
    EXPECT_THAT(State().texts, Not(Contains("Advert")));
    Quit();

    options.clock = "2014-03-16T09:00:00";
    Play("until FrontUI\nwait 3");
    EXPECT_THAT(State().texts, Contains("Advert"));

    // Leaving the game while an advert shows keeps the offer wall's session, and leaving it later drops the session.
    const OfferWallManager& offerWall = OfferWallManager::Instance();
    ASSERT_TRUE(offerWall.IsSessionActive());
    Play("background");
    EXPECT_TRUE(offerWall.IsSessionActive());
    // The pause after Dismiss lets the advert go, so that this time the game is left with no
    // advert showing.
    Play("foreground\npress Dismiss\nwait 1\nbackground");
    EXPECT_FALSE(offerWall.IsSessionActive());
}

// On a day when the front screen would greet the player with one, the boards' popup is up before the greeting.
TEST_F(AdvertsPlayTest, TheBoardsPopupTakesThePlayerToTheCoinShopWithNoAdvertBetween) {
    Play("until FrontUI\nwait 3");
    Quit();
    options.clock = "2014-03-16T09:00:00";
    // No wait here: the popup has to be queued before the front screen gets round to its advert.
    Play("until FrontUI");
    UIScreenController::Instance().QueuePopup(UIScreens::HOVERBOARD_POPUP);
    Play("wait 3");
    ASSERT_THAT(State().texts, Not(Contains("Advert")));

    Play("press Coinbox\nwait 1");
    EXPECT_EQ(State().popup, UIScreens::COINS_POPUP);
    EXPECT_THAT(State().texts, Not(Contains("Advert")));
    Play("back\nwait 1");
    EXPECT_EQ(State().popup, UIScreens::HOVERBOARD_POPUP);
}

// An event that begins while the player is in another menu greets them on their return to the front screen, and that
// screen's advert waits until the player has closed the event's popup.
TEST_F(AdvertsPlayTest, AnAdvertOnTheFrontScreenWaitsForTheEventsPopup) {
    options.onlineSettingsFile = options.launch.dataFolder + "/event.txt";
    // Opening the stream creates the file, so both launches find settings without an event.
    std::ofstream(options.onlineSettingsFile).flush();
    LeaveTheFrontOnTheSecondDay();
    // The event begins at now + 15, inside the 20 seconds that ExpectTheAdvertToWaitFor spends in
    // the other menu. The stream below is a temporary, closed at the end of its statement, so the
    // text is in the file before DownloadNow.
    const std::int64_t now = engine::DateTime::UtcNow().unixSeconds();
    std::ofstream(options.onlineSettingsFile) << engine::Content::Instance().Read("content/server/events/runner.txt")
                                              << "[event_start] " << now + 15 << "\n[event_end] " << now + 86400;
    OnlineSettings::Instance().DownloadNow();
    ExpectTheAdvertToWaitFor(UIScreens::EVENTS_POPUP);
}

// The popup that the return itself brings, once the story's missions are done, comes after the screen has been shown.
TEST_F(AdvertsPlayTest, AnAdvertOnTheFrontScreenWaitsForTheMissionsTutorial) {
    options.profile.emplace_back("ShouldShowMission2Popup=True");
    LeaveTheFrontOnTheSecondDay();
    ExpectTheAdvertToWaitFor(UIScreens::TUTORIAL_END_GAME_MISSIONS);
}

TEST_F(AdvertsPlayTest, AnOfferIsCreditedOnceEvenWhenTheGameIsLeftDuringItsRedeem) {
    OpenEarnCoins();
    // Intercepted once the offers are listed, and for this path alone, so just the redeem is held
    // back.
    Intercept(W3iDataHandler::REDEEM_PATH, reply);
    Play("press Treasure Tally\nwait 1");
    LeaveAndReturn();
    EXPECT_EQ(State().profile.coins, 0);

    reply = "";
    Play("wait 0.5");
    LeaveAndReturn();
    EXPECT_EQ(State().profile.coins, 250);
    EXPECT_THAT(State().texts, Not(Contains("Treasure Tally")));

    // A second credit after the restart would make it 500.
    Play("kill");
    Quit();
    Play("until FrontUI\nwait 1");
    EXPECT_EQ(State().profile.coins, 250);
}

TEST_F(AdvertsPlayTest, MalformedBalancesPayNothingAndTheRestAreRoundedAndSaturate) {
    Play("until FrontUI\nwait 1");
    Intercept(W3iDataHandler::BALANCES_PATH, reply);
    const std::string head = R"({"BalanceDateTime":"#0","Balances":[)";
    const std::vector<std::pair<std::string, int>> cases = {
        {head + R"({"Id":1,"Amount":50})", 0},
        {head + R"({"Id":1,"Amount":-50}]})", 0},
        {head + R"({"Id":1,"Amount":10.4},{"Id":2,"Amount":20.2}]})", 31},
        {head + R"({"Id":1,"Amount":1e308},{"Id":2,"Amount":1e308}]})", std::numeric_limits<int>::max()},
    };
    // Coins carry over from case to case, so the order matters. 10.4 + 20.2 is 30.6 and rounds to
    // 31, where rounding the parts would give 30. The last sum overflows a double and meets 31
    // coins already held, yet stops at the largest int.
    for (const auto& [balances, coins] : cases) {
        reply = balances;
        LeaveAndReturn();
        EXPECT_EQ(State().profile.coins, coins) << balances;
    }
}

TEST_F(AdvertsPlayTest, OffersAskedForBehindABalancesRequestStillComeAndAreFilteredAndCounted) {
    // The coins serve as the offer's Id too, so the Id that survives tells which payout passed.
    // The price goes in as a bare JSON number, and doubled braces give single ones.
    const auto offer = [](int coins, const char* price, int kind) {
        return fmt::format(R"({{"Id":{0},"DisplayName":"A","ShortConversionActionMessage":"B","PurchasePrice":{1},)"
                           R"("PayoutConversionType":{2},"Currencies":[{{"Id":1,"DevicePayoutAmount":{0}}}]}})",
                           coins, price, kind);
    };
    Play("until FrontUI\nwait 1");
    Intercept(W3iDataHandler::OFFERS_PATH, reply);
    const RecordedAnalytics& analytics = RecordedAnalytics::Provide();

    OfferWallManager& offerWall = OfferWallManager::Instance();
    offerWall.forceGetBalances = true;
    offerWall.DownloadRemaining();
    offerWall.DownloadOffers();
    Play("wait 0.5");

    // A link used while the offers are on their way leaves a row more for them, which they were not asked for.
    EarnCurrencyInfo::SetAndSaveProfileData(1, "1.0");
    // Four of the five are turned away: 9 coins are too few, 20001 too many, one offer has a price
    // and one is of kind 2. The 10 that passes lies just above the refused 9.
    reply = fmt::format(R"({{"Offers":[{},{},{},{},{}]}})", offer(9, "0", 1), offer(20001, "0", 1),
                        offer(50, "0.99", 1), offer(60, "0", 2), offer(10, "0", 1));
    Play("wait 0.5");
    ASSERT_EQ(offerWall.offers().size(), 1u);
    EXPECT_EQ(offerWall.offers()[0]->Id, 10);
    EXPECT_THAT(analytics.events,
                Contains("Offerwall Offers Requested and Returned [Offers Requested=3] [Offers Returned=1]"));
}

TEST_F(AdvertsPlayTest, TheBestOfferLeadsTheEarnersAndTheRestFollowThemUntilTheRowsAreFull) {
    options.onlineSettingsFile = options.launch.dataFolder + "/settings.txt";
    std::ofstream(options.onlineSettingsFile) << "[offerwall_number_of_earners] 9\n[offerwall_offer_order] 2\n";
    OpenEarnCoins();
    const std::set<std::string> titles = {"Deck Painter", "Lock Keeper", "Pack and Go", "Today's key video"};
    std::vector<std::string> shown = State().texts;
    Play("drag 0.5 0.8 0.5 0.1\ndrag 0.5 0.8 0.5 0.1\nwait 1");
    const std::vector<std::string> below = State().texts;
    shown.insert(shown.end(), below.begin(), below.end());
    // Other texts go first, so that a title read both before and after the drags stands next to
    // itself, where unique can merge it.
    std::erase_if(shown, [&](const std::string& text) { return !titles.contains(text); });
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    EXPECT_THAT(shown, ElementsAre("Deck Painter", "Today's key video", "Lock Keeper"));

    std::ofstream(options.onlineSettingsFile) << "[offerwall_number_of_earners] disabled\n";
    OnlineSettings::Instance().DownloadNow();
    Play("press Tab2\nwait 0.5\npress EarnCoinsScreen\nwait 1");
    EXPECT_THAT(State().texts, AllOf(Contains("Free keys, once a day"), Not(Contains("Deck Painter"))));
}

}  // namespace
}  // namespace dashmere
