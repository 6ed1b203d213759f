/*
 * Plays missions the way the game does: a test picks a set, reports what the player did through
 * MissionProgress or drives MissionsManager directly, and reads the outcome back as slots, banners
 * and player data. Sets count from 0; the first 29 are the storyline and the 44 after them repeat
 * for ever, hence the many numbers written as 29 plus something. The manager is a singleton whose
 * progress lives in the player's profile, so it is Save and Restart that show what lasts.
 */
#include "missions/MissionPorts.h"
#include "missions/sets/MissionsManager.h"
#include "profile/ports/MissionProgress.h"
#include "profile/ports/Rewards.h"
#include "support/common/RecordedAnalytics.h"
#include "support/profile/ProfileTest.h"

namespace dashmere {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using Target = MissionTarget;

struct CountedBoxes final : Rewards {
    void AddRewardToUnlock(CelebrationRewardOrigin origin) override {
        // The comparison adds 1 for a super mystery box and 0 for a reward of another origin.
        count += origin == CelebrationRewardOrigin::SuperMysteryBox;
    }

    int count = 0;
};

class MissionsTest : public ProfileTest {
protected:
    MissionsTest() { ProvideMissionPorts(); }

    static MissionsManager& missions() { return MissionsManager::Instance(); }

    // Old listeners are cleared first, so a test that begins several sets still gets each banner
    // once. Banners gathered earlier stay in the list.
    void BeginSet(int missionSet) {
        missions().SetCurrentMissionSet(missionSet);
        missions().onMissionComplete.Clear();
        missions().onMissionComplete.Add([this](const std::string& text) { banners.push_back(text); });
    }

    static void Report(Target target, int amount) { MissionProgress::Instance().PlayerDidThis(target, amount); }
    static MissionInfo Slot(int slot) { return missions().GetMissionInfo(slot); }

    // Achievements are read through the same call as missions: their slots follow directly after
    // those of the set, in the order of the achievements' array.
    static int AchievementProgress(MissionType type) {
        return Slot(MissionsManager::MISSIONS_IN_SET + Achievements::Instance().getAchievementIndexInArray(type))
            .progress;
    }

    // The goals are written straight into the player's data, past the manager, which moves on to
    // the next set only with the Complete call at the end.
    static void FinishSet() {
        for (int slot = 0; slot < MissionsManager::MISSIONS_IN_SET; ++slot) {
            player().SetCurrentMissionProgress(slot, Slot(slot).mission.goal);
        }
        missions().Complete(0, 1, false);
    }

    std::vector<std::string> banners;
};

TEST_F(MissionsTest, EveryMissionHasTextsThatTakeItsNumbers) {
    ASSERT_EQ(MissionsManager::missionSetCount(), 73);
    EXPECT_EQ(MissionsData::missionTemplates.size(), engine::ValuesOf<MissionType>().size());
    for (int missionSet = 0; missionSet < MissionsManager::missionSetCount(); ++missionSet) {
        BeginSet(missionSet);
        for (int slot = 0; slot < MissionsManager::MISSIONS_IN_SET; ++slot) {
            const MissionInfo info = Slot(slot);
            for (const std::string& text : {info.Description(), info.ShortDescription()}) {
                // A brace left in the text means that a placeholder was not filled.
                EXPECT_THAT(text, Not(HasSubstr("{")));
                // A goal above 1 must appear with its thousands separated, so 2000 is looked for
                // as 2,000. For a goal of 1 the text need not name the number; the space only
                // shows that there is a text of several words.
                EXPECT_THAT(
                    text, HasSubstr(info.mission.goal > 1 ? engine::FormatText("{0:#,###0}", info.mission.goal) : " "));
            }
        }
    }
}

TEST_F(MissionsTest, DaysInARowStartAgainAfterAMissedDayThoughNoScreenWasOpened) {
    BeginSet(34);
    ASSERT_EQ(Slot(2).mission.type, MissionType::DailyQuestInRow);
    // Day 3 is left out, so day 4 counts as the first again. Each daily word is a single letter,
    // which lets one pickup finish it.
    const std::tuple<int, char, int> days[] = {{1, 'A', 1}, {2, 'B', 2}, {4, 'C', 1}};
    for (const auto& [day, word, progress] : days) {
        clock().SetUtcNow(engine::DateTime(2025, 5, day));
        player().InitDailyWord(std::string(1, word), 60);
        player().PickedupLetter(word);
        EXPECT_EQ(Slot(2).progress, progress) << day;
    }
}

TEST_F(MissionsTest, TotalsCarryAcrossRunsAndRestartsAndAreAnnouncedOnce) {
    Report(Target::EarnCoin, 300);
    player().Save();
    Restart();
    ProvideMissionPorts();
    BeginSet(0);

    // With the 300 from before the restart this makes 499, one short of the goal. The next coin
    // completes the mission, and the huge report after it must neither overflow the total, nor
    // lift it above 500, nor raise a second banner.
    Report(Target::EarnCoin, 199);
    EXPECT_FALSE(Slot(0).complete);
    Report(Target::EarnCoin, 1);
    Report(Target::EarnCoin, std::numeric_limits<int>::max());
    EXPECT_THAT(banners, ElementsAre("Collect 500 coins"));
    EXPECT_EQ(Slot(0).progress, 500);
}

TEST_F(MissionsTest, SingleRunMissionsCountOnlyWithinOneRun) {
    BeginSet(1);
    // Coins reported before the run begins are not counted: the 199 that follow are all that
    // shows. Leaving the run then wipes an unfinished count, while a mission completed in a run
    // stays complete.
    Report(Target::EarnCoin, 500);
    missions().SetInRun(true);
    Report(Target::EarnCoin, 199);
    EXPECT_EQ(Slot(0).progress, 199);
    missions().SetInRun(false);
    EXPECT_EQ(Slot(0).progress, 0);

    missions().SetInRun(true);
    Report(Target::EarnCoin, 199);
    EXPECT_FALSE(Slot(0).complete);
    Report(Target::EarnCoin, 1);
    missions().SetInRun(false);
    EXPECT_TRUE(Slot(0).complete);
}

TEST_F(MissionsTest, ABrokenStreakLosesOnlyWhatIsUnfinished) {
    BeginSet(29 + 4);
    missions().SetInRun(true);
    Report(Target::EarnCoinWithoutTouchingGround, 60);
    // Only the change to 0 breaks the streak; the one to 29 leaves the 60 coins standing. Once 100
    // coins have completed the mission, even a 0 takes nothing away.
    missions().OnChangeIsCharacterOnGround(29);
    EXPECT_EQ(Slot(1).progress, 60);
    missions().OnChangeIsCharacterOnGround(0);
    EXPECT_EQ(Slot(1).progress, 0);

    Report(Target::EarnCoinWithoutTouchingGround, 100);
    missions().OnChangeIsCharacterOnGround(0);
    EXPECT_TRUE(Slot(1).complete);
}

TEST_F(MissionsTest, AnEarlyDeathCountsOnceAndALateOneNever) {
    BeginSet(7);
    // The late death comes first, so that the mission is still open when the early one is
    // reported. 12 seconds is too long and 7 is short enough, which makes one banner for the two
    // runs.
    for (const int seconds : {12, 7}) {
        missions().SetInRun(true);
        Report(Target::TimeDeath, seconds);
        missions().SetInRun(false);
        EXPECT_EQ(Slot(2).complete, seconds == 7);
    }
    EXPECT_EQ(banners.size(), 1u);
}

TEST_F(MissionsTest, AnExactAmountDoesNotAddUp) {
    BeginSet(29 + 6);
    // Added up, 299 and 1 would give the 300 that is wanted, and 301 alone would pass it. Each
    // report is judged by itself, and a miss leaves no progress behind.
    for (const int coins : {299, 1, 301}) Report(Target::GetExactlyAmountOfCoins, coins);
    EXPECT_EQ(Slot(0).progress, 0);
    Report(Target::GetExactlyAmountOfCoins, 300);
    EXPECT_TRUE(Slot(0).complete);
}

TEST_F(MissionsTest, TheStorylinePaysMultipliersAndTheRestPaysBoxesForEver) {
    const CountedBoxes& boxes = engine::ProvideNew<Rewards, CountedBoxes>();
    const RecordedAnalytics& analytics = RecordedAnalytics::Provide();
    // The multiplier starts at 1 and gains one with each storyline set, so it stands at 30 after
    // the 29th. The popup must hold back until that last set is finished, which is why it is
    // checked before each one.
    for (int finished = 1; finished <= 29; ++finished) {
        EXPECT_FALSE(player().shouldShowMission2Popup());
        FinishSet();
        EXPECT_EQ(player().rawMultiplier(), finished + 1);
        EXPECT_EQ(AchievementProgress(MissionType::ReachMissionSet), finished);
    }
    EXPECT_EQ(analytics.events.front(), "Mission Set completed [Mission Set=2]");
    EXPECT_TRUE(player().shouldShowMission2Popup());
    EXPECT_EQ(boxes.count, 0);

    // 44 is the whole repeating part, 73 sets less the 29 of the storyline. Finishing it leads
    // back to set 29 rather than to 0, and each set pays a box in place of a multiplier.
    for (int finished = 0; finished < 44; ++finished) FinishSet();
    EXPECT_EQ(boxes.count, 44);
    EXPECT_EQ(missions().currentMissionSet(), 29);
    EXPECT_EQ(player().rawMultiplier(), 30);
    // 29 and 44 finished sets make 73; the sum also counts the set in play.
    EXPECT_EQ(player().missionCompletedSum(), 74);
}

TEST_F(MissionsTest, TheReportThatEndsASetSpillsIntoTheLaterSlotsOfTheNext) {
    BeginSet(29 + 24);
    missions().SkipMission(1);
    missions().SkipMission(2);
    // With slots 1 and 2 skipped, only slot 0 is open, and these 5 headstarts end the set. The
    // same 5 are then credited in full to slot 2 of the new set, although they were already used
    // once.
    Report(Target::Headstart, 5);
    EXPECT_EQ(missions().currentMissionSet(), 29 + 25);
    EXPECT_EQ(Slot(2).progress, 5);
}

TEST_F(MissionsTest, ASkipThatFinishesTheSetGivesNothingOfTheNextAway) {
    BeginSet(29 + 6);
    Report(Target::GetExactlyAmountOfCoins, 300);
    Report(Target::ScoreWithScorebooster, 2000000);
    // The two reports have finished the other slots, so this skip ends the set. Slot 1 then
    // belongs to the next set and must not be taken as skipped too. The skipped mission has a
    // banner like the others, which makes three.
    missions().SkipMission(1);
    EXPECT_EQ(missions().currentMissionSet(), 29 + 7);
    EXPECT_FALSE(Slot(1).complete);
    EXPECT_EQ(banners.size(), 3u);
}

TEST_F(MissionsTest, TheEndOfARunBringsMirroredAchievementsUpToDate) {
    BeginSet(9);
    // These changes go straight to the player, not through Report, so the achievements that mirror
    // them have to be brought level when the run ends.
    player().UnlockTrophy(Trophies::Trophy::goldSkull);
    player().IncreasePowerupTier(PowerupType::jetpack);
    player().CollectToken(Characters::CharacterType::runner04, 3);
    missions().SetInRun(true);
    Report(Target::HoverBoard, 2);
    missions().SetInRun(false);

    EXPECT_EQ(AchievementProgress(MissionType::ReachMissionSet), 9);
    EXPECT_EQ(AchievementProgress(MissionType::HaveTrophiesFirstAchievements), 1);
    EXPECT_EQ(AchievementProgress(MissionType::HaveUpgrades), 1);
    EXPECT_EQ(AchievementProgress(MissionType::HaveRunner04), 3);
    EXPECT_EQ(MissionProgress::Instance().GetNumberOfHoverboardsUsed(), 2);
}

TEST_F(MissionsTest, AnOlderProfileKeepsItsSetAndLosesOnlyReplacedMissions) {
    for (const auto& [version, places] : MissionsData::missionsInsertedForRepeatable) {
        // The search stops at the first place that is not larger than the one before, so the lists
        // must rise strictly, without duplicates.
        EXPECT_EQ(std::ranges::adjacent_find(places, std::greater_equal()), places.end()) << "version " << version;
    }

    // Old set 12 keeps its number but not its progress, as its missions were replaced. Among the
    // repeating sets new ones were inserted: old 30 moves up by one to 31, and old 52 by thirteen
    // to 65, both with their progress.
    const struct {
        int oldSet, newSet, progress;
    } cases[] = {{11, 11, 3}, {12, 12, 0}, {29, 29, 3}, {29 + 1, 29 + 2, 3}, {29 + 23, 29 + 36, 3}};
    for (const auto& [oldSet, newSet, progress] : cases) {
        SCOPED_TRACE(oldSet);
        player().InitCurrentMissionSet(oldSet, MissionsManager::MISSIONS_IN_SET, true);
        player().SetCurrentMissionProgress(0, 3);
        player().SetMissionsVersionLastUpdate(0);
        // The second launch starts from a profile that is already converted. Shifting it again
        // would move a set that went from 30 to 31 on once more.
        for (int launch = 0; launch < 2; ++launch) {
            player().Save();
            Restart();
            EXPECT_EQ(missions().currentMissionSet(), newSet);
            EXPECT_EQ(Slot(0).progress, progress);
        }
    }
}

}  // namespace

}  // namespace dashmere
