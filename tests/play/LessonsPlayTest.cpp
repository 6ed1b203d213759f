/*
 * Plays the tutorial and the lesson popups through scripted presses and checks what each leads to:
 * the next popup, the screen beneath and the hoverboards given. A lesson is made due by a flag,
 * either put into the profile before the launch or set on the running player, in which case the
 * test leaves the front screen and returns to be offered it. Tests that quit or relaunch show what
 * was saved.
 */
#include <fmt/core.h>

#include "engine/scene/Scene.h"
#include "engine/scene/content/Prefabs.h"
#include "missions/sets/Achievements.h"
#include "missions/tutorial/TutorialButton.h"
#include "support/app/MissionsPlayTest.h"

namespace dashmere {
namespace {

using engine::DateTime;
using ::testing::ElementsAre;

// How long a new player takes to answer each prompt of the tutorial, quick or slow.
class TutorialReactionTest : public MissionsPlayTest, public ::testing::WithParamInterface<double> {};

TEST_P(TutorialReactionTest, ANewPlayerWhoDoesAsTheTutorialSaysNeverCrashes) {
    // The empty profile is what makes the player new, so it has to be cleared before the game is
    // launched.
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
            // Ten looks over one second, each of which must find the runner further on than the
            // one before.
            const float z = State().run.z;
            Play("wait 0.1");
            ASSERT_GT(State().run.z, z) << prompt;
        }
    }
    EXPECT_EQ(Achievements::Instance().GetNumberOfHoverboardsUsed(), 1);
    EXPECT_TRUE(session().WaitUntil([] { return player().tutorialCompleted(); }, 4));
}

INSTANTIATE_TEST_SUITE_P(Reactions, TutorialReactionTest, ::testing::Values(0.2, 0.6));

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
        // Boards from an earlier case stay with the player, so a case is judged by the difference.
        const int boards = player().GetUpgradeAmount(PowerupType::hoverboard);
        // Doubled braces are how fmt writes single ones: the first case parses as components:
        // {TutorialButton: {buttonAction: Ok, tutorialType: Hoverboards}}.
        const auto lesson = engine::Prefabs::Build(
            engine::Value::Parse(fmt::format("components: {{TutorialButton: {}}}", button), "test").Named("Lesson"));
        lesson->GetComponent<TutorialButton>()->OnClick();
        Play("wait 0.5");
        EXPECT_EQ(State().popup, popupAfter);
        EXPECT_EQ(State().screen, screenAfter);
        EXPECT_EQ(player().GetUpgradeAmount(PowerupType::hoverboard) - boards, freeBoards);
        lesson->Destroy();
        // popupAfter is a char pointer, and comparing it with a literal would compare addresses;
        // the string_view compares text. Closing what is open lets the next case start from the
        // bare front screen.
        if (!std::string_view(popupAfter).empty()) Play("back\nwait 0.5");
        if (State().screen != "FrontUI") Play("press Front\nuntil FrontUI 1");
    }
    EXPECT_TRUE(player().dummyFriendShouldShow());

    // With neither action nor type set, a click must report the object by its name. The list is
    // matched whole, so a second error would fail the test.
    engine::Prefabs::Build(engine::Value::Parse("components: {TutorialButton: }", "test").Named("Unset"))
        ->GetComponent<TutorialButton>()
        ->OnClick();
    EXPECT_THAT(TakeErrors(), ElementsAre("tutorialType was not defined in Unset"));
}

TEST_F(MissionsPlayTest, TheHoverboardLessonGivesItsBoardsEvenWhenClosed) {
    options.profile.insert(options.profile.end(), {"ShouldShowHoverboardPopup=True", "hoverboard=0"});
    GoToFront();
    Play(
        "press Hoverboards\nuntil TutorialHoverboardsPopup\nwait 0.5\npress Close\nuntil HoverboardPopup\nback\nwait "
        "0.5");
    // The second press must go straight to HoverboardPopup and leave the count at 3, the number
    // the lesson gave.
    Play("press Hoverboards\nwait 0.5");
    EXPECT_EQ(State().popup, "HoverboardPopup");
    EXPECT_EQ(player().GetUpgradeAmount(PowerupType::hoverboard), 3);
}

// A trip to the background while the lesson is open saves it as shown, so the boards must be saved as they are given.
TEST_F(MissionsPlayTest, TheHoverboardLessonsBoardsOutliveAKillSoonAfter) {
    options.profile.insert(options.profile.end(), {"ShouldShowHoverboardPopup=True", "hoverboard=0"});
    GoToFront();
    Play("press Hoverboards\nuntil TutorialHoverboardsPopup\nwait 0.5\nbackground\nwait 0.5\nforeground\nwait 0.5");
    // The game is killed half a second after the popup opens and the count is read after a new
    // launch, so only boards that were already saved are found.
    Play("press Ok\nuntil HoverboardPopup\nwait 0.5\nkill");
    Quit();
    GoToFront();
    EXPECT_EQ(player().GetUpgradeAmount(PowerupType::hoverboard), 3);
}

TEST_F(MissionsPlayTest, OnlyTheFirstLessonThatIsDueIsOffered) {
    options.profile.insert(options.profile.end(), {"ShouldShowHoverboardPopup=True", "ShouldShowMission1Popup=True"});
    GoToFront();
    // The hoverboard lesson is due first, so the missions button skips its own lesson and opens
    // the plain popup.
    Play("press Missions\nuntil Mission_popup 1");

    // With the hoverboard lesson out of the way, the same press opens the missions lesson, and its
    // OK leads on to the plain popup.
    player().SetShouldShowHoverboardPopup(false);
    Relaunch(DateTime::Now());
    Play("press Missions\nuntil TutorialMissionPopup 1\nwait 0.5\npress Ok\nuntil Mission_popup 1");
}

// A lesson's icon grows in the first time it is offered, and after that only blinks. The friends' button teaches two
// lessons, so its icon grows in twice.
TEST_F(MissionsPlayTest, ALessonsIconGrowsInOnceForEachOfItsLessons) {
    // Takes the icon's size when it first becomes active, then follows it for 30 steps of 0.05, so
    // 1.5 seconds. Only a peak of more than twice that size is an entrance: from 20, a peak of 50
    // counts and one of 40 does not.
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
    // entrances has one entry for each launch in turn, true where the icon must grow in.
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
        // Entries pile up in the options from case to case, which is why the second case turns the
        // hoverboard lesson off again.
        options.profile.insert(options.profile.end(), due.begin(), due.end());
        for (const bool isGrowing : entrances) {
            Quit();
            EXPECT_EQ(growsIn(button), isGrowing);
        }
    }
}

// The lessons that a new player has not earned yet, found where a player would find them.
TEST_F(MissionsPlayTest, TheLessonsForLaterOpenFromTheFront) {
    GoToFront();
    // The front screen is already up when the flag is set. The trip to the shop and back brings a
    // new arrival, on which this lesson opens without a press.
    player().SetShouldShowMission2Popup(true);
    Play(
        "press Shop\nwait 1\npress Front\nuntil TutorialEndGameMissionsPopup 3\nwait 0.5\npress Ok\nuntil "
        "Mission_popup 1");
    Play("back\nwait 0.5");

    using Flag = void (PlayerInfo::*)(bool);
    // Pointers to the setters let one loop make either lesson due. These lessons wait for a press
    // on the friends' button, and even Close must lead on to the friends' screen, with no popup
    // left over it.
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
    // The loop above has already shown both lessons, so their marks are cleared before they are
    // offered again.
    player().SetHasShownFacebookPopup(false);
    player().SetHasShownCollectPopup(false);
    Play("press Shop\nwait 1\npress Front\nwait 2\npress FriendsLesson\nuntil TutorialCollectFromFriendsPopup 1");
}

}  // namespace
}  // namespace dashmere
