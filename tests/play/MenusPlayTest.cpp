/*
 * Checks the menus by scripted presses and by calls to UIScreenController, and compares what is on
 * screen, what was announced and which pages were opened. Two recorders in the fixture gather the
 * last two, and the tests switch them on once the front screen is up. To see what lasts, a test
 * quits and goes to the front again, which launches the game anew on what it saved. The last tests
 * resize the screen and measure the layout.
 */
#include <fstream>

#include "core/Game.h"
#include "engine/base/time/Time.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/device/storage/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/layout/WidgetRoot.h"
#include "profile/Globals.h"
#include "profile/OnlineSettings.h"
#include "profile/PlayerInfo.h"
#include "support/app/PlayTest.h"
#include "ui/navigation/UIScreen.h"
#include "ui/navigation/UIScreenController.h"
#include "ui/notices/UIMessageHelper.h"

namespace dashmere {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

const engine::Setting STORE_PAGE("store.pageUrl");

class MenusPlayTest : public PlayTest {
protected:
    MenusPlayTest() {
        options.framesPerSecond = 30;
        options.profile = {"TutorialCompleted=True"};
    }

    // This also launches the game, both at first and after Quit, so options have to be set before
    // it. The wait lets the front screen settle.
    void GoToFront() { Play("until FrontUI\nwait 2.2"); }
    static UIScreenController& screens() { return UIScreenController::Instance(); }

    void RecordOpenedPages() {
        // Requests are kept in order and with repeats, so a test can tell that a page was opened
        // once, or not at all.
        engine::Device::Instance().OpenUrl.Add([this](const std::string& page) { openedPages.push_back(page); });
    }

    // Notes each screen and popup that is shown, and "none left" when the last popup has closed.
    void ListenToScreens() {
        // The list begins with this call, so the front screen that is already up is not in it, but
        // its return after a popup is.
        screens().OnChangedScreen.Add(&listener, [this](const std::string& id) { heard.push_back(id); });
        screens().OnLastPopupClosed.Add(&listener, [this] { heard.emplace_back("none left"); });
    }

    std::vector<std::string> openedPages;
    engine::Tracked listener;
    std::vector<std::string> heard;
};

TEST_F(MenusPlayTest, EachMenuOpensWhereItWasLeftAndOnePressOfBackDoesOneThing) {
    GoToFront();
    // Back must lead to the front and no further; had it gone on to the quit question, a Quit
    // button would be there.
    Play("press Me\npress BoardScreen\nback");
    EXPECT_EQ(State().screen, "FrontUI");
    EXPECT_THAT(State().buttons, Not(Contains("Quit")));

    Play("press Me");
    EXPECT_EQ(State().screen, "BoardScreen");
    // The privacy popup lies over the settings, so the first back must uncover them and only the
    // next one close them.
    Play("press TrophiesScreen\npress FrontUI\npress Settings\nwait 0.3\npress Privacy\nwait 0.3\nback");
    EXPECT_EQ(State().popup, "SettingsPopup");
    Play("back");
    EXPECT_EQ(State().popup, "");
    EXPECT_THAT(State().buttons, Contains("Start"));
}

TEST_F(MenusPlayTest, TheSoundStaysOffAfterQuittingThroughTheConfirmation) {
    GoToFront();
    // The first back closes the settings and the second asks whether to quit; Return declines, and
    // the game must go on.
    Play("press Settings\nwait 0.3\npress Sound\nback\nback\npress Return\nwait 0.1");
    ASSERT_FALSE(session().hasEnded());
    Play("back\npress Quit");
    session().WaitUntil([&] { return session().hasEnded(); }, 1);
    EXPECT_TRUE(session().hasEnded());

    // The next launch can know about the sound only from what was saved.
    Quit();
    GoToFront();
    Play("press Settings\nwait 0.3");
    EXPECT_THAT(State().texts, Contains("Sound off"));
}

TEST_F(MenusPlayTest, TheSettingsQuitButtonAsksBeforeItEndsTheGame) {
    GoToFront();
    Play("press Settings\nwait 0.3\npress Quit\nwait 0.1\npress Return\nwait 0.1");
    ASSERT_FALSE(session().hasEnded());
    EXPECT_EQ(State().popup, "SettingsPopup");
    // The first Quit is the settings' own button, and the second answers the question.
    Play("press Quit\nwait 0.1\npress Quit");
    session().WaitUntil([&] { return session().hasEnded(); }, 1);
    EXPECT_TRUE(session().hasEnded());
}

// Pressed where a finger would, each close button must be the nearest thing under it, though the coin box stands just
// above that of the hoverboards.
TEST_F(MenusPlayTest, EachPopupOfTheFrontScreenClosesWithItsOwnButton) {
    GoToFront();
    for (const char* button : {"Missions", "Daily", "Hunt", "Settings", "Hoverboards"}) {
        Play(std::string("press ") + button + "\nwait 0.5\npress Close\nwait 0.5");
        EXPECT_EQ(State().popup, "") << button;
    }
}

TEST_F(MenusPlayTest, PopupsWaitTheirTurnAndAPushedOneGoesFirst) {
    GoToFront();
    ListenToScreens();

    // A pushed popup shows at once over the open one, while a queued one waits as long as another
    // is open. So the settings appear, the rating covers them, and the three backs uncover the
    // settings, bring the queued hoverboards and return to the front. The three bad requests leave
    // one error each, in the order they were made, and take no place in the queue.
    screens().PushPopup("SettingsPopup");
    screens().QueuePopup("HoverboardPopup");
    screens().QueuePopup("NoSuchPopup");
    screens().QueuePopup("PrivacyPolicyPopup");
    screens().PushScreen("");
    screens().PushPopup("RatingPopup");
    Play("back\nback\nback");
    EXPECT_THAT(
        heard, ElementsAre("SettingsPopup", "RatingPopup", "SettingsPopup", "HoverboardPopup", "FrontUI", "none left"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NoSuchPopup"), HasSubstr("PrivacyPolicyPopup\" is neither"),
                                          HasSubstr("no screen")));
}

// Only the celebration is held once, since it opens every pending reward; any other popup asked for twice comes twice.
TEST_F(MenusPlayTest, APopupAskedForTwiceIsShownTwice) {
    GoToFront();
    ListenToScreens();

    // With nothing open, the first request shows at once and the others wait. The later one for
    // the settings is not merged with the first, though it is the same popup.
    screens().QueuePopup("SettingsPopup");
    screens().QueuePopup("HoverboardPopup");
    screens().QueuePopup("SettingsPopup");
    Play("back\nback\nback");
    EXPECT_THAT(heard, ElementsAre("SettingsPopup", "HoverboardPopup", "SettingsPopup", "FrontUI", "none left"));
}

// The second board is a coin short: the alert says so, and the button takes the next click as soon as it has gone.
TEST_F(MenusPlayTest, TheSingleUseBoardsButtonCountsWhatItBuysAndTakesTheClickAfterAFailure) {
    // A board costs 300, so 599 pays for the first and leaves 299.
    options.profile.insert(options.profile.end(), {"AmountOfCoins=599", "hoverboard=0"});
    GoToFront();
    screens().QueuePopup("HoverboardPopup");
    const auto owned = [] { return PlayerInfo::Instance().GetUpgradeAmount(PowerupType::hoverboard); };
    Play("wait 0.3");
    const auto label = [](const char* path) {
        return engine::Scene::FindObject("HoverboardPopup")->Find(path)->GetComponent<engine::Label>()->text();
    };
    EXPECT_EQ(label("Window/Buy/Face/Label"), "300");

    Play("press Buy\nwait 0.1");
    EXPECT_EQ(owned(), 1);
    EXPECT_EQ(State().profile.coins, 299);
    EXPECT_EQ(label("Window/Owned/Amount"), "1");

    // This purchase fails: the count stays at 1, and the alert has to be dismissed before the next
    // click.
    Play("press Buy\nwait 0.1");
    EXPECT_EQ(owned(), 1);
    Play("press AlertButton1\nwait 0.1");
    // Exactly the price, the least that must be enough, so the purchase leaves 0.
    PlayerInfo::Instance().SetAmountOfCoins(300);
    Play("press Buy\nwait 0.1");
    EXPECT_EQ(owned(), 2);
    EXPECT_EQ(State().profile.coins, 0);
    EXPECT_EQ(label("Window/Owned/Amount"), "2");
}

TEST_F(MenusPlayTest, GoingBackAndASwallowedLastCloseTellNobody) {
    GoToFront();
    ListenToScreens();

    screens().PushScreen("CharacterScreen");
    // Drops the push itself, so that anything BackToPrevious announced would stand first in the
    // list.
    heard.clear();
    screens().BackToPrevious();
    EXPECT_EQ(screens().GetTopScreenName(), "FrontUI");

    screens().QueuePopup("SettingsPopup");
    // The flag holds for one close, which resets it, so the second close is announced in full
    // again.
    screens().ignoreLastPopupClosed = true;
    screens().ClosePopup();
    EXPECT_FALSE(screens().ignoreLastPopupClosed);
    screens().QueuePopup("SettingsPopup");
    screens().ClosePopup();
    // FrontUI is heard after both closes, but "none left" only after the second, whose close was
    // not swallowed.
    EXPECT_THAT(heard, ElementsAre("SettingsPopup", "FrontUI", "SettingsPopup", "FrontUI", "none left"));
}

TEST_F(MenusPlayTest, ALoginBonusWaitsUntilTheRunIsLeft) {
    GoToFront();
    Play("press Start\nwait 3");
    // Asked for in the middle of a run, the popup must hold back until the pause screen is up.
    UIScreenController::QueueFacebookPayoutPopup();
    Play("wait 0.2");
    EXPECT_EQ(State().popup, "");
    Play("back\nwait 0.3");
    EXPECT_EQ(State().screen, "PauseUI");
    EXPECT_EQ(State().popup, "FacebookPayoutPopup");
}

TEST_F(MenusPlayTest, BannersFollowEachOtherOnRealTimeAndOverlappingMessagesAllEnd) {
    GoToFront();
    // With the game's time stopped, the banners can move on only by real time.
    engine::Time::SetScale(0);
    // Both kinds of banner share one line: after 2 seconds only the first shows, and after 5 only
    // the second.
    screens().QueueErrorMessageSlidein("First");
    screens().QueueSlideIn(SlideInType::Unlock, "Second");
    Play("wait 2");
    EXPECT_THAT(State().texts, ::testing::AllOf(Contains("First"), Not(Contains("Second"))));
    Play("wait 3");
    EXPECT_THAT(State().texts, ::testing::AllOf(Not(Contains("First")), Contains("Second")));

    engine::Time::SetScale(1);
    // One message is put up directly and two are queued behind it a second later. Two must be
    // showing 2 seconds after that, and 3 seconds on, Three must appear within 0.1, so no earlier
    // message may still be holding the place.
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
    // An older version as the last one seen makes the next launch the first after an update.
    engine::Preferences::SetString(Globals::LAST_SEEN_BUNDLE_VERSION_KEY, "0.9");
    Quit();
    GoToFront();
    EXPECT_EQ(State().popup, "WelcomePopup");
    Play("press Ok\nwait 0.5");
    EXPECT_EQ(State().popup, "");
    Quit();
    GoToFront();
    EXPECT_EQ(State().popup, "");
}

TEST_F(MenusPlayTest, ANewerVersionIsOfferedOnceForEachVisit) {
    options.onlineSettingsFile = options.launch.dataFolder + "/settings.txt";
    const auto publish = [&](const std::string& version) {
        // The file is overwritten whole, so it offers only the version published last, and the
        // game learns of it with its next download.
        std::ofstream(options.onlineSettingsFile)
            << "[latestversion] " << version << "\n[latestversion_changelist] Gulls\n";
    };
    publish("0.9");
    GoToFront();
    RecordOpenedPages();
    EXPECT_EQ(State().popup, "");

    publish("10.0");
    OnlineSettings::Instance().DownloadNow();
    // The offer comes with the return to the front screen, so the test leaves it and goes back.
    Play("wait 0.2\npress Me\nback\nwait 0.4");
    ASSERT_EQ(State().popup, "UpdateAppPopup");
    EXPECT_THAT(State().texts, Contains(HasSubstr("Gulls")));
    // The game returns with the offer still open. One back must clear the screen, which it would
    // not if a second copy had been queued.
    Play("background\nforeground\nback");
    EXPECT_EQ(State().popup, "") << "it was queued behind itself";

    // A new visit brings the offer again, but after Ok another return to the front within that
    // visit must not.
    Play("background\nforeground\nwait 0.4\npress Ok\npress Me\nback");
    EXPECT_EQ(State().popup, "");
    EXPECT_THAT(openedPages, ElementsAre(engine::Config::Text(STORE_PAGE)));
}

TEST_F(MenusPlayTest, ARatingIsAskedForEveryFifteenRunsUntilItIsAnswered) {
    options.profile.emplace_back("HighestScore=900000");
    GoToFront();
    RecordOpenedPages();
    PlayerInfo& player = PlayerInfo::Instance();
    // The run is counted as it ends, and the prompt comes after the count-up.
    const auto popupAfterRun = [&](int run) {
        // One short of the number asked for, since the end of the run adds one: 14 becomes 15, and
        // the prompt is due. Nothing is played; the start and the end are called directly.
        player.SetRatingAskCounter(run - 1);
        Game::Instance().OnGameStarted();
        screens().GameOverTriggered();
        EXPECT_EQ(player.ratingAskCounter(), run);
        Play("wait 2");
        return State().popup;
    };
    EXPECT_EQ(popupAfterRun(14), "");
    Play("back");

    ASSERT_EQ(popupAfterRun(15), "RatingPopup");
    Play("press Cancel\nback");
    // The count is due again at 30, but the prompt at 15 has used up this version.
    EXPECT_EQ(popupAfterRun(30), "") << "for the same version";
    Play("back");

    player.SetLastVersionRated("0.9");
    ASSERT_EQ(popupAfterRun(45), "RatingPopup");
    Play("press NotAgain\npress Cancel\nback");
    // Puts the version out of the way once more, so that only NotAgain can explain the silence at
    // 60.
    player.SetLastVersionRated("0.9");
    EXPECT_EQ(popupAfterRun(60), "") << "after being told not to";
    EXPECT_THAT(openedPages, IsEmpty());

    // Lifts the refusal, to show that Rate sets it by itself.
    player.SetNeverAskForRating(false);
    screens().QueuePopup("RatingPopup");
    Play("wait 0.4\npress Rate");
    EXPECT_TRUE(player.neverAskForRating());
    EXPECT_THAT(openedPages, ElementsAre(Globals::RATING_URL()));
}

TEST_F(MenusPlayTest, ThePrivacyPageOpensOnlyWhenItHasAnAddress) {
    GoToFront();
    RecordOpenedPages();
    Play("press Settings\nwait 0.3");
    // Yes is pressed in both passes, yet the list must end with a single page.
    for (const char* address : {"", "https://example.org/privacy"}) {
        engine::Config::Set("privacy.policyUrl", address);
        Play("press Privacy\nwait 0.3\npress Yes");
    }
    EXPECT_THAT(openedPages, ElementsAre("https://example.org/privacy"));
}

// The shop's list leaves 148 of the height to its page: 70 above it, and 78 below.
// The popup opens over the front screen's best score, so on every phone shape its coin box keeps inside its own sheet;
// and on a sharp screen its board is drawn from the finer art, at half the scale of its holder.
TEST_F(MenusPlayTest, TheHoverboardPopupKeepsItsCoinBoxInsideItsSheetOnEveryPhone) {
    GoToFront();
    Play("press Hoverboards\nwait 1");
    const engine::Object& popup = screens().GetScreenFromCache("HoverboardPopup")->object();
    const engine::Object& sheet = *popup.Find("Window/Paper");
    const engine::Object& box = *popup.Find("CoinboxQuick");
    for (const char* size : {"720x1080", "1080x1920", "1080x2340", "1080x2400"}) {
        Play(std::string("resize ") + size + "\nwait 0.5");
        const engine::Rect paper = sheet.GetComponent<engine::Widget>()->localRect();
        for (const engine::Ref<engine::Widget>& part : box.GetComponentsInChildren<engine::Widget>()) {
            if (part->alpha() <= 0) continue;  // the box's clear plates and shadow
            // The box is not a child of the sheet, so their local rectangles cannot be compared
            // until the part's has been moved into the sheet's coordinates.
            const engine::Rect shown = engine::TransformRect(part->localRect(), part->object(), sheet);
            const bool inside = shown.x >= paper.x && shown.y >= paper.y &&
                                shown.x + shown.width <= paper.x + paper.width &&
                                shown.y + shown.height <= paper.y + paper.height;
            EXPECT_TRUE(inside) << size << ": " << part->object().Path();
        }
    }

    const engine::Object& board = *popup.Find("Window/Art/Board");
    EXPECT_EQ(board.GetComponent<engine::Sprite>()->spriteName(), "icon_upgrades_hoverboard_hi");
    // The holder halves what it holds, so the board's 184 is drawn at 92.
    EXPECT_EQ(board.parent()->localScale(), engine::Vec3(0.5f, 0.5f, 1));
    EXPECT_EQ(engine::Vec2(board.localScale()), engine::Vec2(184, 184)) << "twice the size it is drawn at";
}

// A taller phone shows more of the street above the runner, not more floor between its feet and the footer.
TEST_F(MenusPlayTest, OnTallPhonesTheFrontScreensRunnerStandsAsHighAboveTheFooterAsOn9By16) {
    GoToFront();
    // Gives the height of the world's origin on the screen in screen widths: 270 pixels up at a
    // width of 1080 is 0.25. The three sizes compared share their width and differ in height.
    const auto feetAboveFoot = [this](const char* size) {
        Play(std::string("resize ") + size + "\nwait 0.5");
        const engine::Camera& camera = *engine::Camera::Main();
        return camera.WorldToScreenPoint(engine::Vec3(0)).y / camera.pixelRect().width;
    };
    const float onNineBySixteen = feetAboveFoot("1080x1920");
    // The tolerance is a share of the width too: 0.08 of 1080 is about 86 pixels.
    for (const char* size : {"1080x2340", "1080x2400"})
        EXPECT_NEAR(feetAboveFoot(size), onNineBySixteen, 0.08f) << size;
}

TEST_F(MenusPlayTest, TheLayoutIs320WideOnTallScreensAnd480HighOnOthersAndAListFillsWhatItsPageLeaves) {
    GoToFront();
    Play("press Shop\nwait 0.4");
    const engine::Object& list = *screens().GetScreenFromCache("UpgradesUI_shop")->object().Find("List");
    // On tall screens the height is 320 times the ratio of height to width, cut to a whole number:
    // 720x1280 gives 568.9 and so 568, 480x800 gives 533.3 and so 533. At 640x960 both rules meet
    // in 480.
    const std::pair<const char*, int> cases[] = {
        {"720x1280", 568}, {"750x1334", 569}, {"480x800", 533}, {"640x960", 480}};
    for (const auto& [size, height] : cases) {
        Play(std::string("resize ") + size + "\nwait 0.1");
        EXPECT_EQ(screens().root->manualHeight(), height) << size;

        const auto shown = static_cast<float>(height - 148);
        const int halfHeight = height / 2;  // in whole units, as the rows are laid out
        // The list keeps 78 below and 70 above, so its middle lies half the difference, 4, over
        // the screen's. For 568 it is 420 high, and 78 + 210 equals 4 + 284, so 288. For 569 the
        // half is cut to 284, and the middle stays 288.
        const auto middle = static_cast<float>(4 + halfHeight);
        // Scrolling moves the view and its window opposite ways.
        const engine::Object& view = *list.Find("View");
        const engine::Vec4 window = view.GetComponent<engine::Panel>()->clipRange;
        EXPECT_FLOAT_EQ(window.y + view.localPosition().y, middle) << size;
        EXPECT_EQ(window.w, shown) << size;
        EXPECT_EQ(list.Find("Handle")->localScale().y, shown) << size;
        // The rows begin 2 units under the list's upper edge, where the bar stands: for 568, at
        // 496 and 498.
        EXPECT_EQ(list.Find("View/Rows")->localPosition().y, static_cast<float>(height - 72)) << size;
        EXPECT_EQ(list.Find("Bar")->localPosition().y, static_cast<float>(height - 70)) << size;
    }
}

}  // namespace
}  // namespace dashmere
