/*
 * Tests the rules by which a running game changes the profile: balances, scores, tokens, missions,
 * boosts, limited offers, the daily word and the popups that come up as runs are finished.
 * Surroundings plays the game behind five interfaces, and the fixture provides one instance of it
 * to all of them. A test sets its fields to steer the answers and reads heard for what the profile
 * told the game, in order.
 */
#include "profile/catalogues/StickerManagers.h"
#include "profile/catalogues/Upgrades.h"
#include "profile/ports/MissionProgress.h"
#include "profile/ports/Rewards.h"
#include "profile/ports/RunBoosts.h"
#include "profile/ports/SocialStatus.h"
#include "profile/ports/SpecialEvents.h"
#include "support/profile/ProfileTest.h"

namespace dashmere {
namespace {

using enum Characters::CharacterType;
using enum Hoverboards::BoardType;
using engine::DateTime;
using engine::TimeSpan;
using testing::ElementsAre;
using testing::SizeIs;

// The game around the profile.
struct Surroundings : MissionProgress, Rewards, RunBoosts, SocialStatus, SpecialEvents {
    void PlayerDidThis(MissionTarget target, int) override { heard.emplace_back(engine::NameOf(target)); }
    void RemoveProgressForThis(MissionTarget) override { heard.emplace_back("streak broken"); }
    int GetNumberOfBasicMission() const override { return 29; }
    int GetNumberOfHoverboardsUsed() const override { return boardsUsed; }
    void AddRewardToUnlock(CelebrationRewardOrigin origin) override {
        heard.emplace_back(engine::NameOf(origin));
        // Saves in the middle of a payout, so whatever must not happen twice has to be recorded
        // before the profile makes this call. The streak test relies on it.
        PlayerInfo::Instance().SaveIfDirty();
    }
    void AnnounceDailyWordCoins(int coins) override { heard.push_back(std::to_string(coins)); }
    bool scoreBoosterActivated() const override { return isBoosted; }
    bool plusMultiplierEnabled() const override { return isBoosted; }
    std::optional<float> MysteryHoverboardDuration() const override { return mysteryRide; }
    bool gamecenterIsLoggedIn() const override { return isLoggedIn; }
    DZEventType ActiveEventType() const override { return DZEventType::ExpiredLimitedCharacter; }
    std::string UnlockedElementNameForCurrentEvent() const override { return eventGuest; }

    std::vector<std::string> heard;
    int boardsUsed = 0;
    bool isBoosted = false;
    bool isLoggedIn = false;
    std::optional<float> mysteryRide;
    std::string eventGuest;
};

class ProfileRulesTest : public ProfileTest {
protected:
    ProfileRulesTest() {
        engine::Provide<MissionProgress>(around);
        engine::Provide<Rewards>(around);
        engine::Provide<RunBoosts>(around);
        engine::Provide<SocialStatus>(around);
        engine::Provide<SpecialEvents>(around);
    }

    // Returns the last thing that the game heard of it.
    std::string FinishWordOn(DateTime day) {
        clock().SetUtcNow(day);
        // Giving the same word again does not start it anew, so AB and BA alternate; picking up A
        // and then B completes either. What is heard last is the reward, as coins or as the name
        // of a box.
        player().InitDailyWord(player().dailyWord() == "AB" ? "BA" : "AB", 60);
        player().PickedupLetter('A');
        player().PickedupLetter('B');
        return around->heard.back();
    }

    static void FinishRuns(int count) {
        for (int run = 0; run < count; ++run) player().RunCompleted();
    }

    std::shared_ptr<Surroundings> around = std::make_shared<Surroundings>();
};

TEST_F(ProfileRulesTest, BalancesSaturateAndTellOnlyOfChanges) {
    int changes = 0;
    player().onCoinsChanged.Add([&] { ++changes; });
    player().onKeysChanged.Add([&] { ++changes; });
    player().SetAmountOfCoins(0);
    EXPECT_FALSE(player().dirty());

    player().AddSaveMeTokenToUnlock();
    EXPECT_TRUE(player().dirty());
    // Two times 2000000000 is more than an int holds, so the second call stops at 2147483647. The
    // third changes nothing, which leaves two notifications. The save-me token made the profile
    // dirty without sending one.
    for (int time = 0; time < 3; ++time) player().AddCoins(2'000'000'000);
    EXPECT_EQ(player().amountOfCoins(), std::numeric_limits<int>::max());
    EXPECT_EQ(changes, 2);
}

TEST_F(ProfileRulesTest, OnlyAResetLowersTheBestScore) {
    for (const int score : {200, 100, 300}) player().SetHighestScore(score);
    // 200 sets the best, 100 is ignored and 300 moves 200 into the old best. A reset brings both
    // down, or the old best would stay above the new one.
    EXPECT_EQ(std::pair(player().oldHighestScore(), player().highestScore()), std::pair(200, 300));
    player().ResetHighestScoreTo(50);
    EXPECT_EQ(std::pair(player().oldHighestScore(), player().highestScore()), std::pair(50, 50));
}

TEST_F(ProfileRulesTest, TokensUnlockACharacterAndSpendingThemIsSaved) {
    player().CollectToken(runner01, 2);
    EXPECT_FALSE(player().IsCollectionComplete(runner01));
    player().CollectToken(runner01, 1);
    EXPECT_TRUE(player().IsCollectionComplete(runner01));

    // Cleans the profile, so that dirty below can come only from the spending, which stops at 0
    // although 10 is more than the 3 held.
    player().Save();
    player().DecreaseToken(runner01, 10);
    EXPECT_EQ(player().GetCollectedTokens(runner01), 0);
    EXPECT_TRUE(player().dirty());
}

TEST_F(ProfileRulesTest, AnOutfitThatTheCharacterLacksReadsAsItsOwnLook) {
    for (const auto& [chosen, read] : {std::pair(2, 2), {3, 0}, {-1, 0}}) {
        player().SetLastSelectedTheme(runner01, chosen);
        EXPECT_EQ(player().GetIndexForLastSelectedTheme(runner01), read);
    }
}

TEST_F(ProfileRulesTest, TiersAndBundlesStopAtTheirLast) {
    for (int time = 0; time < 7; ++time) player().IncreasePowerupTier(PowerupType::coinmagnet);
    // The first update gives BundleTier1, so the fifth gives BundleTier5 and the sixth has nowhere
    // to go.
    for (int time = 0; time < 6; ++time) player().UpdateLastPurchasedBundle();
    EXPECT_EQ(player().GetPowerupDuration(PowerupType::coinmagnet), 30);
    EXPECT_EQ(player().lastPurchasedBundle(), BundleTier::BundleTier5);
    EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(ProfileRulesTest, OnlyConsumablesHaveAmounts) {
    player().IncreaseUpgradeAmount(PowerupType::jetpack, 1);
    player().UseUpgrade(PowerupType::jetpack);
    EXPECT_THAT(TakeErrors(), ElementsAre("Trying to increase upgrade amount for a non-consumable"));
    EXPECT_FALSE(player().dirty());

    player().IncreaseUpgradeAmount(PowerupType::headstart500, 4);
    player().IncreaseUpgradeAmount(PowerupType::headstart2000, 1);
    // Converts one for one: 4 and the 1 already there make 5.
    player().ConvertHeadstartsToMegaHeadstarts();
    EXPECT_EQ(player().GetUpgradeAmount(PowerupType::headstart500), 0);
    EXPECT_EQ(player().GetUpgradeAmount(PowerupType::headstart2000), 5);
}

TEST_F(ProfileRulesTest, MissionsAndBoostsMakeTheMultiplierDurationsAndPrices) {
    const Upgrade& skip = Upgrades::upgrades.at(PowerupType::skipmission1);
    EXPECT_EQ(skip.getPrice(0), 1500);
    player().InitCurrentMissionSet(4, 3, true);
    // Set 4 makes the multiplier 4 + 1 = 5; the boosts and the double score together then bring it
    // to 40.
    EXPECT_EQ(player().scoreMultiplier(), 5);
    around->isBoosted = true;
    player().SetDoubleScore(true);
    EXPECT_EQ(player().scoreMultiplier(), 40);

    player().InitCurrentMissionSet(40, 3, true);
    // Set 40 would give 41, but the raw multiplier stops at 30 and leaves out the boosts that are
    // still on. The price of skipping rises with the sets as well.
    EXPECT_EQ(player().rawMultiplier(), 30);
    EXPECT_EQ(skip.getPrice(0), 4400);

    EXPECT_EQ(player().GetPowerupDuration(PowerupType::hoverboard), 30);
    around->mysteryRide = 15;
    EXPECT_EQ(player().GetPowerupDuration(PowerupType::hoverboard), 15);
    EXPECT_EQ(player().GetPowerupDuration(PowerupType::pogostick), 0);
    EXPECT_EQ(player().GetPowerupDuration(PowerupType::scorebooster), 0);
}

TEST_F(ProfileRulesTest, AMissionReachesItsTargetOnceEvenWithoutAProgressList) {
    for (const int slot : {2, 43}) {
        // With a target of 2, the calls bring the progress to 1, to 2 and no further, and true
        // comes just from the one that arrives. No mission set was started, so neither slot has an
        // entry prepared for it.
        for (const bool reaches : {false, true, false})
            EXPECT_EQ(player().IncrementCurrentMissionProgress(slot, 2), reaches);
        EXPECT_EQ(player().GetCurrentMissionProgress(slot), 2);
    }
}

TEST_F(ProfileRulesTest, RewardsGoByUidAndBoxesAlsoByKind) {
    using enum CelebrationRewardOrigin;
    for (const auto& [origin, uid] : {std::pair(BoardUnlock, 1), {MysteryBox, 2}, {MysteryBox, 3}, {MysteryBox, 3}}) {
        player().AddPendingReward({.origin = origin, .Uid = uid});
    }
    // The second box with Uid 3 was not added, which leaves 1, 2 and 3. A board with Uid 9 matches
    // nothing and removes nothing; a box with Uid 9 takes the first box instead, the one with Uid
    // 2.
    player().RemovePendingReward({.origin = BoardUnlock, .Uid = 9});
    player().RemovePendingReward({.origin = MysteryBox, .Uid = 9});
    const auto uid = [](int value) { return testing::Field(&CelebrationReward::Uid, value); };
    EXPECT_THAT(player().pendingRewards(), ElementsAre(uid(1), uid(3)));
}

TEST_F(ProfileRulesTest, LimitedOffersFollowTheOnlineDatesInLocalTime) {
    clock().utcOffset = TimeSpan::FromHours(2);
    const std::string start = "character_starttime_runner15";
    const std::string expiry = "character_expiretime_runner15";
    // The clock stands at 12:00 UTC, thus 14:00 local. An offer is over at the very moment of its
    // expiry, so 14:00:00 is too late and 14:00:01 is not. A start that cannot be read is ignored,
    // an expiry that cannot be read means no offer, and "disabled" is a word of its own that
    // brings no warning.
    const std::tuple<Properties, bool, int> cases[] = {
        {{}, false, 0},
        {{{expiry, "15-06-2024 14:00:01"}}, true, 0},
        {{{expiry, "15-06-2024 14:00:00"}}, false, 0},
        {{{expiry, "01-01-2030"}, {start, "16-06-2024"}}, false, 0},
        {{{expiry, "01-01-2030"}, {start, "soon"}}, true, 2},
        {{{expiry, "never"}}, false, 2},
        {{{expiry, "disabled"}}, false, 0},
    };
    // Loads the player before the loop, so that the warning of a load that finds no file is not
    // counted with the first case.
    player();
    for (const auto& [settings, isOffered, warnings] : cases) {
        SCOPED_TRACE(StringUtility::FormatProperties(settings));
        SetOnlineSettings(settings);
        TakeWarnings();
        EXPECT_EQ(player().isCharacterActive(runner15), isOffered);
        EXPECT_THAT(TakeWarnings(), SizeIs(warnings));
    }
    EXPECT_EQ(player().CharacterExpirationTimespan(runner15), TimeSpan());
    EXPECT_FALSE(player().isBoardActive(board28));
}

TEST_F(ProfileRulesTest, AnEventBringsACharacterBackUnlessItIsDisabled) {
    around->eventGuest = "runner15";
    EXPECT_TRUE(player().isCharacterActive(runner15));
    EXPECT_FALSE(player().isCharacterActive(runner16));
    // "disabled" outranks the event, so the settings can still withdraw what an event would bring
    // back.
    SetOnlineSettings({{"character_expiretime_runner15", "disabled"}});
    EXPECT_FALSE(player().isCharacterActive(runner15));
}

TEST_F(ProfileRulesTest, BadgesCountWhatIsNewOnOfferAndUnseen) {
    player().SetHasShownHoverboardPopup(true);
    player().SetHasShownFacebookPopup(true);
    player().SetHasShownMission1Popup(true);
    EXPECT_EQ(CharacterStickerManager::getNumberOfNewCharactersOrThemes(), 1);
    EXPECT_EQ(HoverboardStickerManager::getNumberOfNewHoverboards(), 0);

    // More counts as new on this earlier day: characters and themes go from 1 to 3, and marking
    // one of each as seen takes two away.
    clock().SetUtcNow({2014, 3, 1});
    EXPECT_EQ(CharacterStickerManager::getNumberOfNewCharactersOrThemes(), 3);
    EXPECT_EQ(HoverboardStickerManager::getNumberOfNewHoverboards(), 1);
    player().MarkCharacterAsSeen(runner17);
    player().ThemeSeen(runner07, 2);
    EXPECT_EQ(CharacterStickerManager::getNumberOfNewCharactersOrThemes(), 1);

    EXPECT_TRUE(CharacterStickerManager::isAnyCharacterWithFreeTheme() && HoverboardStickerManager::IsAnyGiftBoard());
    player().UnlockTheme(runner00, 1);
    player().UnlockHoverboard(board06);
    EXPECT_FALSE(CharacterStickerManager::isAnyCharacterWithFreeTheme() || HoverboardStickerManager::IsAnyGiftBoard());
}

TEST_F(ProfileRulesTest, AWordWithRepeatedLettersFillsInOrderAndPaysOnce) {
    player().InitDailyWord("TATTY", 3600);
    for (const char letter : std::string("TTXA")) player().PickedupLetter(letter);
    // Bit 0 is the first letter. T, T and A fill places 0, 2 and 1, X has no place, and the next
    // open place is 3, again a T.
    EXPECT_EQ(player().dailyWordUnlockedMask(), 0b00111);
    EXPECT_EQ(player().GetNewDailyLetter(), 'T');

    for (const char letter : std::string("YTT")) player().PickedupLetter(letter);
    // The same word again keeps its progress and its payout, so the extra T earns nothing and
    // heard has each message once.
    player().InitDailyWord("TATTY", 3000);
    player().PickedupLetter('T');
    EXPECT_EQ(player().GetNewDailyLetter(), '\0');
    EXPECT_EQ(player().amountOfCoins(), 500);
    EXPECT_THAT(around->heard, ElementsAre("streak broken", "DailyQuests", "DailyQuestInRow", "500"));
}

TEST_F(ProfileRulesTest, AStreakCrossesTheNewYearAndBreaksOnAMissedDay) {
    const DateTime first(2024, 12, 29);
    // Day 2 is 31 December and day 3 is New Year's Day. Skipping day 1 puts day 2 back to 500;
    // from there the reward climbs to 1500 and then stays at the box.
    const std::pair<int, const char*> days[] = {
        {0, "500"}, {2, "500"}, {3, "750"}, {4, "1050"}, {5, "1500"}, {6, "SuperMysteryBox"}, {7, "SuperMysteryBox"}};
    for (const auto& [day, reward] : days) EXPECT_EQ(FinishWordOn(first.AddDays(day)), reward) << day;

    // The box saved the profile as it was queued, and that save must not let the word pay again.
    Relaunch();
    EXPECT_TRUE(player().dailyWordPayedOut());

    // Provided again after the relaunch, because the broken streak is told through this interface.
    engine::Provide<MissionProgress>(around);
    player().InitDailyWord("LATE", 2 * 24 * 3600);
    player().CheckIfWeShouldRemoveProgressForDailyQuestInRow();
    EXPECT_EQ(around->heard.back(), "streak broken");
}

TEST_F(ProfileRulesTest, GuidelinesTakeTurnsEveryFifthRun) {
    // The checks fall at 3, 4, 10, 15 and 20 finished runs. The hoverboard and Facebook popups are
    // marked as shown before the runs that bring the next one.
    FinishRuns(3);
    EXPECT_FALSE(player().isSaveMePopupEnabled());
    FinishRuns(1);
    EXPECT_TRUE(player().isSaveMePopupEnabled());
    EXPECT_FALSE(player().shouldShowHoverboardPopup());
    FinishRuns(6);
    EXPECT_TRUE(player().shouldShowHoverboardPopup());
    EXPECT_FALSE(player().shouldShowFacebookPopup());

    player().SetHasShownHoverboardPopup(true);
    FinishRuns(5);
    EXPECT_TRUE(player().shouldShowFacebookPopup());
    EXPECT_FALSE(player().shouldShowMission1Popup());

    player().SetHasShownFacebookPopup(true);
    FinishRuns(5);
    EXPECT_TRUE(player().shouldShowMission1Popup());
}

TEST_F(ProfileRulesTest, GuidelinesSkipWhatThePlayerHasFoundAlready) {
    around->boardsUsed = 1;
    around->isLoggedIn = true;
    player().SetHasPayedOutFacebook(true);
    player().InitCurrentMissionSet(4, 3, true);
    FinishRuns(5);
    // The test marked neither popup itself: the runs did, seeing a board used and a mission set
    // under way, and so the turn passes straight to the collect popup.
    EXPECT_TRUE(player().hasShownHoverboardPopup() && player().hasShownMission1Popup());
    EXPECT_TRUE(player().shouldShowCollectPopup());
}

}  // namespace
}  // namespace dashmere
