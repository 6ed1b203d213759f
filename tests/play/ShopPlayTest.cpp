/*
 * Buys things in the shops the way a player does, by pressing named buttons, and checks the coins,
 * keys and goods that result. Profile entries, online settings and the clock go into the options
 * before the first script; several tests then quit and start again to see what was kept. The
 * sandbox fixture adds a store whose payments can be paid, cancelled, failed or refunded from its
 * own buttons. Prices are not written out but follow from the balance before and after.
 */
#include <algorithm>
#include <filesystem>

#include "engine/device/storage/FileSystem.h"
#include "engine/widgets/Panel.h"
#include "profile/PlayerInfo.h"
#include "support/app/PlayTest.h"
#include "ui/models/UIModelController.h"
#include "ui/navigation/UIScreen.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class ShopPlayTest : public PlayTest {
protected:
    ShopPlayTest() {
        options.framesPerSecond = 30;
        options.profile = {"TutorialCompleted=True"};
    }

    static PlayerInfo& player() { return PlayerInfo::Instance(); }

    // Adds to the profile entries, so the finished tutorial from the constructor stays. It has to
    // come before the first script; coins given here are not given again on a later start, as the
    // 700 left in the first test shows.
    void Give(int coins) { options.profile.emplace_back("AmountOfCoins=" + std::to_string(coins)); }

    // Writes the settings into the test's own data folder and points the local server at them, so
    // it too belongs before the first script.
    void Serve(const std::string& onlineSettings) {
        options.localServer = true;
        options.onlineSettingsFile = options.launch.dataFolder + "/settings.txt";
        engine::DiskFileSystem().Write(options.onlineSettingsFile, onlineSettings);
    }

    void GoToFront() { Play("until FrontUI\nwait 2.2"); }
    void GoToShop() {
        GoToFront();
        Press("Shop");
    }

    // With time for what it starts.
    void Press(const std::string& button) { Play("press " + button + "\nwait 0.4"); }

    // Each drag moves the finger by 0.15 of the screen and then lets the list come to rest. The
    // search stops as soon as the row is among the buttons, or after ten drags; it does not itself
    // report a row that was never found.
    void ScrollDownTo(const std::string& row) {
        for (int drag = 0; drag < 10 && !std::ranges::count(State().buttons, row); ++drag) {
            Play("drag 0.3 0.7 0.3 0.55\nwait 0.6");
        }
    }

    void Unfold(const std::string& row) {
        ScrollDownTo(row);
        Press(row);
    }

    // The rows of the two shops.
    const std::string DOUBLE_COINS = "000", BUNDLE = "001", HOVERBOARD = "003", BOX = "004", JETPACK = "011";
    // Row names repeat between the shops: "001" is the bundle in one list and the first pack in
    // another, so a constant only means something on its own screen.
    const std::string FIRST_PACK = "001", RESTORE = "009";
    const std::string BUY = "BuyItem";
};

TEST_F(ShopPlayTest, ItemsAndEveryTierOfAnUpgradeAreBoughtAndKept) {
    // A board costs 300, as the test with 299 coins shows, which leaves 105,000 for the six
    // jetpack tiers and 700 over at the end.
    Give(106'000);
    GoToShop();
    Unfold(HOVERBOARD);
    Press(BUY);
    EXPECT_THAT(State().texts, Contains("You have 4"));

    Unfold(JETPACK);
    for (int tier = 1; tier <= 6; ++tier) Press(BUY);
    EXPECT_THAT(State().texts, Contains("Full"));
    // Works as a check on this row because no other row can be unfolded with a BuyItem button of
    // its own.
    EXPECT_THAT(State().buttons, Not(Contains(BUY)));

    // The game is killed before it is started again, so the purchases must have been saved when
    // they were made.
    Play("kill");
    Quit();
    GoToFront();
    EXPECT_EQ(State().profile.coins, 700);
    EXPECT_EQ(player().GetUpgradeAmount(PowerupType::hoverboard), 4);
    EXPECT_EQ(player().GetCurrentTier(PowerupType::jetpack), 6);
}

TEST_F(ShopPlayTest, SkippingAllThreeMissionsBringsTheRowsOfTheNextSet) {
    Give(5'000);
    GoToShop();
    for (const char* row : {"007", "008", "009"}) {
        Unfold(row);
        Press(BUY);
    }
    // The three skips together take 4,500 of the 5,000 coins.
    EXPECT_EQ(State().profile.coins, 500);
    EXPECT_EQ(State().profile.multiplier, 2);
    EXPECT_THAT(State().texts, AllOf(Contains("SKIP MISSION 1"), Contains("1600")));
}

TEST_F(ShopPlayTest, AMysteryBoxIsOpenedAndTheClockRunsAgainAfterTheShop) {
    Give(500);
    GoToShop();
    // The shop halts the game's clock, yet the script's waits still pass.
    EXPECT_EQ(State().timeScale, 0);
    Unfold(BOX);
    Press(BUY);
    EXPECT_EQ(State().popup, "CelebrationPopup");
    EXPECT_EQ(State().profile.coins, 0);
    // The number of taps that the celebration takes is left open, up to ten, with a second before
    // each.
    for (int tap = 0; tap < 10 && !State().popup.empty(); ++tap) Play("wait 1\ntap 0.5 0.1");
    ASSERT_EQ(State().popup, "");

    // The shop is shown once more directly and then left by a single back: the clock has to run
    // again all the same.
    UIScreenController::Instance().GetScreenFromCache("UpgradesUI_shop")->Show();
    Play("back");
    EXPECT_EQ(State().screen, "FrontUI");
    EXPECT_EQ(State().timeScale, 1);
}

TEST_F(ShopPlayTest, ARunnerAnOutfitAndABoardAreBoughtFromTheCarousels) {
    Give(1'000'000);
    options.profile.emplace_back("AmountOfKeys=100");
    GoToFront();
    Press("Me");
    const auto shown = [] { return UIModelController::Instance().currentlyShownModel(); };
    // The carousel is moved one tap at a time until the runner is the one shown, since a purchase
    // is for the model on show.
    for (int step = 0; step < 10 && shown() != Characters::CharacterType::runner08; ++step)
        Play("tap 0.72 0.75\nwait 0.8");
    ASSERT_EQ(shown(), Characters::CharacterType::runner08);

    // Each purchase may bring up celebrations, which have to be tapped away before the next button
    // can be used.
    const auto buy = [&] {
        Press("Action");
        for (int tap = 0; tap < 10 && !State().popup.empty(); ++tap) Play("wait 1\ntap 0.5 0.1");
    };
    buy();
    EXPECT_EQ(State().profile.coins, 993'000);
    Press("Outfit1");
    buy();
    // The outfit is paid in keys, 15 of the 100, so the coins stay at 993,000 until the board
    // takes another 75,000.
    EXPECT_EQ(State().profile.keys, 85);
    Play("press BoardScreen\nwait 0.2\ntap 0.3 0.75\nwait 1");
    buy();

    Quit();
    GoToFront();
    EXPECT_EQ(State().profile.coins, 918'000);
    EXPECT_TRUE(player().IsThemeUnlockedForCharacter(Characters::CharacterType::runner08, 1));
    EXPECT_TRUE(player().isHoverboardUnlocked(Hoverboards::BoardType::board09));
}

TEST_F(ShopPlayTest, WithoutCoinsOrAStoreEveryTryIsRefusedWithoutLoss) {
    // One coin short of a board's price of 300, the closest case in which a purchase has to be
    // refused.
    Give(299);
    GoToShop();
    Unfold(HOVERBOARD);
    // The second round shows that closing a refusal leaves the row unfolded and both buttons
    // working.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Press(BUY);
        EXPECT_THAT(State().texts, Contains(HasSubstr("You need 1 more coin.")));
        Press("Ok");
        Press(DOUBLE_COINS);
        EXPECT_THAT(State().texts, Contains("Alert"));
        Press("Ok");
    }
    EXPECT_EQ(State().profile.coins, 299);
    EXPECT_FALSE(player().hasDoubleCoins());
}

TEST_F(ShopPlayTest, TheQuickShopComesBackAfterTheCoinShop) {
    GoToFront();
    // The popup is queued directly, with no button pressed. The coin shop then opens over it, and
    // each back takes away one layer.
    UIScreenController::Instance().QueuePopup("UpgradesUI_quick");
    Play("wait 0.4");
    Press("Coinbox");
    EXPECT_EQ(State().popup, "CoinsUI_quick");
    Play("back");
    EXPECT_EQ(State().popup, "UpgradesUI_quick");
    Play("back");
    EXPECT_EQ(State().popup, "");
    EXPECT_EQ(State().timeScale, 1);
}

TEST_F(ShopPlayTest, TheJackpotEventKeepsTheBoxUnfoldedUntilItEnds) {
    // Eight seconds before midnight, which is when the event ends. The first visit to the shop
    // falls before that; the waits, 7 of them in one go below, carry the second visit past it.
    options.clock = "2014-03-15T23:59:52";
    Serve("[event_start] {today unix}\n[event_end] {today+1 unix}\n[event_type] BiggerJackpot\n");
    GoToFront();
    // The event's popup may already have come up by itself; pressing its button is only for when
    // it has not.
    if (State().popup.empty()) Press("Event");
    Press("GoTo");
    EXPECT_THAT(State().buttons, Contains("Prizes"));

    Play("back\nwait 7");
    Press("Shop");
    EXPECT_THAT(State().buttons, Not(Contains("Prizes")));
    // The Prizes button belongs to the unfolded box, so it is back once the row is opened by hand.
    Unfold(BOX);
    EXPECT_THAT(State().buttons, Contains("Prizes"));
}

// The row of the headstart stands at the foot of the first page, so it has to be scrolled up as it unfolds. Only one
// row is ever unfolded.
TEST_F(ShopPlayTest, AnUnfoldedRowIsScrolledWhollyIntoViewWhateverTheRowAboveIsDoing) {
    const std::string HEADSTART = "006", SCORE_BOOSTER = "005";
    const struct {
        const char* rowAbove;
        std::string script;
    } cases[] = {
        {"folded", ""},
        {"open", "press " + SCORE_BOOSTER + "\nwait 0.6"},
        {"half folded", "press " + SCORE_BOOSTER + "\nwait 0.6\npress " + SCORE_BOOSTER + "\nwait 0.05"},
    };
    // Every case starts and quits a game of its own, so no fold or scroll position carries over.
    // The last case presses the row above twice and waits only 0.05, which leaves it in the middle
    // of folding.
    for (const auto& [rowAbove, script] : cases) {
        GoToShop();
        if (!script.empty()) Play(script);
        Press(HEADSTART);
        Play("wait 0.6");
        EXPECT_EQ(std::ranges::count(State().buttons, BUY), 1) << rowAbove;

        const engine::Object& list =
            *UIScreenController::Instance().GetScreenFromCache("UpgradesUI_shop")->object().Find("List/View");
        // The clip range holds a centre in x and y and a size in z and w. With y = -50 and w =
        // 600, the window reaches from -350 to 250, and the row may pass either edge by one pixel.
        const engine::Vec4 window = list.GetComponent<engine::Panel>()->clipRange;
        // Measured in the list's own space, the same as the clip range, so the two can be compared
        // without converting.
        const engine::Rect row = engine::WidgetBounds(list, *list.Find("Rows/" + HEADSTART)).value();
        // The list comes to rest on the screen's nearest pixel.
        constexpr float PIXEL = 1;
        EXPECT_GE(row.y, window.y - window.w / 2 - PIXEL) << rowAbove;
        EXPECT_LE(row.y + row.height, window.y + window.w / 2 + PIXEL) << rowAbove;
        Quit();
    }
}

class SandboxStorePlayTest : public ShopPlayTest {
protected:
    SandboxStorePlayTest() { options.launch.sandbox = true; }
};

TEST_F(SandboxStorePlayTest, APackOnSaleIsGrantedOnceAndTheSaleEndsOnScreen) {
    options.clock = "2014-03-15T23:59:52";
    // The first pack gives 5,000 coins more during the sale: 12,500 in place of the 7,500 that it
    // adds later on.
    Serve("[discount_end_time] {today+1 unix}\n[in_app_tier_1] 5000\n[in_app_tier_6] -30\n");
    GoToShop();
    EXPECT_THAT(State().texts, Contains("SALE"));
    Press("CoinsUI_shop");
    // The last digit of the countdown is left out, so the check holds in any of the final ten
    // seconds.
    EXPECT_THAT(State().texts,
                AllOf(Contains("Now 12,500 coins!"), Contains("25 keys"), Contains(HasSubstr("0 days 00:00:0"))));
    Press(FIRST_PACK);
    Press("Pay, and answer twice");
    // The store reports this payment twice, but the balance is 12,500 and not 25,000.
    EXPECT_EQ(State().profile.coins, 12'500);

    Play("wait 5");
    EXPECT_THAT(State().texts, AllOf(Not(Contains("Special deal")), Contains("Stack of Coins")));
    // Only the last of the three endings pays out, which takes 12,500 to 20,000.
    for (const char* ending : {"Cancel", "Fail", "Pay"}) {
        Press(FIRST_PACK);
        Press(ending);
    }
    EXPECT_EQ(State().profile.coins, 20'000);

    Quit();
    // The sandbox keeps a profile of its own, so the ordinary game starts with none of the coins
    // bought in it.
    options.launch.sandbox = false;
    GoToFront();
    EXPECT_EQ(State().profile.coins, 0);
    EXPECT_THAT(State().texts, Not(Contains("SANDBOX")));
}

TEST_F(SandboxStorePlayTest, WhatIsOwnedForGoodIsRestoredToAWipedProfileUntilItIsRefunded) {
    GoToShop();
    for (const std::string& row : {BUNDLE, DOUBLE_COINS}) {
        Press(row);
        Press("Pay");
    }
    EXPECT_EQ(State().profile.coins, 4'000);
    EXPECT_THAT(State().texts, Contains("Weekender Pack"));
    EXPECT_THAT(State().buttons, Not(Contains(DOUBLE_COINS)));

    Quit();
    // Only the player's data is deleted. The rest of the sandbox folder stays, as the purchases
    // have to be remembered for the restore.
    for (const auto& file : std::filesystem::directory_iterator(options.launch.dataFolder + "/sandbox")) {
        if (file.path().stem() == "playerdata") std::filesystem::remove(file);
    }
    options.profile = {"TutorialCompleted=True"};
    GoToShop();
    ASSERT_FALSE(player().hasDoubleCoins());
    Press("CoinsUI_shop");
    ScrollDownTo(RESTORE);
    Press(RESTORE);
    EXPECT_TRUE(player().hasDoubleCoins());
    // A restore gives back what is owned for good but not the 4,000 coins that came with the
    // purchases.
    EXPECT_EQ(State().profile.coins, 0);

    // The last press is on the restore row again: after the refund, restoring must no longer leave
    // the player with double coins.
    for (const char* button : {"SandboxMark", "Refund a purchase", "Refund Double Coins", "009"}) Press(button);
    EXPECT_FALSE(player().hasDoubleCoins());
}

// The mark is a thin plate at the top edge, but a finger's width of the window below it still opens the menu.
TEST_F(SandboxStorePlayTest, AFingerJustUnderTheMarkOpensTheSandboxMenu) {
    GoToFront();
    Play("tap 0.356 0.032\nwait 0.4");
    EXPECT_THAT(State().texts, Contains("Refund a purchase"));
}

TEST_F(SandboxStorePlayTest, AnEventsRunnerIsBoughtAfterACancelledTry) {
    Serve(
        "[event_start] {today unix}\n[event_end] {today+2 unix}\n[event_type] ExpiredLimitedCharacter\n[event_value] "
        "runner23\n");
    GoToFront();
    if (State().popup.empty()) Press("Event");
    Play("press GoTo\nwait 1.5");
    // The same purchase is cancelled and then paid, so a cancelled try must leave the button ready
    // for another.
    for (const char* button : {"Action", "Cancel", "Action", "Pay"}) Press(button);
    EXPECT_TRUE(player().IsCollectionComplete(Characters::CharacterType::runner23));
}

TEST_F(SandboxStorePlayTest, KeysBoughtForAReviveBringTheRunnerBackAndACancelEndsTheRun) {
    // With no keys, a revive can only be had by buying some.
    options.profile.insert(options.profile.end(), {"AmountOfKeys=0", "IsSaveMePopupEnabled=True"});
    GoToFront();
    // Leaves the runner alone until it dies, goes from the revive offer to the key purchase and
    // answers the store with the given ending.
    const auto dieAndAnswer = [&](const std::string& ending) {
        Play("until SaveMePopup 60\nwait 0.4");
        for (const std::string button : {"SaveMe", "Buy"}) Press(button);
        Press(ending);
    };
    Press("Start");
    dieAndAnswer("Pay");
    Play("wait 1.5");
    EXPECT_EQ(State().run.state, "running");
    EXPECT_EQ(State().profile.keys, 24);

    // Takes away the keys left from the first purchase, so that the second death leads to the
    // store again.
    player().SetAmountOfKeys(0);
    dieAndAnswer("Cancel");
    Play("wait 3");
    EXPECT_EQ(State().screen, "GameoverUI");
}

}  // namespace

}  // namespace dashmere
