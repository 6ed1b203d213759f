/*
 * Follows a run through the screens around it: pause and countdown, the offer of a revive, the
 * celebration and the count-up at game over. Tests add to options.profile before the game starts,
 * then start a run and leave the runner alone until it crashes, or let autoplay steer for a while
 * first. Scores, coins and keys are compared before and after, so a payment that is lost or made
 * twice shows up as a wrong sum. Where a test goes round more than once, Quit separates the
 * rounds.
 */
#include <fmt/core.h>

#include "core/Game.h"
#include "core/character/Character.h"
#include "engine/base/time/Time.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "profile/PlayerInfo.h"
#include "profile/records/CelebrationReward.h"
#include "runui/hud/MultiplierLabel.h"
#include "runui/revive/SaveMeManager.h"
#include "social/SocialManager.h"
#include "support/app/PlayTest.h"
#include "ui/navigation/UIScreen.h"
#include "ui/navigation/UIScreenController.h"
#include "world/powerups/mystery/PlusMultiplier.h"

namespace dashmere {
namespace {

using ::testing::Contains;
using ::testing::IsSupersetOf;
using ::testing::Not;

class RunScreensPlayTest : public PlayTest {
protected:
    RunScreensPlayTest() {
        options.framesPerSecond = 30;
        options.profile = {"TutorialCompleted=True"};
    }

    // The entries join those already in the options, so they take effect only if the game has not
    // started yet. A test that calls this again after Quit sends the same entries a second time,
    // with the same values.
    void StartRun(std::vector<std::string> profile = {}) {
        options.profile.insert(options.profile.end(), profile.begin(), profile.end());
        Play("until FrontUI 20\nwait 1\npress Start");
    }

    // A runner that is left alone soon hits something.
    void WaitForOffer() { Play("until SaveMePopup 60\nwait 0.3"); }
};

TEST_F(RunScreensPlayTest, AFirstRunIsCelebratedAndThenPaid) {
    StartRun();
    Play("autoplay 8\nuntil CelebrationPopup 60");
    // A copy of the run as it ended. The screens that follow are checked against it.
    const playtest::State::Run run = State().run;
    // Each coin is worth two points at the end: a run with 500 points and 30 coins counts as 560.
    const int score = run.score + 2 * run.coins;
    ASSERT_GT(run.coins, 0);

    // Any box that the run found comes first.
    int boxCoins = 0;
    // Read while the boxes are still closed, as opening them is what the taps below do.
    for (const CelebrationReward& reward : PlayerInfo::Instance().pendingRewards()) {
        if (reward.rewardType == CelebrationRewardType::coins) boxCoins += reward.amount;
    }
    for (int tap = 0; tap < 50 && std::ranges::count(State().texts, "New best!") == 0; ++tap)
        Play("tap 0.5 0.5\nwait 0.3");
    EXPECT_THAT(State().texts, Contains(std::to_string(score)));
    EXPECT_EQ(State().profile.coins, boxCoins + run.coins) << "the run's coins are saved as it ends";

    // The first of these two taps has to leave the popup up, and the second leads on to the
    // game-over screen.
    Play("wait 1.8\ntap 0.5 0.5");
    EXPECT_EQ(State().popup, "CelebrationPopup");
    Play("wait 0.8\ntap 0.5 0.5\nuntil GameoverUI 1");
    // The count-up begins at the bare score of the run and has reached the total, coins included,
    // 3.5 seconds later.
    EXPECT_THAT(State().texts, Contains(std::to_string(run.score)));
    Play("wait 3.5");
    EXPECT_THAT(State().texts, IsSupersetOf({std::to_string(score), std::to_string(run.coins)}));
    // The same sum as before the count-up: showing the coins must not pay them again.
    EXPECT_EQ(State().profile.coins, boxCoins + run.coins);
    EXPECT_EQ(State().profile.highScore, score);

    Play("press Play\nwait 0.2");
    EXPECT_EQ(State().screen, "IngameUI");
    EXPECT_EQ(State().run.coins, 0);
}

// A run ends in a celebration, since each is a new best, and is cut short at some moment of it or of the count-up, by
// the player's close or by a kill after going to the background. After a restart its coins and its count are there
// once, in the balance or still in the box that holds them.
TEST_F(RunScreensPlayTest, WhereverItsEndIsCutShortARunsCoinsAndCountAreKeptOnce) {
    // Asks for the player anew at each use, because the loop below ends the game and starts it
    // again.
    const auto player = []() -> PlayerInfo& { return PlayerInfo::Instance(); };
    const auto inBoxes = [&] {
        int coins = 0;
        for (const CelebrationReward& reward : player().pendingRewards()) {
            if (reward.rewardType == CelebrationRewardType::coins) coins += reward.amount;
        }
        return coins;
    };
    // Opening a box moves its coins from one part of this sum to the other, so the sum stays the
    // same wherever the run's end is cut: 100 in a box and none in the balance counts the same as
    // the reverse.
    const auto coinsAndBoxes = [&] { return player().amountOfCoins() + inBoxes(); };
    constexpr const char* KILL = "background\nkill";
    constexpr const char* CLOSE = "";
    struct Cut {
        // An upper limit, as the tapping stops once no popup is left. Up to 6 taps aim at the
        // celebration itself, while 50 are meant to get past it and into the count-up, which is
        // then cut after 0.1, 1.5 or 5 seconds.
        int taps;
        const char* countUp;
        const char* end;
    };
    Play("until FrontUI 20");
    for (const Cut cut :
         {Cut{0, "", KILL}, Cut{2, "", KILL}, Cut{2, "", CLOSE}, Cut{6, "", KILL}, Cut{50, "wait 0.1", KILL},
          Cut{50, "wait 1.5", KILL}, Cut{50, "wait 1.5", CLOSE}, Cut{50, "wait 5", KILL}}) {
        const std::string where = fmt::format("after {} taps and {}, then {}", cut.taps, cut.countUp, cut.end);
        // A best is only ever raised, and the runs may score less than the last one.
        player().ResetHighestScoreTo(0);
        const int runs = player().ratingAskCounter();
        const int before = coinsAndBoxes();
        const int boxesBefore = inBoxes();
        Play("wait 1\npress Start\nautoplay 8\nuntil CelebrationPopup 60");
        // What the run has brought, taken before the first tap: the growth of the boxes plus the
        // coins picked up. If the boxes grew from 0 to 100 and the run has 30 coins, 130 must be
        // there after the restart.
        const int earned = inBoxes() - boxesBefore + State().run.coins;
        ASSERT_GT(State().run.coins, 0);
        for (int tap = 0; tap < cut.taps && !State().popup.empty(); ++tap) Play("tap 0.5 0.5\nwait 0.3");
        Play(std::string(cut.countUp) + "\n" + cut.end);
        Quit();

        Play("until FrontUI 20");
        // Coins that were lost make this sum too small, and coins paid twice make it too large.
        EXPECT_EQ(coinsAndBoxes(), before + earned) << where;
        EXPECT_EQ(player().ratingAskCounter(), runs + 1) << where;
    }
}

TEST_F(RunScreensPlayTest, ACelebratedRunIsReportedOnce) {
    options.launch.sandbox = true;
    options.localServer = true;
    Play("until FrontUI 20");
    PlayerInfo::Instance().SetHasPayedOutFacebook(true);
    SocialManager::Instance().FacebookLogin();
    // The login finishes some time after the call, and the run must not start before the player
    // has an id.
    ASSERT_TRUE(session().WaitUntil([] { return SocialManager::Instance().localUserId() > 0; }, 5));

    // With no server to hear of them, the games stay counted.
    Play("wait 1\nserver stop\npress Start\nuntil CelebrationPopup 60");
    for (int tap = 0; tap < 50 && !State().popup.empty(); ++tap) Play("tap 0.5 0.5\nwait 0.3");
    ASSERT_EQ(State().popup, "");
    // The call adds one game of its own, so 2 means that the run was counted once. A run reported
    // twice would give 3.
    EXPECT_EQ(PlayerInfo::Instance().IncrementUnreportedGames(), 2);
}

TEST_F(RunScreensPlayTest, RevivesCostMoreEachTimeUntilAnOfferRunsOut) {
    // With three keys the first revive costs 1 and leaves 2, and the second costs 2 and leaves
    // none. The third offer then asks for 4.
    StartRun({"NumberOfRuns=4", "IsSaveMePopupEnabled=True", "AmountOfKeys=3"});
    for (const int keysLeft : {2, 0}) {
        WaitForOffer();
        EXPECT_THAT(State().buttons, Not(Contains("Pause")));
        Play("press SaveMe\nwait 0.3");
        EXPECT_EQ(State().profile.keys, keysLeft);
        EXPECT_EQ(State().run.state, "running");
        EXPECT_THAT(State().buttons, Contains("Pause"));
    }
    WaitForOffer();
    // Cancel comes only 0.3 seconds after the offer opened and is not taken yet, so the popup is
    // still there 2.6 seconds later. It then runs out by itself.
    Play("press Cancel\nwait 2.6");
    EXPECT_EQ(State().popup, "SaveMePopup");
    EXPECT_THAT(State().texts, Contains("4"));
    Play("wait 0.6");
    EXPECT_EQ(State().screen, "GameoverUI");
    // The price is back at its start once the run is over.
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 1);
}

TEST_F(RunScreensPlayTest, AStrayTapLeavesAnOfferOpen) {
    StartRun({"IsSaveMePopupEnabled=True"});
    WaitForOffer();
    // The tap lands low on the screen after the offer has been up for a while, so it is the place
    // of the tap that is tested and not its time.
    Play("wait 1\ntap 0.5 0.9\nwait 0.4");
    EXPECT_EQ(State().popup, "SaveMePopup");
    EXPECT_EQ(State().run.state, "dead");
}

TEST_F(RunScreensPlayTest, AnOfferIsDeclinedByItsCancelButtonOrByTheBackKey) {
    // Cancel is pressed after a second's wait, while the back key works straight away.
    for (const char* decline : {"wait 1\npress Cancel", "back"}) {
        StartRun({"IsSaveMePopupEnabled=True"});
        WaitForOffer();
        Play(std::string(decline) + "\nwait 0.4");
        EXPECT_EQ(State().screen, "GameoverUI") << decline;
        Quit();
    }
}

TEST_F(RunScreensPlayTest, MissingKeysCanBeBoughtAndAFailedPurchaseEndsTheRun) {
    options.launch.sandbox = true;
    for (const bool isPaid : {false, true}) {
        StartRun({"IsSaveMePopupEnabled=True", "AmountOfKeys=0"});
        WaitForOffer();
        Play("press SaveMe\nwait 4\npress Buy\nwait 1");
        Play(isPaid ? "press Pay" : "press Fail");
        // Both outcomes leave the "dead" state, one by a revive and the other by the end of the
        // run, so this wait serves both.
        ASSERT_TRUE(session().WaitUntil([this] { return State().run.state != "dead"; }, 3));
        EXPECT_EQ(State().run.state, isPaid ? "running" : "menu");
        // Read after the revive has taken its own price from the keys just bought.
        EXPECT_EQ(State().profile.keys, isPaid ? 24 : 0);
        Quit();
    }
}

TEST_F(RunScreensPlayTest, ADuelRunStartsAtTheFirstPriceToo) {
    Play("until FrontUI 20");
    // Raises the price before the run, so the check shows that StartNewRun sets it back and not
    // that it was never changed.
    SaveMeManager::IncrementNumberOfUsedKeys();
    Game::Instance().StartNewRun(true);
    EXPECT_EQ(SaveMeManager::GetNumberOfKeysToSaveMe(), 1);
}

TEST_F(RunScreensPlayTest, APauseInMidJumpChangesNothing) {
    StartRun();
    // The pause falls a tenth of a second into the jump, so there is a height and a speed to lose.
    Play("wait 2.6\nswipe up\nwait 0.1\npress Pause\nwait 0.1");
    const playtest::State::Run paused = State().run;
    const Character& runner = *Game::Instance().character;
    const float rise = runner.verticalSpeed;
    ASSERT_GT(paused.y, 5);
    EXPECT_NEAR(runner.sameLaneTimeStamp, engine::Time::Now(), 0.05) << "the lane's seconds have been reported";

    // The back key is pressed soon after the return to the game and must not end the pause.
    Play("background\nwait 30\nforeground\nwait 0.5\nback");
    EXPECT_EQ(State().screen, "PauseUI");
    // The swipe is made during the countdown. The lane checked at the end shows that it was
    // dropped and not kept for later.
    Play("wait 0.7\npress Resume\nswipe left\nwait 0.3");
    EXPECT_THAT(State().texts, Contains("3"));
    ASSERT_TRUE(session().WaitUntil([] { return !Game::Instance().isPaused(); }, 1.5));
    // Compared exactly, without a tolerance, because the wait ends as soon as the pause does and
    // nothing may have moved until then.
    EXPECT_EQ(State().run.y, paused.y);
    EXPECT_EQ(State().run.z, paused.z);
    EXPECT_EQ(State().run.score, paused.score);
    EXPECT_EQ(runner.verticalSpeed, rise);

    Play("wait 0.3");
    EXPECT_GT(State().run.z, paused.z);
    EXPECT_EQ(State().run.lane, paused.lane);
}

TEST_F(RunScreensPlayTest, TheCountdownShowsThreeTwoOneAndResumesAsItPassesZero) {
    StartRun();
    Play("wait 2.5\npress Pause\nwait 0.7\npress Resume");
    const auto digit = UIScreenController::Instance()
                           .GetScreenFromCache("IngameUI")
                           ->object()
                           .Find("Countdown/Digit")
                           ->GetComponent<engine::Label>();
    std::vector<std::string> shown;
    float largest = 0;
    const double start = engine::Time::RealNow();
    ASSERT_TRUE(session().WaitUntil(
        [&] {
            // Checked first, so that nothing is recorded once the countdown is over. After that, a
            // digit is added only when it differs from the last one, which turns many frames into
            // three entries.
            if (!Game::Instance().isPaused()) return true;
            if (shown.empty() || shown.back() != digit->text()) shown.push_back(digit->text());
            largest = std::max(largest, digit->object().localScale().x);
            return false;
        },
        3));
    EXPECT_THAT(shown, ::testing::ElementsAre("3", "2", "1"));
    // Three digits at 1.75 a second take about 1.71 seconds. The tolerance leaves room for one
    // frame at 30 a second.
    EXPECT_NEAR(engine::Time::RealNow() - start, 3 / 1.75, 0.05);
    EXPECT_FALSE(digit->enabled());
    // The scale is read again after the countdown, when the digit is back at its resting size.
    EXPECT_GT(largest, digit->object().localScale().x * 1.4f) << "each digit comes in large";
}

TEST_F(RunScreensPlayTest, TheBoostsAreOfferedForAWhileAndTheMultiplierCountsUp) {
    StartRun({"scorebooster=2", "headstart2000=1"});
    Play("wait 2\nautoplay 0.7\npress ScoreBooster\nautoplay 0.6");
    // The multiplier is still on its way up here. It reads x3 first and x6 only after the longer
    // autoplay below.
    EXPECT_THAT(State().texts, Contains("x3"));
    EXPECT_THAT(State().buttons, Not(Contains("ScoreBooster")));
    EXPECT_EQ(PlayerInfo::Instance().GetUpgradeAmount(PowerupType::scorebooster), 1);

    // Six seconds of pause must not use up the time for which the head start is offered. The wait
    // of 1.8 seconds lets the countdown finish first.
    Play("press Pause\nwait 6\npress Resume\nwait 1.8");
    EXPECT_THAT(State().buttons, Contains("Headstart"));
    Play("autoplay 4");
    EXPECT_THAT(State().texts, Contains("x6"));
    EXPECT_THAT(State().buttons, Not(Contains("Headstart")));
}

TEST_F(RunScreensPlayTest, TheMultiplierGetsItsColourBackAfterThePlusMultiplier) {
    StartRun();
    Play("wait 2.5");
    const auto label = engine::Scene::Find<MultiplierLabel>();
    Game::Instance().modifiers.Add(PlusMultiplier::Instance());
    Play("autoplay 1");
    // The colour has to have changed first, or finding the original one at the end would prove
    // nothing.
    ASSERT_NE(label->color(), MultiplierLabel::MULTIPLIER_LABEL_ORIGINAL_COLOR);

    // Ends the effect at once instead of waiting for its time to run out.
    PlusMultiplier::Instance().Powerup->timeLeft = 0;
    Play("autoplay 0.5");
    EXPECT_THAT(State().texts, Contains("x1"));
    EXPECT_EQ(label->color(), MultiplierLabel::MULTIPLIER_LABEL_ORIGINAL_COLOR);
}

}  // namespace
}  // namespace dashmere
