/*
 * Plays the part of the app store against the real purchase code and checks what reaches the
 * profile, the missions, the analytics and the waiting button. A test asks for goods through the
 * purchase handler or InAppManager, then feeds the store's answers in by hand as "order,product"
 * text. The scripted store records what was requested and acknowledged, and the button records how
 * it was answered. State that must outlast a run is tested with Restart, after which a test
 * connects again before it uses the store.
 */
#include <climits>

#include "engine/device/NativeAlerts.h"
#include "engine/device/Screen.h"
#include "monetisation/shop/discounts/DiscountButton.h"
#include "monetisation/store/Billing.h"
#include "monetisation/store/InAppManager.h"
#include "monetisation/store/PurchaseHandler.h"
#include "profile/ports/MissionProgress.h"
#include "support/common/RecordedAnalytics.h"
#include "support/profile/ProfileTest.h"

namespace dashmere {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pair;
using Currency = InAppData::DataType;
using enum Characters::CharacterType;

// Buy notes the product and returns whether the request was accepted, but does not answer it. The
// outcome comes when a test calls one of the On... callbacks, so a test decides when, how often
// and in which order answers arrive.
struct ScriptedStore final : Billing {
    bool IsSupported() const override { return isSupported; }
    bool Buy(const std::string& productId) override {
        requests.push_back(productId);
        return accepts;
    }
    bool RestoreTransactions() override {
        ++restores;
        return accepts;
    }
    // Delivers the whole list at once through the ordinary purchase callback. Acknowledging an
    // order does not take it off the list.
    void RequestUnacknowledgedOrders() override {
        for (const std::string& answer : unacknowledged) OnPurchased(answer);
    }
    void Acknowledge(const std::string& orderId) override { acknowledged.push_back(orderId); }

    bool isSupported = true;
    bool accepts = true;
    std::vector<std::string> requests;
    int restores = 0;

    // What it delivers again as the game starts, and what the game has acknowledged.
    std::vector<std::string> unacknowledged;
    std::vector<std::string> acknowledged;
};

// Keeps one entry per answer, so a second answer to the same purchase shows up as an extra
// element.
struct Button final : engine::Tracked, PurchaseSender {
    void PurchaseSuccessful() override { answers.push_back(true); }
    void PurchaseFailure() override { answers.push_back(false); }

    std::vector<bool> answers;
};

struct MissionReports final : MissionProgress {
    void PlayerDidThis(MissionTarget target, int magnitude) override { reports.emplace_back(target, magnitude); }

    std::vector<std::pair<MissionTarget, int>> reports;
};

class StoreTest : public ProfileTest {
protected:
    StoreTest() { Connect(); }

    // Makes a fresh store with its default flags and empty records, and puts it in place before
    // InAppManager initialises. After a Restart the store pointer has to be renewed here before it
    // is used.
    void Connect() {
        store = &engine::ProvideNew<Billing, ScriptedStore>();
        InAppManager::Init();
    }

    // Gives a moment relative to now as text in Unix seconds, the form in which the tests set the
    // end of a sale.
    static std::string EndIn(int seconds) { return std::to_string(engine::DateTime::UtcNow().unixSeconds() + seconds); }
    static PurchaseHandler& handler() { return PurchaseHandler::Instance(); }
    static const engine::Alert& alert() { return *engine::NativeAlerts::Instance().current(); }

    void PressAlert(std::size_t button) {
        engine::NativeAlerts::Instance().Press(button);
        Step();
    }

    void Purchased(const std::string& order, const std::string& product) { store->OnPurchased(order + "," + product); }
    void Refunded(const std::string& order, const std::string& product) { store->OnRefunded(order + "," + product); }

    ScriptedStore* store = nullptr;
    Button button;
};

// One tier 3 pack is worth 180,000 coins. Order "a" arrives three times, once after a restart, and
// pays once; the new order "b" brings the total to 360,000 and the count to 2. Granted order
// numbers therefore have to be stored with the profile.
TEST_F(StoreTest, AnOrderIsGrantedOnceAlsoAcrossARestart) {
    Purchased("a", InAppData::inAppTier3);
    Purchased("a", InAppData::inAppTier3);
    EXPECT_EQ(player().amountOfCoins(), 180'000);

    Restart();
    Connect();
    Purchased("a", InAppData::inAppTier3);
    Purchased("b", InAppData::inAppTier3);
    EXPECT_EQ(player().amountOfCoins(), 360'000);
    EXPECT_EQ(player().inAppPurchaseCount(), 2);
}

TEST_F(StoreTest, AnOrderIsAcknowledgedOnlyOnceASaveHasStoredItsGoods) {
    // Makes file operations fail, so the goods exist in memory but not on disk. Acknowledging now
    // could lose a paid order if the game died.
    files().shouldFail = [](std::string_view, const std::string&) { return true; };
    Purchased("a", InAppData::inAppTier3);
    Purchased("a", InAppData::inAppTier3);
    EXPECT_THAT(store->acknowledged, IsEmpty());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Error saving player info")));

    files().shouldFail = nullptr;
    player().SaveIfDirty();
    // The repeated delivery gets its own acknowledgement once the save succeeds, so both wait for
    // the same save.
    EXPECT_THAT(store->acknowledged, ElementsAre("a", "a"));
}

// The game died after the store had taken the money for these, and only the first had been saved.
TEST_F(StoreTest, OrdersThatTheStoreDeliversAgainAtTheStartAreGrantedOnceEach) {
    const std::string character = InAppData::CharacterId(runner23);
    Purchased("pack", InAppData::inAppTier3);
    // Read after the coin pack was granted, so that the later differences show the key pack alone.
    const int keys = player().amountOfKeys();

    Restart();
    Connect();
    // Filled after Connect, so this relies on the old orders being requested during the step that
    // follows and not while connecting.
    store->unacknowledged = {"pack," + std::string(InAppData::inAppTier3), "keys," + std::string(InAppData::inAppTier7),
                             "double," + std::string(InAppData::inAppDoubleCoins), "runner," + character};
    Step();
    EXPECT_EQ(player().amountOfCoins(), 180'000);
    EXPECT_EQ(player().amountOfKeys(), keys + 110);
    EXPECT_TRUE(player().hasDoubleCoins());
    EXPECT_TRUE(player().IsCollectionComplete(runner23));
    // The pack from before the restart counts once, and the three new orders make four. The pack
    // is acknowledged again all the same, as the store would otherwise go on delivering it.
    EXPECT_EQ(player().inAppPurchaseCount(), 4);
    EXPECT_THAT(store->acknowledged, ElementsAre("pack", "keys", "double", "runner"));

    // No test code asks for a save before this restart, so the grants must have been saved on
    // their own.
    Restart();
    EXPECT_EQ(player().amountOfKeys(), keys + 110);
    EXPECT_TRUE(player().IsCollectionComplete(runner23));
}

TEST_F(StoreTest, ABundleGivesAllThatItLists) {
    const int keys = player().amountOfKeys();
    // Keys and hoverboards are compared with what the new player already had, as these need not
    // start at zero.
    const int boards = player().GetUpgradeAmount(PowerupType::hoverboard);
    Purchased("a", InAppData::inAppBundleTier2);

    EXPECT_EQ(player().amountOfCoins(), 30'000);
    EXPECT_EQ(player().amountOfKeys(), keys + 10);
    EXPECT_EQ(player().GetUpgradeAmount(PowerupType::hoverboard), boards + 50);
    EXPECT_EQ(player().GetUpgradeAmount(PowerupType::headstart2000), 10);
    EXPECT_EQ(player().GetUpgradeAmount(PowerupType::scorebooster), 0);
    // The profile numbers this bundle differently from the product: the tier 2 product is
    // remembered as BundleTier1.
    EXPECT_EQ(player().lastPurchasedBundle(), BundleTier::BundleTier1);
}

TEST_F(StoreTest, ATwinGivesTheBonusOfTheMomentAndNeverOverflows) {
    // The pack itself holds 45,000 coins. A bonus of 5,000 makes 50,000, a negative one is
    // ignored, and the largest int stops at INT_MAX where a plain sum would be 2,147,528,647.
    const std::pair<const char*, int> cases[] = {{"5000", 50'000}, {"-30", 45'000}, {"2147483647", INT_MAX}};
    for (const auto& [bonus, coins] : cases) {
        SetOnlineSettings({{"in_app_tier_2", bonus}});
        player().SetAmountOfCoins(0);
        // The bonus text doubles as the order number, so each case is a new order and is not
        // dropped as a repeat.
        Purchased(bonus, "com.tavrel.dashmere.coinstier2_discount");
        EXPECT_EQ(player().amountOfCoins(), coins) << bonus;
    }
}

TEST_F(StoreTest, AnAnswerThatNamesNoProductOfOursChangesNothing) {
    int granted = 0;
    InAppManager::Instance().onPurchaseSuccess.Add([&] { ++granted; });
    // These lack an order number or a comma, or name an unknown product or character. The last
    // differs from a real character product in its capital letter, so the prefix is compared with
    // regard to case.
    for (const char* answer : {"", "com.tavrel.dashmere.coinstier1", ",com.tavrel.dashmere.coinstier1", "a,something",
                               "b,com.tavrel.dashmerecharacter.nobody", "c,com.tavrel.DashmereCharacter.runner16"}) {
        // A purchase is under way before each answer, because even an unusable answer has to end
        // the wait and let the screen sleep.
        InAppManager::Instance().BuyInApp(InAppData::inAppTier1);
        store->OnPurchased(answer);
        EXPECT_FALSE(engine::Screen::IsKeptAwake()) << answer;
    }
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(player().inAppPurchaseCount(), 0);
    EXPECT_EQ(player().amountOfCoins(), 0);
}

// Coins from a refunded pack stay, while double coins and characters are taken back. Ownership
// follows the orders behind it, not the mere arrival of a refund.
TEST_F(StoreTest, RefundsTakeBackOnlyWhatIsOwnedForGoodOnceAndAreSaved) {
    const std::string character = InAppData::CharacterId(runner23);
    Purchased("pack", InAppData::inAppTier1);
    Purchased("double", InAppData::inAppDoubleCoins);
    Purchased("twin", InAppData::inAppDoubleCoinsDiscount);
    Purchased("first", character);

    Refunded("pack", InAppData::inAppTier1);
    Refunded("double", InAppData::inAppDoubleCoins);
    Refunded("first", character);
    // Two orders paid for double coins, and the one called "twin" still stands, so the player
    // keeps them.
    EXPECT_TRUE(player().hasDoubleCoins());
    EXPECT_FALSE(player().IsCollectionComplete(runner23));

    Purchased("second", character);
    // This order was already refunded, so the repeat must not take the character that "second" has
    // paid for.
    Refunded("first", character);
    Refunded("twin", InAppData::inAppDoubleCoinsDiscount);
    Restart();
    EXPECT_TRUE(player().IsCollectionComplete(runner23));
    EXPECT_FALSE(player().hasDoubleCoins());
    EXPECT_EQ(player().amountOfCoins(), 7'500);
    // Five orders were granted and four different ones refunded, which leaves one. The refund of
    // the coin pack lowers the count although its 7,500 coins remain.
    EXPECT_EQ(player().inAppPurchaseCount(), 1);
}

TEST_F(StoreTest, ACharactersButtonIsAnsweredOnceOnEveryEnding) {
    const std::string id = "com.tavrel.dashmerecharacter.runner23alt";
    // Starts a purchase, plays the same ending twice and empties the answers for the next case. A
    // single element in the result shows that the repeated ending found no button waiting.
    const auto answersTo = [&](const std::function<void()>& ending) {
        handler().StartPurchaseCharacterWithInapp(runner23, button);
        ending();
        ending();
        return std::exchange(button.answers, {});
    };
    EXPECT_THAT(answersTo([&] { store->OnRequestFailed("declined"); }), ElementsAre(false));
    EXPECT_THAT(answersTo([&] { store->OnRequestCancelled("no"); }), ElementsAre(false));
    EXPECT_THAT(answersTo([&] { store->OnCancelled("a," + id); }), ElementsAre(false));
    EXPECT_THAT(answersTo([&] { Purchased("b", id); }), ElementsAre(true));
    // The character is already owned by now, yet a new order for it still counts as a success for
    // the button.
    EXPECT_THAT(answersTo([&] { Purchased("c", id); }), ElementsAre(true));
    EXPECT_EQ(store->requests.back(), id);
    EXPECT_TRUE(player().IsCollectionComplete(runner23));

    store->accepts = false;
    // The ending is empty because a refused request has to be answered at once; no store callback
    // will follow.
    EXPECT_THAT(answersTo([] {}), ElementsAre(false));
    store->isSupported = false;
    EXPECT_THAT(answersTo([] {}), ElementsAre(false));
    EXPECT_EQ(alert().title, "Alert");
}

TEST_F(StoreTest, ACharactersButtonIsNotToldOfOtherProducts) {
    handler().StartPurchaseCharacterWithInapp(runner16, button);
    Purchased("a", InAppData::CharacterId(runner15));
    store->OnCancelled("b," + InAppData::CharacterId(runner18));
    // OnRequestFailed carries no product, so the failure is taken to belong to the latest request.
    // Starting a coin pack here makes it that pack's failure and not the character's.
    InAppManager::Instance().BuyInApp(InAppData::inAppTier1);
    store->OnRequestFailed("declined");
    EXPECT_THAT(button.answers, IsEmpty());

    // The button is still waiting after all the foreign answers and gets its own.
    Purchased("c", InAppData::CharacterId(runner16));
    EXPECT_THAT(button.answers, ElementsAre(true));
}

TEST_F(StoreTest, AShortfallIsOfferedTheSmallestPackThatCoversIt) {
    // With the sale open and a bonus of 5,000, the smallest coin pack gives 7,500 + 5,000 =
    // 12,500. A shortfall of exactly that still fits, while 12,501 moves on to the pack of 45,000.
    SetOnlineSettings({{"discount_end_time", EndIn(60)}, {"in_app_tier_1", "5000"}});
    // One key in hand turns a cost of 31 into a shortfall of 30, which shows that the offer counts
    // what is missing and not the price.
    player().SetAmountOfKeys(1);
    const struct {
        int cost;
        Currency currency;
        const char* message;
        const char* pack;
    } cases[] = {
        {1, Currency::Coin, "You need 1 more coin. Buy 12,500 coins?", InAppData::inAppTier1Discount},
        {12'500, Currency::Coin, "You need 12,500 more coins. Buy 12,500 coins?", InAppData::inAppTier1Discount},
        {12'501, Currency::Coin, "You need 12,501 more coins. Buy 45,000 coins?", InAppData::inAppTier2},
        {31, Currency::Key, "You need 30 more keys. Buy 110 keys?", InAppData::inAppTier7},
    };
    for (const auto& offer : cases) {
        InAppManager::Instance().SetupNativePopup(offer.cost, "Something", offer.currency);
        EXPECT_EQ(alert().message, offer.message);
        PressAlert(1);
        // Taking the requests out leaves the list empty, so each case sees just its own.
        EXPECT_THAT(std::exchange(store->requests, {}), ElementsAre(offer.pack));
    }

    // A shortfall of 400 keys brings an alert with a single button, and pressing it requests
    // nothing from the store.
    handler().PurchaseKeysToSaveMe(401);
    EXPECT_THAT(alert().buttons, ElementsAre("Ok"));
    PressAlert(0);
    EXPECT_THAT(store->requests, IsEmpty());
}

TEST_F(StoreTest, APurchaseIsReportedWithWhatThePlayerWasShortFor) {
    const auto& events = RecordedAnalytics::Provide().events;
    player().InitCurrentMissionSet(3, 3, true);
    // The player cannot afford this, which leaves the hoverboard noted as the item that led to the
    // next purchase. The first coin pack uses the note up, so the key pack after it is reported
    // without an item.
    handler().PurchaseHoverboard(button);
    Purchased("a", InAppData::inAppTier1Discount);
    Purchased("b", InAppData::inAppTier7);
    EXPECT_THAT(events, ElementsAre("InApp purchase completed [Id=com.tavrel.dashmere.coinstier1discount]",
                                    "InApp Coin Pack 1 purchased [Mission Set=3] [Item tiggered iap=Hoverboard]",
                                    "InApp purchase completed [Id=com.tavrel.dashmere.keystier2]",
                                    "InApp Key Pack 2 purchased [Mission Set=3]"));
}

TEST_F(StoreTest, ASaleNeedsItsWindowOpen) {
    // A sale is open strictly before its end: one second ahead is open, the present second is
    // closed. A huge finite number is accepted as a far end, but infinity is not.
    const std::pair<std::string, bool> cases[] = {{EndIn(1), true}, {EndIn(0), false}, {"1e300", true}, {"inf", false}};
    for (const auto& [end, isOpen] : cases) {
        // Neither a bonus of zero nor a negative one closes a sale; the window alone decides.
        SetOnlineSettings({{"discount_end_time", end}, {"in_app_tier_8", "0"}, {"double_coin_discount", "-50"}});
        EXPECT_EQ(DiscountButton::DiscountInCoinShop(), isOpen) << end;
        EXPECT_EQ(DiscountButton::DiscountDoubleCoins(), isOpen) << end;
    }
    EXPECT_THAT(TakeErrors(), ::testing::Not(IsEmpty()));
}

TEST_F(StoreTest, TheAutomaticRestoreGivesUpAfterSevenTriesAndNeverRunsAgainOnceAccepted) {
    store->accepts = false;
    Run(45);
    EXPECT_EQ(store->restores, 7);

    // Connect makes a store that accepts by default. The first new run tries once and succeeds, so
    // giving up lasted just for that run; the second does not try, so the acceptance was saved.
    for (const int restores : {1, 0}) {
        Restart();
        Connect();
        Run(6);
        EXPECT_EQ(store->restores, restores);
    }
}

TEST_F(StoreTest, OnlyARestoreThatFinishesCallsBackAndEveryEndingLetsTheScreenSleep) {
    int refreshes = 0;
    // The failed round must add no refresh even when a finish arrives late, and the finished round
    // adds one even when the finish is repeated. That makes one in all.
    for (const auto ending : {&Billing::OnRestoreFailed, &Billing::OnRestoreFinished}) {
        InAppManager::Instance().StartRestoreAndroid([&] { ++refreshes; });
        EXPECT_TRUE(engine::Screen::IsKeptAwake());
        (store->*ending)("0");
        EXPECT_FALSE(engine::Screen::IsKeptAwake());
        store->OnRestoreFinished("0");
    }
    EXPECT_EQ(refreshes, 1);
}

TEST_F(StoreTest, SpendingIsReportedToTheMissionsAndSaved) {
    using enum MissionTarget;
    auto& reports = engine::ProvideNew<MissionProgress, MissionReports>().reports;
    // Gives the player exactly the price in coins, so a balance of zero afterwards proves the full
    // price was taken. The reports are returned as a copy, which the next clear does not touch.
    const auto reportsOf = [&](int coins, const std::function<void()>& purchase) {
        player().SetAmountOfCoins(coins);
        reports.clear();
        purchase();
        EXPECT_EQ(player().amountOfCoins(), 0);
        return reports;
    };
    player().SetAmountOfKeys(15);
    EXPECT_THAT(reportsOf(7000, [&] { handler().PurchaseCharacter(runner08, 0, button); }),
                ElementsAre(Pair(SpendCoin, 7000), Pair(HaveRunner08, 1)));
    // A theme can be bought with keys for a character that is not owned, and it must not unlock
    // the character, as the checks after the restart confirm.
    EXPECT_THAT(reportsOf(0, [&] { handler().PurchaseCharacter(runner07, 1, button); }),
                ElementsAre(Pair(SpendKeys, 15)));
    EXPECT_THAT(reportsOf(2000, [&] { handler().PurchaseUpgrade(PowerupType::headstart2000, button); }),
                ElementsAre(Pair(SpendCoin, 2000), Pair(HaveHeadStartLarge, 1)));
    // Each jetpack tier has its own price, so the same call costs 500 and then 1,500 and ends at
    // tier 2.
    for (const int price : {500, 1500}) {
        EXPECT_THAT(reportsOf(price, [&] { handler().PurchaseUpgrade(PowerupType::jetpack, button); }),
                    ElementsAre(Pair(SpendCoin, price), Pair(HaveUpgrades, 1)));
    }
    EXPECT_EQ(button.answers, std::vector<bool>(5, true));

    Restart();
    EXPECT_TRUE(player().IsCollectionComplete(runner08));
    EXPECT_TRUE(player().IsThemeUnlockedForCharacter(runner07, 1));
    EXPECT_FALSE(player().IsCollectionComplete(runner07));
    EXPECT_EQ(player().GetCurrentTier(PowerupType::jetpack), 2);
    EXPECT_EQ(player().amountOfKeys(), 0);
}

TEST_F(StoreTest, WhatCannotBeBoughtCostsNothingAndIsAnsweredWithAFailure) {
    using enum Hoverboards::BoardType;
    player().SetAmountOfCoins(299);
    handler().PurchaseHoverboard(button);
    handler().PurchaseCharacter(runner08, 0, button);
    handler().PurchaseCharacter(runner01, 0, button);
    for (const auto board : {board00, board13, board14, board19}) handler().PurchaseHoverboardType(board, button);

    // One hoverboard, two characters and four board types make seven refusals, each with its own
    // answer.
    EXPECT_EQ(button.answers, std::vector<bool>(7, false));
    EXPECT_EQ(player().amountOfCoins(), 299);
    EXPECT_FALSE(player().IsCollectionComplete(runner01));
    EXPECT_FALSE(player().isHoverboardUnlocked(board13));
}

}  // namespace

}  // namespace dashmere
