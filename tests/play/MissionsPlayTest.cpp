#include <fmt/core.h>

#include <fstream>

#include "core/Game.h"
#include "core/GameStats.h"
#include "core/character/Character.h"
#include "engine/assets/Content.h"
#include "engine/device/storage/Preferences.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/content/Prefabs.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "missions/sets/Achievements.h"
#include "missions/sets/MissionsManager.h"
#include "missions/trophies/Medals.h"
#include "missions/tutorial/TutorialButton.h"
#include "profile/OnlineSettings.h"
#include "profile/PlayerInfo.h"
#include "support/app/PlayTest.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {
namespace {

using engine::DateTime;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;

class MissionsPlayTest : public PlayTest {
protected:
    MissionsPlayTest() {
        options.framesPerSecond = 30;
        options.profile = {"TutorialCompleted=True"};
    }

    static PlayerInfo& player() { return PlayerInfo::Instance(); }

    void GoToFront() { Play("until FrontUI\nwait 2"); }

    void Relaunch(DateTime time) {
        Quit();
        options.clock = time.ToString().replace(10, 1, "T");
        GoToFront();
    }

    // The bot plays, through as many runs as it takes. It goes for nothing, so the pickups of that name are put in its
    // way as it passes them.
    void RunUntil(const std::function<bool()>& isDone, std::string_view wanted = {}) {
        for (int turn = 0; !isDone(); ++turn) {
            if (turn > 4000) throw std::runtime_error("the runs did not get there");
            if (Game::Instance().isDead) Relaunch(DateTime::Now());
            if (State().screen == "FrontUI") Play("press Start\nwait 2.5");
            if (const auto pickup = PickupAhead(wanted)) pickup->SetPosition(Character::Instance().object().position());
            Play("autoplay 0.2");
        }
    }

    bool Shows(const std::string& text, double withinSeconds = 8) {
        return session().WaitUntil([&] { return testing::Matches(Contains(HasSubstr(text)))(State().texts); },
                                   withinSeconds);
    }

    // The pickup of that name that the runner is about to pass, if there is one.
    static engine::Ref<engine::Object> PickupAhead(std::string_view name) {
        constexpr float REACH = 80;
        const float z = Character::Instance().object().position().z;
        for (const auto& collider : engine::Physics::CollidersIn({{-40, -5, z}, {40, 60, z + REACH}})) {
            if (!name.empty() && collider->name().starts_with(name)) return collider->object();
        }
        return nullptr;
    }
};

// How long a new player takes to answer each prompt of the tutorial, quick or slow.
class TutorialReactionTest : public MissionsPlayTest, public ::testing::WithParamInterface<double> {};

TEST_P(TutorialReactionTest, ANewPlayerWhoDoesAsTheTutorialSaysNeverCrashes) {
    options.profile.clear();
    GoToFront();
    Play("press Start");
    const std::pair<const char*, const char*> lessons[] = {
        {"Swipe up", "swipe up"},       {"Swipe down", "swipe down"}, {"Swipe left", "swipe left"},
        {"Swipe right", "swipe right"}, {"Double tap", "doubletap"},
    };
    for (const auto& [prompt, answer] : lessons) {
        ASSERT_TRUE(Shows(prompt)) << prompt;
        Play("wait " + std::to_string(GetParam()) + "\n" + answer);
        // A crash stops the runner where it hit.
        for (int step = 0; step < 10; ++step) {
            const float z = State().run.z;
            Play("wait 0.1");
            ASSERT_GT(State().run.z, z) << prompt;
        }
    }
    EXPECT_EQ(Achievements::Instance().GetNumberOfHoverboardsUsed(), 1);
    EXPECT_TRUE(session().WaitUntil([] { return player().tutorialCompleted(); }, 4));
}

INSTANTIATE_TEST_SUITE_P(Reactions, TutorialReactionTest, ::testing::Values(0.2, 0.6));

TEST_F(MissionsPlayTest, RealRunsFinishTheFirstSetAndRaiseTheMultiplier) {
    GoToFront();
    RunUntil([] { return player().currentMissionSet() == 1; });
    EXPECT_EQ(player().rawMultiplier(), 2);
    EXPECT_TRUE(Shows("Mission Set", 15));

    Relaunch(DateTime::Now());
    Play("press Missions\nwait 0.5");
    EXPECT_THAT(State().texts, IsSupersetOf({"Mission set 2", "x3"}));
}

TEST_F(MissionsPlayTest, BannersThatWaitCountTheMultiplierUpToItsTop) {
    options.profile.emplace_back("CurrentMissionSet=27");
    GoToFront();
    const auto setsReached = [] {
        const int slot = MissionsManager::MISSIONS_IN_SET +
                         Achievements::Instance().getAchievementIndexInArray(MissionType::ReachMissionSet);
        return MissionsManager::Instance().GetMissionInfo(slot).progress;
    };
    const int setsReachedBefore = setsReached();
    for (int mission = 0; mission < 6; ++mission) MissionsManager::Instance().SkipMission(mission % 3);
    ASSERT_EQ(player().rawMultiplier(), 30);
    // The set's banner does not count the set a second time.
    EXPECT_EQ(setsReached(), setsReachedBefore + 2);
    EXPECT_TRUE(Shows("x29", 20));
    EXPECT_TRUE(Shows("x30", 20));
}

TEST_F(MissionsPlayTest, TheDailyWordPaysMoreEachDayUntilADayIsMissed) {
    options.localServer = true;
    const std::pair<DateTime, int> days[] = {
        {DateTime(2025, 12, 30, 23, 50), 500}, {DateTime(2025, 12, 31, 9), 750}, {DateTime(2026, 1, 2, 9), 500}};
    for (const auto& [time, reward] : days) {
        SCOPED_TRACE(time.ToString());
        Relaunch(time);
        ASSERT_FALSE(player().isDailyWordComplete());

        // Finding every letter on the track would take minutes.
        while (player().dailyWordUnlockedMask() < (1 << (player().dailyWord().size() - 1)) - 1) {
            player().PickedupLetter(player().GetNewDailyLetter());
        }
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
        const char* nextCoins;
    };
    const Case cases[] = {
        {0, false, "Day1", {false, false, false, false, false}, "500"},
        {2, true, "Day2", {true, true, false, false, false}, "1050"},
        {5, false, "Day5", {true, true, true, true, false}, nullptr},
        {7, true, "Day5", {true, true, true, true, true}, nullptr},
    };
    // The word runs out on the 75th day of the year.
    for (const Case& streak : cases) {
        SCOPED_TRACE(streak.days);
        options.profile = {"TutorialCompleted=True",
                           "DailyWord=CRANE",
                           "DailyWordExpireTime=2014-03-16 04:00:00",
                           fmt::format("DailyWordInRow={}", streak.days),
                           fmt::format("DailyWordPayedOut={}", streak.isTodayDone ? "True" : "False"),
                           fmt::format("DailyWordUnlockMask={}", streak.isTodayDone ? 31 : 0),
                           fmt::format("DailyWordLastPayoutDayOfYear={}", streak.isTodayDone ? 75 : 74)};
        Quit();
        GoToFront();
        Play("press Daily Word\nuntil DailyChallengePopup 2");

        const auto popup = engine::Scene::FindObject("DailyChallengePopup");
        std::vector<bool> checks;
        for (const char* day : {"Day1", "Day2", "Day3", "Day4", "Day5"}) {
            const std::string cell = std::string("Window/") + day;
            checks.push_back(popup->Find(cell + "/Check")->activeInHierarchy());
            const bool isToday = popup->Find(cell + "/Day")->GetComponent<engine::Label>()->text() == "Today";
            EXPECT_EQ(isToday, std::string_view(day) == streak.today) << day;
        }
        EXPECT_EQ(checks, streak.checks);

        const auto coins = popup->Find("Window/Reward/Coins");
        EXPECT_EQ(coins->activeInHierarchy(), streak.nextCoins != nullptr);
        if (streak.nextCoins) {
            EXPECT_EQ(coins->GetComponent<engine::Label>()->text(), streak.nextCoins);
        }
        EXPECT_EQ(popup->Find("Window/ComeBack")->activeInHierarchy(), streak.isTodayDone);
        EXPECT_EQ(popup->Find("Window/Day5/Reward")->activeInHierarchy(), !(streak.days >= 5 && streak.isTodayDone));
    }
}

// A trophy that has not been found keeps its picture to itself, and shows it the moment it is found.
TEST_F(MissionsPlayTest, TheTrophiesScreenListsEveryTrophyAndShowsOneAsSoonAsItIsFound) {
    GoToFront();
    Play("press Me\nwait 1\npress TrophiesScreen\nwait 0.5");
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

    player().UnlockTrophy(Trophies::Trophy::goldSkull);
    Play("wait 0.1");
    std::vector<std::string> found = hidden;
    found[4] = "004trophy trophy_goldSkull";
    EXPECT_EQ(pictures(), found);
}

// The medal is reached through the runners, whose screen clears their models as it leaves.
TEST_F(MissionsPlayTest, ThePlayersMedalStandsOnTheTrophiesScreenOnceEarned) {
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
    RunUntil([] { return player().weeklyChallangeData().ends_with(",9,0,0"); }, "HuntToken");
    Relaunch(DateTime::Now());
    EXPECT_THAT(State().texts, Contains("9/10"));

    RunUntil([] { return player().weeklyChallangeData().ends_with(",10,0,0"); }, "HuntToken");
    const int keys = player().amountOfKeys();
    EXPECT_TRUE(Shows("Weekly Hunt complete!"));
    Relaunch(DateTime(2024, 6, 15));
    EXPECT_EQ(player().amountOfKeys(), keys + 4);
    Play("press Hunt\nwait 0.5");
    EXPECT_THAT(State().texts, IsSupersetOf({"10 / 10", "The hunt is over"}));
}

// A lesson's own button closes the popup it stands on, and as an OK button first acts on the lesson.
TEST_F(MissionsPlayTest, ALessonsButtonActsOnItsLessonAndClosesThePopup) {
    struct Case {
        const char* button;
        const char* popupAfter;
        const char* screenAfter;
        int freeBoards;
    };
    const Case cases[] = {
        {"{buttonAction: Ok, tutorialType: Hoverboards}", "HoverboardPopup", "FrontUI", 3},
        {"{buttonAction: Cancel, tutorialType: Hoverboards}", "", "FrontUI", 0},
        {"{buttonAction: Ok, tutorialType: Missions2}", "Mission_popup", "FrontUI", 0},
        {"{buttonAction: Ok, tutorialType: ChangeLog}", "", "FrontUI", 0},
        {"{buttonAction: Ok, tutorialType: CollectFromFriends}", "", "FriendsUI_offline", 0},
    };
    GoToFront();
    for (const auto& [button, popupAfter, screenAfter, freeBoards] : cases) {
        SCOPED_TRACE(button);
        Play("press Settings\nuntil SettingsPopup 1");
        const int boards = player().GetUpgradeAmount(PowerupType::hoverboard);
        const auto lesson = engine::Prefabs::Build(
            engine::Value::Parse(fmt::format("components: {{TutorialButton: {}}}", button), "test").Named("Lesson"));
        lesson->GetComponent<TutorialButton>()->OnClick();
        Play("wait 0.5");
        EXPECT_EQ(State().popup, popupAfter);
        EXPECT_EQ(State().screen, screenAfter);
        EXPECT_EQ(player().GetUpgradeAmount(PowerupType::hoverboard) - boards, freeBoards);
        lesson->Destroy();
        if (!std::string_view(popupAfter).empty()) Play("back\nwait 0.5");
        if (State().screen != "FrontUI") Play("press Front\nuntil FrontUI 1");
    }
    EXPECT_TRUE(player().dummyFriendShouldShow());

    engine::Prefabs::Build(engine::Value::Parse("components: {TutorialButton: }", "test").Named("Unset"))
        ->GetComponent<TutorialButton>()
        ->OnClick();
    EXPECT_THAT(TakeErrors(), ElementsAre("tutorialType was not defined in Unset"));
}

// Past weeks show whether they were won, the running one counts down to its end, and the next teases its goal.
TEST_F(MissionsPlayTest, TheHuntShowsEachWeekAsWonMissedRunningOrComing) {
    options.profile.emplace_back("SpecialChallengeData=2014-02-01 00:00:00,25,3,0,0");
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
        openHunt(time);
        EXPECT_THAT(State().texts, IsSupersetOf({sticker, "LEFT", "3 / 10", "Coming up", "Find 40"}));
    }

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

TEST_F(MissionsPlayTest, TheHoverboardLessonGivesItsBoardsEvenWhenClosed) {
    options.profile.insert(options.profile.end(), {"ShouldShowHoverboardPopup=True", "hoverboard=0"});
    GoToFront();
    Play(
        "press Hoverboards\nuntil TutorialHoverboardsPopup\nwait 0.5\npress Close\nuntil HoverboardPopup\nback\nwait "
        "0.5");
    Play("press Hoverboards\nwait 0.5");
    EXPECT_EQ(State().popup, "HoverboardPopup");
    EXPECT_EQ(player().GetUpgradeAmount(PowerupType::hoverboard), 3);
}

TEST_F(MissionsPlayTest, OnlyTheFirstLessonThatIsDueIsOffered) {
    options.profile.insert(options.profile.end(), {"ShouldShowHoverboardPopup=True", "ShouldShowMission1Popup=True"});
    GoToFront();
    Play("press Missions\nuntil Mission_popup 1");

    player().SetShouldShowHoverboardPopup(false);
    Relaunch(DateTime::Now());
    Play("press Missions\nuntil TutorialMissionPopup 1\nwait 0.5\npress Ok\nuntil Mission_popup 1");
}

// A lesson's icon grows in the first time it is offered, and after that only blinks. The friends' button teaches two
// lessons, so its icon grows in twice.
TEST_F(MissionsPlayTest, ALessonsIconGrowsInOnceForEachOfItsLessons) {
    const auto growsIn = [this](const std::string& button) {
        Play("until FrontUI");
        const auto icon = engine::Scene::FindObject("FrontUI")->Find(button + "/Info/Icon");
        EXPECT_TRUE(session().WaitUntil([&] { return icon->activeInHierarchy(); }, 2)) << button;
        const float restingSize = icon->localScale().x;
        float largest = 0;
        for (int step = 0; step < 30; ++step) {
            Play("wait 0.05");
            largest = std::max(largest, icon->localScale().x);
        }
        return largest > 2 * restingSize;
    };
    struct Case {
        const char* button;
        std::vector<std::string> due;
        std::vector<bool> entrances;
    };
    const Case cases[] = {
        {"TopRight/Group/Hoverboards/Face", {"ShouldShowHoverboardPopup=True"}, {true, false}},
        {"BottomLeft/Group/Friends/FriendsLesson",
         {"ShouldShowHoverboardPopup=False", "ShouldShowFacebookPopup=True"},
         {true, true, false}},
    };
    for (const auto& [button, due, entrances] : cases) {
        SCOPED_TRACE(button);
        options.profile.insert(options.profile.end(), due.begin(), due.end());
        for (const bool isGrowing : entrances) {
            Quit();
            EXPECT_EQ(growsIn(button), isGrowing);
        }
    }
}

// The bubble is news only to a player who has run before seeing it, and it goes once pressed.
TEST_F(MissionsPlayTest, TheHuntsBubbleIsShownOnceToAPlayerWhoHasRun) {
    const auto isBubbleShown = [] {
        return engine::Scene::FindObject("FrontUI")->Find("TopLeft/Group/Hunt/Face/Info/Icon")->activeInHierarchy();
    };
    GoToFront();
    EXPECT_FALSE(isBubbleShown());
    options.profile = {"HighestScore=100"};
    Quit();
    GoToFront();
    EXPECT_FALSE(isBubbleShown());

    engine::Preferences::DeleteKey("itemHuntharbour_hunt_bubble");
    Quit();
    GoToFront();
    EXPECT_TRUE(isBubbleShown());
    Play("press Hunt\nuntil ItemHuntPopup 1\nback\nwait 0.5");
    Quit();
    GoToFront();
    EXPECT_FALSE(isBubbleShown());
}

// The lessons that a new player has not earned yet, found where a player would find them.
TEST_F(MissionsPlayTest, TheLessonsForLaterOpenFromTheFront) {
    GoToFront();
    player().SetShouldShowMission2Popup(true);
    Play(
        "press Shop\nwait 1\npress Front\nuntil TutorialEndGameMissionsPopup 3\nwait 0.5\npress Ok\nuntil "
        "Mission_popup 1");
    Play("back\nwait 0.5");

    using Flag = void (PlayerInfo::*)(bool);
    for (const auto& [due, popup] :
         {std::pair<Flag, std::string>{&PlayerInfo::SetShouldShowFacebookPopup, "TutorialFacebookPopup"},
          {&PlayerInfo::SetShouldShowCollectPopup, "TutorialCollectFromFriendsPopup"}}) {
        (player().*due)(true);
        Play("press Shop\nwait 1\npress Front\nwait 2\npress FriendsLesson\nuntil " + popup +
             " 1\nwait 0.5\npress Close");
        Play("wait 0.5");
        EXPECT_EQ(State().screen, "FriendsUI_offline") << popup;
        EXPECT_EQ(State().popup, "") << popup;
        Play("press Front\nwait 1");
    }

    // With both lessons due, collecting comes first.
    for (const Flag flag : {&PlayerInfo::SetShouldShowFacebookPopup, &PlayerInfo::SetShouldShowCollectPopup}) {
        (player().*flag)(true);
    }
    player().SetHasShownFacebookPopup(false);
    player().SetHasShownCollectPopup(false);
    Play("press Shop\nwait 1\npress Front\nwait 2\npress FriendsLesson\nuntil TutorialCollectFromFriendsPopup 1");
}

class EventPlayTest : public MissionsPlayTest {
protected:
    EventPlayTest() {
        options.onlineSettingsFile = options.launch.dataFolder + "/event.txt";
        std::ofstream(options.onlineSettingsFile).flush();
        GoToFront();
    }

    // Has the server give one of the example events, from and until so many seconds ahead.
    void Schedule(const std::string& example, int start, int end, const std::string& moreSettings = "") {
        const std::int64_t now = DateTime::UtcNow().unixSeconds();
        std::ofstream(options.onlineSettingsFile)
            << engine::Content::Instance().Read("content/server/events/" + example + ".txt") << "[event_start] "
            << now + start << "\n[event_end] " << now + end << '\n'
            << moreSettings;
        OnlineSettings::Instance().DownloadNow();
        Play("wait 0.2");
    }

    void ComeBack() { Play("background\nforeground\nwait 0.5"); }
};

TEST_F(EventPlayTest, EachKindStartsIsAnnouncedOnceAndEnds) {
    const std::pair<const char*, const char*> examples[] = {
        {"board", "for free"},    {"super_boxes", "Super Mystery Boxes"},   {"runner", "back in town"},
        {"jackpot", "1,500,000"}, {"mystery_powerup", "Mystery Power-ups"},
    };
    for (const auto& [example, text] : examples) {
        SCOPED_TRACE(example);
        Schedule(example, 2, 7);
        EXPECT_THAT(State().buttons, Not(Contains("Event")));
        Play("wait 2");
        EXPECT_THAT(State().buttons, Contains("Event"));

        ComeBack();
        EXPECT_THAT(State().texts, Contains(HasSubstr(text)));
        Play("back");
        ComeBack();
        EXPECT_EQ(State().popup, "");

        Play("press Event\nuntil EventsPopup 1\nwait 4");
        EXPECT_EQ(State().popup, "");
        EXPECT_THAT(State().buttons, Not(Contains("Event")));
    }
}

TEST_F(EventPlayTest, ASecondEventShowsItsOwnModel) {
    const auto shownMeshes = [] {
        std::vector<const engine::Mesh*> meshes;
        for (const auto& part :
             UIScreenController::Instance().MenuElements3D->GetComponentsInChildren<engine::MeshRenderer>())
            meshes.push_back(part->mesh.get());
        return meshes;
    };
    Schedule("board", -1, 100);
    ComeBack();
    const auto first = shownMeshes();
    Play("back");

    Schedule("board", -1, 200, "[event_value] board05");
    ComeBack();
    EXPECT_EQ(shownMeshes().size(), first.size());
    EXPECT_NE(shownMeshes(), first);
}

TEST_F(EventPlayTest, ThePopupLeadsToWhatIsOnOffer) {
    const std::pair<const char*, const char*> offers[] = {{"runner", "Back in town!"},
                                                          {"jackpot", "What could be inside?"}};
    for (int end = 100; const auto& [example, text] : offers) {
        Schedule(example, -1, ++end);
        ComeBack();
        Play("press GoTo\nwait 0.5");
        EXPECT_THAT(State().texts, Contains(text)) << example;
        Play("press Front\nwait 0.5");
    }
}

TEST_F(EventPlayTest, ATrialBoardIsRiddenOnlyUntilTheEnd) {
    Schedule("board", -1, 20, "[event_value] BOARD07");
    ComeBack();
    Play("press GoTo\nuntil BoardScreen\nwait 1\npress Action\nwait 1");
    EXPECT_EQ(State().profile.board, "board07");

    options.onlineSettingsFile.clear();
    Relaunch(DateTime::Now().AddSeconds(20));
    Play("press Start");
    EXPECT_EQ(State().profile.board, "board00");
}

TEST_F(EventPlayTest, TheTrackHasTheEventsPickups) {
    player().SetLastTimeEventPopupHasBeenForcedShown(DateTime::UtcNow().unixSeconds() + 9000);
    Schedule("super_boxes", -1, 9000);
    RunUntil([] { return GameStats::Instance().superMysteryBoxPickups > 0; }, "SuperMysteryBox");

    player().SetLastTimeEventPopupHasBeenForcedShown(DateTime::UtcNow().unixSeconds() + 9000);
    Schedule("mystery_powerup", -1, 9000);
    Relaunch(DateTime::Now());
    RunUntil([] { return static_cast<bool>(PickupAhead("MysteryPowerup")); });
}

}  // namespace

}  // namespace dashmere
