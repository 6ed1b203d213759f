#include "engine/base/Time.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/layout/WidgetRoot.h"
#include "profile/Globals.h"
#include "profile/PlayerInfo.h"
#include "profile/Settings.h"
#include "support/app/PlayTest.h"
#include "ui/carousels/ActivateItemButton.h"
#include "ui/models/UIModelController.h"
#include "ui/navigation/UIScreen.h"
#include "ui/navigation/UIScreenController.h"
#include "ui/notices/UIMessageHelper.h"

namespace dashmere {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using CharacterType = Characters::CharacterType;

class MenusPlayTest : public PlayTest {
protected:
    MenusPlayTest() {
        options.framesPerSecond = 30;
        options.profile = {"TutorialCompleted=True"};
    }

    void GoToFront() { Play("until FrontUI\nwait 2.2"); }
    static UIScreenController& screens() { return UIScreenController::Instance(); }
    static CharacterType shownCharacter() { return UIModelController::Instance().currentlyShownModel(); }
};

TEST_F(MenusPlayTest, EachMenuOpensWhereItWasLeftAndOnePressOfBackDoesOneThing) {
    GoToFront();
    Play("press Me\npress BoardScreen\nback");
    EXPECT_EQ(State().screen, "FrontUI");
    EXPECT_THAT(State().buttons, Not(Contains("Quit")));

    Play("press Me");
    EXPECT_EQ(State().screen, "BoardScreen");
    Play("press TrophiesScreen\npress FrontUI\npress Settings\nwait 0.3\npress Privacy\nwait 0.3\nback");
    EXPECT_EQ(State().popup, "SettingsPopup");
    Play("back");
    EXPECT_EQ(State().popup, "");
    EXPECT_THAT(State().buttons, Contains("Start"));
}

TEST_F(MenusPlayTest, TheSoundStaysOffAfterQuittingThroughTheConfirmation) {
    GoToFront();
    Play("press Settings\nwait 0.3\npress Sound\nback\nback\npress Return\nwait 0.1");
    ASSERT_FALSE(session().hasEnded());
    Play("back\npress Quit");
    session().WaitUntil([&] { return session().hasEnded(); }, 1);
    EXPECT_TRUE(session().hasEnded());

    Quit();
    GoToFront();
    Play("press Settings\nwait 0.3");
    EXPECT_THAT(State().texts, Contains("Sound off"));
}

TEST_F(MenusPlayTest, PopupsWaitTheirTurnAndAPushedOneGoesFirst) {
    GoToFront();
    std::vector<std::string> shown;
    engine::Tracked listener;
    screens().OnChangedScreen.Add(&listener, [&](const std::string& id) { shown.push_back(id); });
    screens().OnLastPopupClosed.Add(&listener, [&] { shown.emplace_back("none left"); });

    screens().PushPopup("SettingsPopup");
    screens().QueuePopup("HoverboardPopup");
    screens().QueuePopup("NoSuchPopup");
    screens().PushScreen("");
    screens().PushPopup("RatingPopup");
    Play("back\nback\nback");
    EXPECT_THAT(
        shown, ElementsAre("SettingsPopup", "RatingPopup", "SettingsPopup", "HoverboardPopup", "FrontUI", "none left"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NoSuchPopup"), HasSubstr("no screen")));
}

TEST_F(MenusPlayTest, BannersFollowEachOtherOnRealTimeAndOverlappingMessagesAllEnd) {
    GoToFront();
    engine::Time::SetScale(0);
    screens().QueueErrorMessageSlidein("First");
    screens().QueueSlideIn(SlideInType::Unlock, "Second");
    Play("wait 2");
    EXPECT_THAT(State().texts, ::testing::AllOf(Contains("First"), Not(Contains("Second"))));
    Play("wait 3");
    EXPECT_THAT(State().texts, ::testing::AllOf(Not(Contains("First")), Contains("Second")));

    engine::Time::SetScale(1);
    screens().messageHelper->ShowMessage("Direct", true);
    Play("wait 1");
    screens().QueueMessage("One");
    screens().QueueMessage("Two");
    Play("wait 2");
    EXPECT_THAT(State().texts, Contains("Two"));
    Play("wait 3");
    screens().QueueMessage("Three");
    Play("wait 0.1");
    EXPECT_THAT(State().texts, Contains("Three"));
}

TEST_F(MenusPlayTest, TheWelcomeComesOnceAfterAnUpdateAndNotOnTheFirstLaunch) {
    GoToFront();
    EXPECT_EQ(State().popup, "");
    engine::Preferences::SetString(Globals::LAST_SEEN_BUNDLE_VERSION_KEY, "0.9");
    Quit();
    GoToFront();
    EXPECT_EQ(State().popup, "WelcomePopup");
    Play("press Ok");
    Quit();
    GoToFront();
    EXPECT_EQ(State().popup, "");
}

TEST_F(MenusPlayTest, TheCarouselSettlesOnACharacterThatCanBeSelectedOnlyOnceOwned) {
    GoToFront();
    Play("press Me\nwait 0.2\ndrag 0.4 0.75 0.56 0.75\nwait 1.5");
    ASSERT_NE(shownCharacter(), CharacterType::runner00);
    const CharacterType locked = shownCharacter();
    EXPECT_THAT(State().buttons, Not(Contains("Action")));
    Play("tap 0.5 0.75");
    EXPECT_EQ(State().profile.character, "runner00");

    PlayerInfo::Instance().CollectToken(locked, Characters::characterData.at(locked).Price - 1);
    Play("back\npress Me\nwait 0.2");
    EXPECT_THAT(State().buttons, Not(Contains("Action")));
    PlayerInfo::Instance().OnTokenCollected.Clear();
    PlayerInfo::Instance().CollectToken(locked, 1);
    Play("tap 0.5 0.75");
    EXPECT_EQ(State().profile.character, engine::NameOf(locked));
    EXPECT_THAT(State().texts, Contains("Selected"));
}

TEST_F(MenusPlayTest, OutfitsAndBoardsThatAreOwnedAreSelectedAndKept) {
    GoToFront();
    PlayerInfo::Instance().UnlockTheme(CharacterType::runner00, 1);
    PlayerInfo::Instance().UnlockHoverboard(Hoverboards::BoardType::board09);
    Play(
        "press Me\nwait 0.2\npress Outfit1\npress Action\npress BoardScreen\nwait 0.2\ntap 0.3 0.75\nwait 1\npress "
        "Action");
    Quit();
    GoToFront();
    EXPECT_EQ(PlayerInfo::Instance().currentThemeIndex(), 1);
    EXPECT_EQ(State().profile.board, "board09");
}

TEST_F(MenusPlayTest, TheLayoutIs320WideOnTallScreensAnd480HighOnOthers) {
    GoToFront();
    const std::pair<const char*, int> cases[] = {
        {"720x1280", 568}, {"750x1334", 569}, {"480x800", 533}, {"640x960", 480}};
    for (const auto& [size, height] : cases) {
        Play(std::string("resize ") + size);
        EXPECT_EQ(screens().root->manualHeight(), height) << size;
    }
}

TEST(ActivateItemButtonTest, CountsDownInDaysForAnOfferAndInHoursForAnEvent) {
    const auto span = [](double hours) { return engine::TimeSpan::FromSeconds(hours * 3600 + 245); };
    EXPECT_EQ(ActivateItemButton::ExpireTimeLabelFormat(false, span(27)), "1 day 03:04:05");
    EXPECT_EQ(ActivateItemButton::ExpireTimeLabelFormat(false, span(51)), "2 days 03:04:05");
    EXPECT_EQ(ActivateItemButton::ExpireTimeLabelFormat(true, span(26)), "26:04:05 left");
    EXPECT_EQ(ActivateItemButton::ExpireTimeLabelFormat(true, span(-1)), "00:00:00 left");
}

}  // namespace
}  // namespace dashmere
