/*
 * Plays the mission sets, the daily word, the trophies and the weekly hunt through the running
 * game, and checks what reaches the screen and what is kept. A test writes its starting state into
 * options.profile, brings the game up, drives it with short scripts, and then reads State(),
 * player() or the scene itself. The profile and the clock belong to a start of the game, so a test
 * that changes either of them goes through Quit or Relaunch before it looks again. Steps that
 * would take minutes of real running are made by direct calls on the player or the missions
 * instead.
 */
#include "support/app/MissionsPlayTest.h"

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/device/storage/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "missions/sets/Achievements.h"
#include "missions/sets/MissionsManager.h"
#include "missions/trophies/Medals.h"

namespace dashmere {
namespace {

using engine::DateTime;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::Not;

// The set number counts from zero while the screen counts from one, so set 1 here is "Mission set
// 2" there. The raw multiplier is one above the set number: set 1 gives 2.
TEST_F(MissionsPlayTest, RealRunsFinishTheFirstSetAndRaiseTheMultiplier) {
    GoToFront();
    RunUntil([] { return player().currentMissionSet() == 1; });
    EXPECT_EQ(player().rawMultiplier(), 2);
    EXPECT_TRUE(Shows("Mission Set", 15));

    // The second start has only what was kept to go by, so the finished set must have been saved
    // and not just held in memory.
    Relaunch(DateTime::Now());
    Play("press Missions\nwait 0.5");
    EXPECT_THAT(State().texts, IsSupersetOf({"Mission set 2", "x3"}));
}

// The set is finished by the new best itself, as the game-over screen shows, which then finds the rewards pending too.
TEST_F(MissionsPlayTest, ASetFinishedAtGameOverIsCelebratedOnce) {
    // The entries are added to the end, so what the profile already holds stays in force. The
    // third mission's count starts at 0 and is left for the run to finish.
    options.profile.insert(options.profile.end(), {"CurrentMissionSet=61", "CurrentMissionSetProgress=6,12,0"});
    GoToFront();
    Play("press Start\nautoplay 8\nuntil CelebrationPopup 60");
    ASSERT_EQ(player().currentMissionSet(), 62);
    // Taps until no popup is left. The limit of 60 taps, about 18 seconds of waiting, turns a
    // popup that never closes into a failed check below instead of an endless loop.
    for (int tap = 0; tap < 60 && !State().popup.empty(); ++tap) Play("tap 0.5 0.5\nwait 0.3");
    EXPECT_EQ(State().popup, "");
    EXPECT_EQ(State().screen, "GameoverUI");
}

TEST_F(MissionsPlayTest, BannersThatWaitCountTheMultiplierUpToItsTop) {
    options.profile.emplace_back("CurrentMissionSet=27");
    GoToFront();
    const auto setsReached = [] {
        // GetMissionInfo numbers the missions of the current set first and the achievements after
        // them, so an achievement's own index has to be moved on by MISSIONS_IN_SET.
        const int slot = MissionsManager::MISSIONS_IN_SET +
                         Achievements::Instance().getAchievementIndexInArray(MissionType::ReachMissionSet);
        return MissionsManager::Instance().GetMissionInfo(slot).progress;
    };
    // Taken before any skip, since the later check is on the growth and not on the total.
    const int setsReachedBefore = setsReached();
    // The remainder gives slots 0, 1, 2 and again 0, 1, 2, which finishes two whole sets: 27
    // becomes 29, and the raw multiplier, one above the set, becomes 30.
    for (int mission = 0; mission < 6; ++mission) MissionsManager::Instance().SkipMission(mission % 3);
    ASSERT_EQ(player().rawMultiplier(), 30);
    // The set's banner does not count the set a second time.
    EXPECT_EQ(setsReached(), setsReachedBefore + 2);
    // The multiplier is already 30 at this point, yet x29 has to be seen first. The banners show
    // the value that belongs to their own set, not the latest one, and the order of these two
    // lines checks that.
    EXPECT_TRUE(Shows("x29", 20));
    EXPECT_TRUE(Shows("x30", 20));
}

TEST_F(MissionsPlayTest, TheDailyWordPaysMoreEachDayUntilADayIsMissed) {
    options.localServer = true;
    // The second time is only nine hours and ten minutes after the first but falls on the next
    // calendar day, across the end of the year, so the reward grows from 500 to 750. The third
    // leaves out the 1st of January, and the reward falls back to 500.
    const std::pair<DateTime, int> days[] = {
        {DateTime(2025, 12, 30, 23, 50), 500}, {DateTime(2025, 12, 31, 9), 750}, {DateTime(2026, 1, 2, 9), 500}};
    for (const auto& [time, reward] : days) {
        SCOPED_TRACE(time.ToString());
        Relaunch(time);
        ASSERT_FALSE(player().isDailyWordComplete());

        // Finding every letter on the track would take minutes.
        while (player().dailyWordUnlockedMask() < (1 << (player().dailyWord().size() - 1)) - 1) {
            // Each letter found sets a bit of the mask. For a word of five letters the bound is (1
            // << 4) - 1 = 15, so the loop ends at 15, the value of the four lowest bits, and the
            // last letter is left for the real run below.
            player().PickedupLetter(player().GetNewDailyLetter());
        }
        // Starts again at the same time, so the day and its word stay the same. The balance is
        // read after this start, which leaves just the payout in the difference.
        Relaunch(time);
        const int coins = player().amountOfCoins();
        RunUntil([] { return player().dailyWordPayedOut(); }, "Letter");
        EXPECT_EQ(player().amountOfCoins() - coins, reward);
        EXPECT_TRUE(Shows(std::to_string(reward)));
    }
}

// The strip of days: which cell is today, which carry a check, and what the next word pays.
TEST_F(MissionsPlayTest, TheStripOfDaysFollowsTheStreak) {
    struct Case {
        int days;
        bool isTodayDone;
        const char* today;
        std::vector<bool> checks;
        // Null means that no amount may be shown at all, which is checked apart from the text.
        const char* nextCoins;
    };
    // The cell for today is the streak itself if today is done, and otherwise one more, but never
    // past the fifth. So 2 and done gives Day2, 0 and not done gives Day1, while 5 and not done
    // would be the sixth day and stays at Day5.
    const Case cases[] = {
        {0, false, "Day1", {false, false, false, false, false}, "500"},
        {2, true, "Day2", {true, true, false, false, false}, "1050"},
        {5, false, "Day5", {true, true, true, true, false}, nullptr},
        {7, true, "Day5", {true, true, true, true, true}, nullptr},
    };
    // The word runs out on the 75th day of the year.
    for (const Case& streak : cases) {
        SCOPED_TRACE(streak.days);
        // The whole profile is replaced, so no case inherits from the one before. A finished word
        // has all five letters of CRANE, which is the mask 31, and was paid on day 75. An
        // unfinished one was last paid on day 74, the day before, which keeps the streak alive.
        options.profile = {"TutorialCompleted=True",
                           "DailyWord=CRANE",
                           "DailyWordExpireTime=2014-03-16 04:00:00",
                           fmt::format("DailyWordInRow={}", streak.days),
                           fmt::format("DailyWordPayedOut={}", streak.isTodayDone ? "True" : "False"),
                           fmt::format("DailyWordUnlockMask={}", streak.isTodayDone ? 31 : 0),
                           fmt::format("DailyWordLastPayoutDayOfYear={}", streak.isTodayDone ? 75 : 74)};
        // Ends the previous case's game, so that the next start takes up the new profile.
        Quit();
        GoToFront();
        Play("press Daily Word\nuntil DailyChallengePopup 2");

        const auto popup = engine::Scene::FindObject("DailyChallengePopup");
        std::vector<bool> checks;
        for (const char* day : {"Day1", "Day2", "Day3", "Day4", "Day5"}) {
            const std::string cell = std::string("Window/") + day;
            checks.push_back(popup->Find(cell + "/Check")->activeInHierarchy());
            const bool isToday = popup->Find(cell + "/Day")->GetComponent<engine::Label>()->text() == "Today";
            // Compares both ways: the expected cell must say "Today", and the other four must not.
            EXPECT_EQ(isToday, std::string_view(day) == streak.today) << day;
        }
        EXPECT_EQ(checks, streak.checks);

        const auto coins = popup->Find("Window/Reward/Coins");
        EXPECT_EQ(coins->activeInHierarchy(), streak.nextCoins != nullptr);
        if (streak.nextCoins) {
            EXPECT_EQ(coins->GetComponent<engine::Label>()->text(), streak.nextCoins);
        }
        EXPECT_EQ(popup->Find("Window/ComeBack")->activeInHierarchy(), streak.isTodayDone);
        // The fifth day's reward is hidden only once it has been earned, which among these cases
        // is the streak of seven.
        EXPECT_EQ(popup->Find("Window/Day5/Reward")->activeInHierarchy(), !(streak.days >= 5 && streak.isTodayDone));
    }
}

// The list knows where it was opened from, and closes to it without a word in the log.
TEST_F(MissionsPlayTest, TheDaysSuperBoxShowsWhatItMayHoldAndThenTheDaysAgain) {
    GoToFront();
    std::vector<std::string> warnings;
    // The callback writes to warnings by reference, so warnings is declared first and outlives the
    // listener.
    const engine::Tracked listener;
    engine::Log::OnMessage().Add(&listener, [&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    Play("press Daily Word\nuntil DailyChallengePopup 2\nwait 0.6\npress Box\nuntil PrizeSMBPopup_Keys 1\nwait 0.6");
    EXPECT_THAT(State().texts, Contains("What could be inside?"));
    Play("press Close\nuntil DailyChallengePopup 1");
    EXPECT_THAT(State().texts, Not(Contains("What could be inside?")));
    EXPECT_THAT(warnings, IsEmpty());
}

// A trophy that has not been found keeps its picture to itself, and shows it the moment it is found.
TEST_F(MissionsPlayTest, TheTrophiesScreenListsEveryTrophyAndShowsOneAsSoonAsItIsFound) {
    GoToFront();
    Play("press Me\nwait 1\npress TrophiesScreen\nwait 0.5");
    // Joins each row's name and its picture in the order of the list, so one comparison covers the
    // order, the names and the pictures. The rows are looked up anew at each call.
    const auto pictures = [] {
        std::vector<std::string> shown;
        for (const auto& entry : engine::Scene::FindObject("TrophiesScreen")->Find("List/View/Rows")->children()) {
            shown.push_back(entry->name() + " " + entry->Find("Image")->GetComponent<engine::Sprite>()->spriteName());
        }
        return shown;
    };
    const std::vector<std::string> hidden = {
        "000trophy icon_question", "001trophy icon_question", "002trophy icon_question", "003trophy icon_question",
        "004trophy icon_question", "005trophy icon_question", "006trophy icon_question", "007trophy icon_question"};
    EXPECT_EQ(pictures(), hidden);

    // The screen stays open and nothing is pressed, so the row has to change by itself within the
    // short wait.
    player().UnlockTrophy(Trophies::Trophy::goldSkull);
    Play("wait 0.1");
    std::vector<std::string> found = hidden;
    // Only this row may differ. The other seven are still compared with their hidden pictures.
    found[4] = "004trophy trophy_goldSkull";
    EXPECT_EQ(pictures(), found);
}

// The medal is reached through the runners, whose screen clears their models as it leaves.
TEST_F(MissionsPlayTest, ThePlayersMedalStandsOnTheTrophiesScreenOnceEarned) {
    // The earned medal comes first, so one left behind by the first game would be counted in the
    // second, where none is expected.
    for (const auto& [setsDone, hasMedal] : {std::pair{30, true}, {1, false}}) {
        options.profile = {"TutorialCompleted=True", fmt::format("MissionCompletedSum={}", setsDone)};
        Quit();
        GoToFront();
        Play("press Me\nwait 1\npress TrophiesScreen\nwait 0.5");
        ASSERT_EQ(State().screen, "TrophiesScreen");
        const auto medals = engine::Scene::FindAll<TrophyMedalSmart>();
        ASSERT_EQ(medals.size(), hasMedal ? 1 : 0) << setsDone;
        if (hasMedal) {
            EXPECT_TRUE(medals.front()->object().activeInHierarchy());
        }
    }
}

TEST_F(MissionsPlayTest, AHuntPeriodIsWonAcrossARestartAndPaidAtTheFront) {
    options.profile.emplace_back("SpecialChallengeData=2014-02-01 00:00:00,0,8,0,0");
    GoToFront();
    // The comma in front matters: without it a count such as 19 would match as well.
    RunUntil([] { return player().weeklyChallangeData().ends_with(",9,0,0"); }, "HuntToken");
    Relaunch(DateTime::Now());
    EXPECT_THAT(State().texts, Contains("9/10"));

    RunUntil([] { return player().weeklyChallangeData().ends_with(",10,0,0"); }, "HuntToken");
    // Read after the tenth token but before the restart, so the four keys must be paid at the
    // front and not during the run.
    const int keys = player().amountOfKeys();
    EXPECT_TRUE(Shows("Weekly Hunt complete!"));
    // Long after the hunt has ended, the win is still there and still pays.
    Relaunch(DateTime(2024, 6, 15));
    EXPECT_EQ(player().amountOfKeys(), keys + 4);
    Play("press Hunt\nwait 0.5");
    EXPECT_THAT(State().texts, IsSupersetOf({"10 / 10", "The hunt is over"}));
}

// Past weeks show whether they were won, the running one counts down to its end, and the next teases its goal.
TEST_F(MissionsPlayTest, TheHuntShowsEachWeekAsWonMissedRunningOrComing) {
    options.profile.emplace_back("SpecialChallengeData=2014-02-01 00:00:00,25,3,0,0");
    // Names the visible parts in a fixed order. The checks compare the whole list, so a part too
    // many fails just as a missing one does.
    const auto emblem = [](const std::string& week) {
        const auto emblem = engine::Scene::FindObject("ItemHuntPopup")->Find("Window/" + week + "/Icons/Emblem");
        std::vector<std::string> shown;
        for (const char* part : {"Won", "Missed", "Unknown", "Prize", "Present"}) {
            if (emblem->Find(part)->activeInHierarchy()) shown.emplace_back(part);
        }
        return shown;
    };
    const auto openHunt = [this](DateTime time) {
        Relaunch(time);
        Play("press Hunt\nuntil ItemHuntPopup 1");
    };

    // The second week ends as the 20th of March begins.
    for (const auto& [time, sticker] :
         {std::pair{DateTime(2014, 3, 17, 12), "2 DAYS"}, {DateTime(2014, 3, 18, 12), "1 DAY"}}) {
        // Whole days are shown, rounded down: from noon on the 17th two and a half days remain,
        // shown as "2 DAYS", and a day later one and a half, shown as "1 DAY".
        openHunt(time);
        EXPECT_THAT(State().texts, IsSupersetOf({sticker, "LEFT", "3 / 10", "Coming up", "Find 40"}));
    }

    // Five hours before the week ends, so moments after the start the clock stands at 04:59 and
    // some seconds. The seconds are left open, as they depend on how long the start took.
    openHunt(DateTime(2014, 3, 19, 19));
    EXPECT_THAT(emblem("One"), ElementsAre("Won", "Prize"));
    EXPECT_THAT(emblem("Two"), ElementsAre("Prize"));
    EXPECT_THAT(emblem("Three"), ElementsAre("Unknown"));
    const auto clock = [this] {
        for (const std::string& text : State().texts) {
            if (testing::Matches(testing::MatchesRegex("04:59:[0-5][0-9]"))(text)) return text;
        }
        return std::string("none");
    };
    const std::string lastHours = clock();
    EXPECT_NE(lastHours, "none");
    Play("wait 2");
    EXPECT_NE(clock(), lastHours) << "the last day counts down by the second";

    openHunt(DateTime(2014, 3, 28));
    EXPECT_THAT(emblem("Two"), ElementsAre("Missed"));
    EXPECT_THAT(emblem("Three"), ElementsAre("Missed"));
    EXPECT_THAT(State().texts, IsSupersetOf({"3 / 10", "0 / 40", "The hunt is over"}));
}

// The bubble is news only to a player who has run before seeing it, and it goes once pressed.
TEST_F(MissionsPlayTest, TheHuntsBubbleIsShownOnceToAPlayerWhoHasRun) {
    const auto isBubbleShown = [] {
        return engine::Scene::FindObject("FrontUI")->Find("TopLeft/Group/Hunt/Face/Info/Icon")->activeInHierarchy();
    };
    GoToFront();
    EXPECT_FALSE(isBubbleShown());
    // The first visit came before any run and has used up the news, so a score that arrives later
    // must not bring the bubble back.
    options.profile = {"HighestScore=100"};
    Quit();
    GoToFront();
    EXPECT_FALSE(isBubbleShown());

    // What has been seen is remembered in the preferences, not in the profile replaced above.
    // Without this key, the next start is a first sight for a player who already has a score.
    engine::Preferences::DeleteKey("itemHuntharbour_hunt_bubble");
    Quit();
    GoToFront();
    EXPECT_TRUE(isBubbleShown());
    Play("press Hunt\nuntil ItemHuntPopup 1\nback\nwait 0.5");
    Quit();
    GoToFront();
    EXPECT_FALSE(isBubbleShown());
}

}  // namespace
}  // namespace dashmere
