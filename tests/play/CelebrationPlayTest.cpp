/*
 * Plays the reward celebration in a running game and checks what it pays, what stays pending and
 * what the screen shows. Celebrate adds rewards once the front screen is up and queues the popup;
 * scripts given to Play then tap, wait or close, and the checks read State, PlayerInfo and
 * RewardManager. Timing matters throughout, because the same tap opens a box, hurries its opening
 * or dismisses the prize, depending on when it lands.
 */
#include "engine/audio/AudioSource.h"
#include "engine/base/text/TextFormat.h"
#include "engine/device/Screen.h"
#include "engine/device/storage/FileSystem.h"
#include "engine/input/InputQueue.h"
#include "engine/scene/Scene.h"
#include "profile/PlayerInfo.h"
#include "runui/rewards/MysteryBox.h"
#include "runui/rewards/RewardManager.h"
#include "support/app/PlayTest.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {
namespace {

using ::testing::Contains;
using ::testing::IsSupersetOf;
using Origin = CelebrationRewardOrigin;
using Type = CelebrationRewardType;

class CelebrationPlayTest : public PlayTest {
protected:
    // The options are read when the first Play starts the game, so they belong here or at the top
    // of a test.
    CelebrationPlayTest() {
        options.framesPerSecond = 20;
        options.profile = {"TutorialCompleted=True"};
    }

    static PlayerInfo& player() { return PlayerInfo::Instance(); }

    static CelebrationReward CoinBox(int coins) {
        return {.origin = Origin::MysteryBox, .rewardType = Type::coins, .amount = coins};
    }

    // Shows what is pending, with these rewards added.
    void Celebrate(const std::vector<CelebrationReward>& rewards = {}) {
        // The wait comes first because a test may call this on a game that has not started yet.
        // Called without rewards, it shows again what the profile still holds.
        Play("until FrontUI 20");
        for (const CelebrationReward& reward : rewards) RewardManager::AddRewardToUnlock(reward);
        UIScreenController::Instance().QueueMysteryBox();
        Play("wait 0.1");
    }

    // ASSERT_TRUE returns from this helper alone. After a timeout the calling test runs on, with
    // the failure already recorded.
    void WaitForText(const std::string& text) {
        ASSERT_TRUE(session().WaitUntil([&] { return std::ranges::count(State().texts, text) > 0; }, 10)) << text;
    }

    // The prompt has to be up before the tap, since an earlier tap would hurry the opening instead
    // of dismissing the prize.
    void Continue() {
        WaitForText("Tap to continue");
        Play("tap 0.5 0.5\nwait 0.5");
    }
};

TEST_F(CelebrationPlayTest, ABoxPaysOnceWhereverItsOpeningIsCutShort) {
    Celebrate({CoinBox(700), CoinBox(50)});
    // A copy, so it still holds both boxes after the pending list has shrunk and the game has
    // restarted.
    const auto earned = player().pendingRewards();

    // Unopened, as the lid lifts, with the prize out, and twice in the count-up, which pays one box each time.
    struct Cut {
        const char* script;
        int coins;
        std::ptrdiff_t boxesLeft;
    };
    // The cuts build on one another in a single profile. The first three pay nothing and leave
    // both boxes for the next start; the fourth pays 700 and leaves the second box; the fifth
    // opens that one, and 700 + 50 makes 750.
    for (const Cut& cut : {Cut{"", 0, 2}, Cut{"tap 0.5 0.5\nwait 0.1", 0, 2}, Cut{"tap 0.5 0.5\nwait 2.2", 0, 2},
                           Cut{"tap 0.5 0.5\nwait 3.2", 700, 1}, Cut{"tap 0.5 0.5\nwait 7", 750, 0}}) {
        Play(std::string(cut.script) + "\nbackground\nkill");
        // The next Play starts a new session, so the checks below see what was kept across the
        // kill.
        Quit();
        Play("until FrontUI 20");
        EXPECT_EQ(player().amountOfCoins(), cut.coins) << cut.script;
        // Boxes are paid from the front, so what remains is the tail of the list: one box left
        // means just the 50 coins, and none left gives an empty range.
        EXPECT_EQ(player().pendingRewards(), std::vector(earned.end() - cut.boxesLeft, earned.end())) << cut.script;
        if (cut.boxesLeft > 0) Celebrate();
    }
}

TEST_F(CelebrationPlayTest, PayingOneBoxLeavesTheNextAndATapHurriesItsOpening) {
    Celebrate({CoinBox(700), CoinBox(50)});
    // The second tap lands 0.6 seconds into the opening, before the prize can be dismissed, and
    // speeds time up fourfold.
    Play("tap 0.5 0.5\nwait 0.6\ntap 0.5 0.5");
    EXPECT_EQ(State().timeScale, 4);
    Play("wait 2");
    EXPECT_THAT(State().texts, IsSupersetOf({"700 coins", "Tap to continue"}));
    EXPECT_EQ(State().timeScale, 1);
    // The count is down to one while the first prize is still on show, so a box leaves the list
    // before its prompt is tapped.
    EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 1);

    Continue();
    // The second box waits for a tap of its own before it opens.
    Play("tap 0.5 0.5");
    Continue();
    EXPECT_EQ(State().popup, "");
    EXPECT_EQ(player().amountOfCoins(), 750);
}

// Asked for again while it waits behind another popup, the celebration comes forward, and leaves no copy behind.
TEST_F(CelebrationPlayTest, AWaitingCelebrationComesForwardOnce) {
    Play("until FrontUI 20");
    UIScreenController& screens = UIScreenController::Instance();
    RewardManager::AddRewardToUnlock(CoinBox(50));
    screens.QueuePopup("SettingsPopup");
    // The celebration is queued behind the settings, and the next line asks for it a second time.
    screens.QueuePopup(UIScreens::MYSTERYBOX_POPUP);
    screens.QueueMysteryBox();
    Play("wait 0.5");
    ASSERT_EQ(State().popup, UIScreens::MYSTERYBOX_POPUP);

    Play("tap 0.5 0.5");
    Continue();
    EXPECT_EQ(State().popup, "SettingsPopup");
    // A second copy of the celebration would come up here, once the settings are closed.
    Play("back\nwait 0.5");
    EXPECT_EQ(State().popup, "");
    EXPECT_EQ(player().amountOfCoins(), 50);
}

TEST_F(CelebrationPlayTest, ATapDuringAJackpotsCountUpFinishesIt) {
    // The first set's first mission is to collect 500 coins.
    Celebrate({CoinBox(900'000), CoinBox(50)});
    Play("tap 0.5 0.5");
    WaitForText("MEGA JACKPOT!");
    WaitForText("Tap to continue");
    // The coins have been counted up on screen, but the mission hears of them when the prompt is
    // tapped.
    EXPECT_EQ(player().GetCurrentMissionProgress(0), 0);
    Continue();
    EXPECT_THAT(State().texts, Contains("900000"));
    // Progress stops at the mission's goal of 500 although 900,000 coins were paid.
    EXPECT_EQ(player().GetCurrentMissionProgress(0), 500);
    // One more coin shows that the counter follows the profile again and is not stuck on the
    // figure of the count-up.
    player().AddCoins(1);
    EXPECT_THAT(State().texts, Contains("900001"));
}

TEST_F(CelebrationPlayTest, TheLastTokenIsFollowedByItsRunner) {
    constexpr auto RUNNER = Characters::CharacterType::runner01;
    const int price = Characters::characterData.at(RUNNER).Price;
    // The amount equals the full price, so this one reward completes the runner. Nothing has to be
    // tapped open, as it comes from a challenge and not from a box.
    Celebrate({{.origin = Origin::WeeklyChallengeNormal,
                .rewardType = Type::token,
                .amount = price,
                .characterType = RUNNER}});
    Continue();
    // The popup is still up after the first prompt, now for the runner, which is why a second
    // Continue follows.
    EXPECT_EQ(State().popup, "CelebrationPopup");
    EXPECT_EQ(player().GetCollectedTokens(RUNNER), price);
    Continue();
    EXPECT_EQ(State().popup, "");
    EXPECT_EQ(RewardManager::rewardsToUnlockCount(), 0);
}

TEST_F(CelebrationPlayTest, ThePrizeListCoversTheBoxUntilItIsClosed) {
    Celebrate({CoinBox(700)});
    for (const char* close : {"press Close", "back"}) {
        Play("wait 0.4\npress Prizes\nwait 0.3");
        EXPECT_THAT(State().texts, Contains("100,000 coins"));
        EXPECT_THAT(State().buttons, ::testing::Not(Contains("Open")));
        // The first step closes the list by button or by back. The extra back then has to leave
        // the unopened box where it is.
        Play(std::string(close) + "\nwait 0.1\nback");
        EXPECT_THAT(State().texts, Contains("Tap to open"));
        EXPECT_THAT(State().buttons, Contains("Open"));
    }
}

TEST_F(CelebrationPlayTest, AnOpenPrizeListTakesUpTheJackpotEventAsItStarts) {
    // The clock starts six seconds short of midnight and the event begins the next day, so the
    // wait of 8 at the end is sure to cross its start.
    options.clock = "2014-03-15T23:59:54";
    options.localServer = true;
    options.onlineSettingsFile = options.launch.dataFolder + "/settings.txt";
    engine::DiskFileSystem().Write(
        options.onlineSettingsFile,
        "[event_start] {today+1 unix}\n[event_end] {today+2 unix}\n[event_type] BiggerJackpot\n");
    Celebrate({{.origin = Origin::SuperMysteryBox, .rewardType = Type::keys, .amount = 3}});
    Play("wait 0.4\npress SuperPrizes\nwait 0.3");
    const std::string jackpot = "300,000 coins";
    // The amount is read from the game and grouped in thousands, to match the way the list writes
    // it.
    const std::string mega =
        engine::FormatText("{0:#,###0} coins", MysteryBox::GetMegaJackpotAmount(MysteryBox::Type::Super));
    EXPECT_THAT(State().texts, Contains(jackpot));
    EXPECT_THAT(State().texts, ::testing::Not(Contains(mega)));

    // The list is not reopened, so the new jackpot has to appear in the one already on screen.
    Play("wait 8");
    EXPECT_THAT(State().texts, IsSupersetOf({jackpot, mega}));
}

TEST_F(CelebrationPlayTest, AHeldBoxWindsUpAndLettingGoWindsDown) {
    Celebrate({CoinBox(700)});
    Play("wait 0.4");
    const auto loop = engine::Scene::FindObject("Turntable")->GetComponent<engine::AudioSource>();
    const engine::Vec2 centre = engine::Screen::Size() / 2.0f;

    // The finger goes straight into the input queue so that it stays down across the wait.
    engine::InputQueue::Instance().FingerDown(0, centre);
    Play("wait 1");
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_GT(loop->volume, 0.5f);
    engine::InputQueue::Instance().FingerUp(0, centre);
    // The sound is still playing 0.1 seconds after the release and silent by 0.7, so it fades out
    // and is not cut off.
    Play("wait 0.1");
    EXPECT_TRUE(loop->isPlaying());
    Play("wait 0.6");
    EXPECT_FALSE(loop->isPlaying());
}

}  // namespace
}  // namespace dashmere
