/*
 * Plays the game by script through the runners' and boards' carousels: choosing, buying, timed
 * events and offers, stickers, badges and the layout in windows of many shapes. A test reaches the
 * front screen, changes the profile or the online settings, opens a carousel with taps and drags,
 * and compares State() with what UIModelController says is shown. Events come from a settings file
 * that StartEvent rewrites and the game reads again on DownloadNow. The NextShow() flags of the
 * two screens are requests for the next opening, so they are set before the button is pressed.
 */
#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "common/device/DeviceInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/content/Prefabs.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/touch/TouchArea.h"
#include "missions/events/DZEventsManager.h"
#include "presentation/runner/CharacterModel.h"
#include "profile/OnlineSettings.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/StickerManagers.h"
#include "profile/text/Strings.h"
#include "support/app/PlayTest.h"
#include "ui/carousels/ActivateItemButton.h"
#include "ui/carousels/BoardScreen.h"
#include "ui/carousels/CharacterScreen.h"
#include "ui/carousels/NotificationHelpers.h"
#include "ui/carousels/OverlayHelpers.h"
#include "ui/models/HoverboardModelPreviewFactory.h"
#include "ui/models/UIModelController.h"
#include "ui/navigation/UIScreen.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;
using BoardType = Hoverboards::BoardType;
using CharacterType = Characters::CharacterType;

class CarouselsPlayTest : public PlayTest {
protected:
    CarouselsPlayTest() {
        options.framesPerSecond = 30;
        options.profile = {"TutorialCompleted=True"};
        options.onlineSettingsFile = options.launch.dataFolder + "/settings.txt";
        // Opening the stream creates the file, empty, so a launch finds settings without an event
        // until a test writes some.
        std::ofstream(options.onlineSettingsFile).flush();
    }

    void GoToFront() { Play("until FrontUI\nwait 2.2"); }

    // The event runs from now, for so many seconds.
    void StartEvent(const std::string& type, const std::string& value, int seconds, const std::string& more = "") {
        // The game must be running, since the player and the settings are reached through their
        // instances; the callers use GoToFront first. The start lies a second back, so the event
        // is on at once. The file is replaced whole, so an earlier event or setting goes with it.
        const std::int64_t now = engine::DateTime::UtcNow().unixSeconds();
        std::ofstream(options.onlineSettingsFile) << "[event_start] " << now - 1 << "\n[event_end] " << now + seconds
                                                  << "\n[event_type] " << type << "\n[event_value] " << value << '\n'
                                                  << more;
        // Marks the event's popup as shown up to the event's end, so that it does not come up by
        // itself over the screen under test.
        player().SetLastTimeEventPopupHasBeenForcedShown(now + seconds);
        OnlineSettings::Instance().DownloadNow();
        Play("wait 0.2");
    }

    static void Ride(BoardType board) {
        player().UnlockHoverboard(board);
        models().SelectCurrentlyShownBoard(board);
    }

    // By taps on the neighbouring cell.
    void ShowInCarousel(CharacterType character) {
        // Positions in characterOrder give the side to tap: a runner earlier in the order lies to
        // the left. The side is chosen once, as each tap brings the next cell closer to the
        // target.
        const auto place = [](CharacterType listed) { return std::ranges::find(Characters::characterOrder, listed); };
        const char* tap = place(character) < place(shownCharacter()) ? "tap 0.3 0.71\nwait 1" : "tap 0.7 0.71\nwait 1";
        // Gives up after 30 taps without a word, so callers check afterwards that the runner was
        // reached.
        for (int taps = 0; taps < 30 && shownCharacter() != character; ++taps) Play(tap);
    }

    // A window's size, and where the first cell to the right is in it, a little off its middle either way.
    using TapsInWindow = std::tuple<const char*, double, double>;

    // From the front, each tap centres the cell under it: the one to the right, then the first again.
    void ExpectTapsToFindTheirCells(std::initializer_list<TapsInWindow> windows) {
        GoToFront();
        Play("press Me\nwait 0.2");
        // Taken before the resizing, as the cell that each round starts from and returns to. It
        // must not be the last in the order, because its neighbour is read through std::next.
        const auto first = std::ranges::find(Characters::characterOrder, shownCharacter());
        for (const auto& [size, left, right] : windows) {
            Play(std::string("resize ") + size);
            for (const double x : {left, right}) {
                // The first wait lets the resize, or the move back from the previous tap, come to
                // rest; a cell still on its way would not be under the finger.
                Play(fmt::format("wait 1\ntap {} 0.75\nwait 1", x));
                EXPECT_EQ(shownCharacter(), *std::next(first)) << size << " at " << x;
                // The way back is the mirror image: after a tap at 0.63 the first cell is looked
                // for at 0.37.
                Play(fmt::format("tap {} 0.75\nwait 0.1", 1 - x));
                EXPECT_EQ(shownCharacter(), *first) << size << " at " << 1 - x;
            }
        }
    }

    static PlayerInfo& player() { return PlayerInfo::Instance(); }
    static UIModelController& models() { return UIModelController::Instance(); }
    // The runner in the middle of the carousel, which need not be the one selected: that one is in
    // State().profile.character.
    static CharacterType shownCharacter() { return models().currentlyShownModel(); }
};

TEST_F(CarouselsPlayTest, TheCarouselSettlesOnACharacterThatCanBeSelectedOnlyOnceOwned) {
    GoToFront();
    // A short drag to the right that ends between cells, so the carousel has to settle on one by
    // itself.
    Play("press Me\nwait 0.2\ndrag 0.4 0.75 0.56 0.75\nwait 1.5");
    ASSERT_NE(shownCharacter(), CharacterType::runner00);
    const CharacterType locked = shownCharacter();
    EXPECT_THAT(State().buttons, Not(Contains("Action")));
    Play("tap 0.5 0.75");
    EXPECT_EQ(State().profile.character, "runner00");

    // One token short of the price, the runner still counts as locked, even after the screen has
    // been opened again.
    player().CollectToken(locked, Characters::characterData.at(locked).Price - 1);
    Play("back\npress Me\nwait 0.2");
    EXPECT_THAT(State().buttons, Not(Contains("Action")));
    // With the listeners cleared, nobody is told of the last token, and the tap on the middle cell
    // has to find the runner owned.
    player().OnTokenCollected.Clear();
    player().CollectToken(locked, 1);
    Play("tap 0.5 0.75");
    EXPECT_EQ(State().profile.character, engine::NameOf(locked));
    EXPECT_THAT(State().texts, Contains("Selected"));
}

TEST_F(CarouselsPlayTest, OutfitsAndBoardsThatAreOwnedAreSelectedAndKept) {
    GoToFront();
    player().UnlockTheme(CharacterType::runner00, 1);
    player().UnlockHoverboard(Hoverboards::BoardType::board09);
    Play(
        "press Me\nwait 0.2\npress Outfit1\npress Action\npress BoardScreen\nwait 0.2\ntap 0.3 0.75\nwait 1\npress "
        "Action");
    // A new launch shows that outfit and board were stored and not just held by the running game.
    Quit();
    GoToFront();
    EXPECT_EQ(player().currentThemeIndex(), 1);
    EXPECT_EQ(State().profile.board, "board09");
}

// An outfit or a board that costs nothing is a gift, and taking it costs nothing.
TEST_F(CarouselsPlayTest, WhatCostsNothingIsOfferedAsAGift) {
    GoToFront();
    Play("press Me\nwait 0.2\npress Outfit1\nwait 0.2");
    const auto offer = engine::Scene::FindObject("CharacterScreen")->Find("Details/Action/Face/Buy");
    // The whole chain of parents is checked here, so activeSelf is enough for the children below.
    ASSERT_TRUE(offer->activeInHierarchy());
    EXPECT_EQ(offer->Find("Price")->GetComponent<engine::Label>()->text(), "FREE");
    EXPECT_TRUE(offer->Find("Gift")->activeSelf());
    EXPECT_FALSE(offer->Find("Key")->activeSelf());

    const int keys = State().profile.keys;
    Play("press Action\nwait 0.5");
    EXPECT_TRUE(player().IsThemeUnlockedForCharacter(CharacterType::runner00, 1));
    EXPECT_EQ(State().profile.keys, keys);
}

// The purchase's celebration hides the whole screen, so the carousel comes back with it and not from behind a popup.
TEST_F(CarouselsPlayTest, ABoughtOutfitGoesOnTheCarouselsModelOnceItsCelebrationIsOver) {
    options.profile.emplace_back("AmountOfKeys=100");
    GoToFront();
    // The outfit worn by this runner's model in the carousel, or -1 when the carousel has no such
    // runner.
    const auto outfitInCarousel = [] {
        for (const auto& overlay : engine::Scene::FindAll<CharacterOverlayHelper>()) {
            if (overlay->GetCharacterType() == CharacterType::runner00) return overlay->GetCharacterThemeIndex();
        }
        return -1;
    };
    Play("press Me\nwait 0.2");
    ASSERT_EQ(outfitInCarousel(), 0);

    Play("press CharThemeBtn2\npress Action\nwait 0.5");
    // The celebration takes several taps to go through. The count is capped so that a popup that
    // stays fails the assertion below and does not hang the test.
    for (int tap = 0; tap < 6 && !State().popup.empty(); ++tap) Play("wait 1\ntap 0.5 0.1");
    ASSERT_EQ(State().popup, "");
    Play("wait 0.1");
    // Without this check a purchase that failed would leave 0 on both sides, and the comparison
    // below would pass.
    EXPECT_GT(player().currentThemeIndex(), 0);
    EXPECT_EQ(outfitInCarousel(), player().currentThemeIndex());
}

TEST_F(CarouselsPlayTest, CentringAnUnseenRunnerTakesOneOffTheRunnersCounter) {
    GoToFront();
    // The first match in carousel order is taken. Coming from a runner before it, the taps pass
    // none that is both unseen and active, so just one should leave the counter.
    const auto found = std::ranges::find_if(Characters::characterOrder, [](CharacterType character) {
        return !CharacterStickerManager::hasCharacterBeenSeen(character) && player().isCharacterActive(character);
    });
    ASSERT_NE(found, Characters::characterOrder.end());
    const CharacterType unseen = *found;
    // What the counter on the runners' tab shows, or nothing while it is hidden.
    const auto counter = [] {
        const engine::Object& badge = engine::Scene::FindAll<CharactersNotificationHelper>().at(0)->object();
        const auto label = badge.Find("Count")->GetComponent<engine::Label>();
        return label->enabled() ? label->text() : "";
    };
    Play("press Me\nwait 0.2");
    const std::string before = counter();
    // Besides proving that there is something to count, this keeps std::stoi below from throwing
    // on an empty text.
    ASSERT_NE(before, "");

    ShowInCarousel(unseen);
    EXPECT_TRUE(CharacterStickerManager::hasCharacterBeenSeen(unseen));
    // From "3" the counter goes to "2"; from "1" it goes to nothing, since a count of zero hides
    // the label.
    const int left = std::stoi(before) - 1;
    EXPECT_EQ(counter(), left > 0 ? std::to_string(left) : "");
}

TEST_F(CarouselsPlayTest, ATapFindsItsCellInAWindowOfAnyShape) {
    // In the square window the cell lies nearer the middle, between 0.585 and 0.665 of the width,
    // since the carousel fills less of it.
    ExpectTapsToFindTheirCells({{"540x810", 0.63, 0.75}, {"540x1170", 0.63, 0.75}, {"720x720", 0.585, 0.665}});
}

// A tablet lays the carousel out as a phone does. In the 768x1024 window the picture has bars at its sides.
TEST_F(CarouselsPlayTest, ATapFindsItsCellOnATablet) {
    options.device.dpi = 132;
    // The tablet's values fit a picture two thirds as wide as it is high: 1024 * 2/3 is 683
    // pixels, or 0.889 of the window. The offset 0.25 of the narrow window becomes 0.25 * 0.889 =
    // 0.222, hence 0.722.
    ExpectTapsToFindTheirCells({{"768x1024", 0.616, 0.722}, {"800x1280", 0.63, 0.75}});
    // Without this the taps could pass while the game still took the device for a phone.
    EXPECT_EQ(DeviceInfo::Instance().formFactor, DeviceInfo::FormFactor::iPad);
}

// The title shows only where the tallest runner's crown leaves it room, whatever the shape that gives the layout.
TEST_F(CarouselsPlayTest, TheTitleGoesWhereTheLayoutIsTooShortForIt) {
    GoToFront();
    Play("press Me\nwait 0.2");
    const engine::Object& title =
        *UIScreenController::Instance().GetScreenFromCache("CharacterScreen")->object().Find("Top/Title");
    // Height over width is what decides. The tallest shape without a title is 700x1100, at 1.57,
    // and the first with one is 480x800, at 1.67, so the change lies between them.
    const std::pair<const char*, bool> cases[] = {
        {"320x480", false}, {"768x1024", false}, {"700x1100", false}, {"480x800", true}, {"540x960", true}};
    for (const auto& [size, isShown] : cases) {
        Play(std::string("resize ") + size + "\nwait 0.1");
        EXPECT_EQ(title.activeSelf(), isShown) << size;
    }
}

// Five cells fit on the shelf; the models beyond them would reach over the page's edge.
TEST_F(CarouselsPlayTest, OnlyTheModelsOnTheShelfAreShown) {
    GoToFront();
    Play("press Me\nwait 1");
    const auto shownModels = [] {
        const engine::Object& screen = UIScreenController::Instance().GetScreenFromCache("CharacterScreen")->object();
        const std::vector<engine::Ref<engine::Object>> models = screen.Find("Shelf/Carousel/Models")->children();
        return std::ranges::count_if(models, [](const auto& model) { return model->activeSelf(); });
    };
    EXPECT_EQ(shownModels(), 5);
    // After scrolling, other models are on the shelf, and the count shows that those which left
    // were switched off as the new ones came on.
    Play("drag 0.8 0.75 0.2 0.75\nwait 2");
    EXPECT_EQ(shownModels(), 5);
}

// On a tall screen the extra height goes to the gaps about the runner, not all above its head.
TEST_F(CarouselsPlayTest, TheRunnerStandsAsFarBelowTheTitleAsAboveTheShelfOnATallScreen) {
    GoToFront();
    Play("press Me\nwait 1");
    const UIScreenController& screens = UIScreenController::Instance();
    const engine::Object& page = screens.GetScreenFromCache("CharacterScreen")->object();
    // The runner and the page are drawn by different cameras, so world heights cannot be compared.
    // Viewport heights can, as both are shares of the same screen.
    const auto heightOnScreen = [](const engine::Camera& camera, engine::Vec3 point) {
        return camera.WorldToViewportPoint(point).y;
    };
    for (const char* size : {"1080x2340", "1080x2400"}) {
        Play(std::string("resize ") + size + "\nwait 1");
        // The runner stands on its model's origin; the highest of its joints is the raised hand.
        const engine::Object& runner = models().GetActiveCharacterModel()->object();
        const float feet = heightOnScreen(*screens.Camera3D, runner.position());
        float head = feet;
        // Walks the whole tree of joints and keeps the highest point. A std::function is used
        // because the lambda has to call itself by name.
        const std::function<void(const engine::Object&)> reach = [&](const engine::Object& joint) {
            head = std::max(head, heightOnScreen(*screens.Camera3D, joint.position()));
            for (const auto& next : joint.children()) reach(*next);
        };
        reach(runner);
        const float title = heightOnScreen(*screens.Camera2DNormal, page.Find("Top/Title")->position());
        // The shelf's upper edge is taken from its touch area: half the height above the centre in
        // the area's own space, then turned into a world position.
        const auto& shelf = *page.Find("Shelf/Handle")->GetComponent<engine::TouchArea>();
        const engine::Vec3 shelfTop =
            shelf.object().TransformPoint(shelf.center + engine::Vec3(0, shelf.size.y / 2, 0));
        const float cells = heightOnScreen(*screens.Camera2DNormal, shelfTop);
        // The upper gap over the lower one. Equal gaps give 1, and anything from 0.6 to 1.4
        // passes.
        EXPECT_NEAR((title - head) / (feet - cells), 1, 0.4) << size;
    }
}

TEST_F(CarouselsPlayTest, ATrialEndsOnTheBoardThatThePlayerHadChosen) {
    GoToFront();
    Ride(BoardType::board09);
    // The trial lasts 8 seconds from here. The later wait of 8 seconds starts after the trial was
    // taken and its popup closed, so it is sure to run past the end.
    StartEvent("SpecialPowerBoard", "board07", 8);
    Play("press Me\npress BoardScreen\nwait 0.2\npress Action");
    EXPECT_EQ(State().profile.board, "board07");
    for (int tap = 0; tap < 6 && !State().popup.empty(); ++tap) Play("wait 1\ntap 0.5 0.1");
    ASSERT_EQ(State().popup, "");
    // The board on trial is already the chosen one, so the button has nothing left to offer.
    EXPECT_THAT(State().buttons, Not(Contains("Action")));

    Play("wait 8");
    EXPECT_EQ(State().profile.board, "board09");
}

TEST_F(CarouselsPlayTest, AnEventWhoseBoardIsNotOnTheShelfLeavesThePlayersInTheMiddle) {
    GoToFront();
    Ride(BoardType::board09);
    for (const char* value : {"board28", "raft"}) {
        StartEvent("SpecialPowerBoard", value, 100);
        Play("press Me\nwait 0.1");
        // The runners' button may open either carousel: after the first round the boards were the
        // last one visited.
        if (State().screen != "BoardScreen") Play("press BoardScreen\nwait 0.1");
        EXPECT_EQ(models().currentlyShownHoverboard(), BoardType::board09) << value;
        Play("back");
    }
}

TEST_F(CarouselsPlayTest, ABoardWithoutAPreviewIsLeftOut) {
    GoToFront();
    HoverboardModelPreviewFactory::Instance().Destroy();
    // Lets the old factory go before the new one is built, so that the screen finds just the one
    // with a single board.
    Play("wait 0.1");
    engine::Prefabs::Build(engine::Value::Parse(R"(
        components:
          HoverboardModelPreviewFactory:
            hoverboards:
              - {name: Hoverboard, hoverboardPrefab: {prefab: Boards/board00}, clipHangtime: Clips/Board#h_showOff,
                 clipRun: Clips/Board#h_run})",
                                                "test")
                               .Named("Factory"));

    Play("press Me\npress BoardScreen\nwait 0.1");
    // The player's board has no entry in the new factory. That is reported as an error, and the
    // carousel still opens with what it has.
    EXPECT_THAT(TakeErrors(), Contains("Board: 'Board09' not found."));
    // A drag this long would carry a full shelf several cells along; here board00 is the one cell
    // to settle on.
    Play("drag 0.8 0.75 0.2 0.75\nwait 1");
    EXPECT_EQ(models().currentlyShownHoverboard(), BoardType::board00);
}

TEST_F(CarouselsPlayTest, AnEventsRunnerIsCentredOnlyByItsExactNameAndItsRibbonTakesAnyText) {
    GoToFront();
    // The text is cut at the semicolons and the parts are trimmed, so "Ahoy " shows as "Ahoy". In
    // the third part {0} becomes the runner's name, while {7:zz} names nothing and stays as
    // written.
    StartEvent("ExpiredLimitedCharacter", "runner16", 100, "[event_ribbon_text] Ahoy ; there;{0} {7:zz}\n");
    Play("press Me\nwait 0.2");
    EXPECT_EQ(shownCharacter(), CharacterType::runner16);
    const std::string runner = Strings::Get(Characters::characterData.at(CharacterType::runner16).name);
    EXPECT_THAT(State().texts, IsSupersetOf<std::string>({"Ahoy", "there", runner + " {7:zz}"}));

    Play("back");
    // The name differs in case alone, so no runner is centred and runner00 stays in the middle.
    // The text has two parts in place of three, and the ribbon reads "Back in town!".
    StartEvent("ExpiredLimitedCharacter", "RUNNER16", 100, "[event_ribbon_text] Too;short\n");
    // The runners' screen was already shown for the first event, so it is asked to take up the new
    // one.
    CharacterScreen::NextShow().forceRefreshOnCharacterScreen = true;
    Play("press Me\nwait 0.2");
    EXPECT_EQ(shownCharacter(), CharacterType::runner00);
    EXPECT_THAT(State().texts, Contains("Back in town!"));
    // Exactly one error is allowed, and it must quote the name as it was written in the settings.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("RUNNER16")));
}

// The second of this runner's outfits comes first on the picker.
TEST_F(CarouselsPlayTest, ThePickerListsOutfitsInTheirOwnOrderAndKeepsTheirNumbers) {
    GoToFront();
    Play("press Me\nwait 0.2");
    ShowInCarousel(CharacterType::runner02);
    ASSERT_EQ(shownCharacter(), CharacterType::runner02);
    // A button's place is not the outfit's number: Outfit1 brings up number 2, and CharThemeBtn2
    // number 1. The models and the profile go by the number.
    Play("press Outfit1\nwait 0.2");
    EXPECT_EQ(models().currentlyShownThemeIndex(), 2);
    Play("press CharThemeBtn2\nwait 0.2");
    EXPECT_EQ(models().currentlyShownThemeIndex(), 1);
    Play("press Outfit0\nwait 0.2");
    EXPECT_EQ(models().currentlyShownThemeIndex(), 0);
}

// The bee and the honeycomb board are on offer until the 27th of March.
TEST_F(CarouselsPlayTest, AnOfferCountsItsLastDaysOnTheSticker) {
    // Whole days are counted to the start of the 27th. Noon on the 24th leaves 2.5 days, shown as
    // 2; the 25th leaves 1.5, shown as 1; the 26th leaves half a day, which counts as the last.
    const std::tuple<const char*, std::vector<std::string>, std::vector<std::string>> cases[] = {
        {"2014-03-24T12:00:00", {"2 DAYS", "LEFT"}, {"2 DAYS", "LEFT"}},
        {"2014-03-25T12:00:00", {"1 DAY", "LEFT"}, {"1 DAY", "LEFT"}},
        {"2014-03-26T12:00:00", {"LAST", "DAY"}, {"LAST", "DAY"}},
    };
    for (const auto& [clock, runnerSticker, boardSticker] : cases) {
        options.clock = clock;
        GoToFront();
        Play("press Me\nwait 0.2");
        ShowInCarousel(CharacterType::runner17);
        ASSERT_EQ(shownCharacter(), CharacterType::runner17) << clock;
        EXPECT_THAT(State().texts, IsSupersetOf(runnerSticker)) << clock;
        Play("press BoardScreen\nwait 0.2");
        for (int tap = 0; tap < 30 && models().currentlyShownHoverboard() != BoardType::board10; ++tap) {
            Play("tap 0.7 0.71\nwait 1");
        }
        ASSERT_EQ(models().currentlyShownHoverboard(), BoardType::board10) << clock;
        EXPECT_THAT(State().texts, IsSupersetOf(boardSticker)) << clock;
        // The clock is a launch option, so each date needs a launch of its own.
        Quit();
    }
}

// One runner's offer ends while the player looks at it, and another's begins at that moment; then a board's ends.
TEST_F(CarouselsPlayTest, AnOfferThatEndsOrBeginsWhileItsCarouselIsShownIsFollowedAtOnce) {
    // Plenty of both, so that a purchase refused below is refused for the date and not for want of
    // money.
    options.profile.insert(options.profile.end(), {"AmountOfKeys=1000", "AmountOfCoins=1000000"});
    GoToFront();
    // Offers are written as local dates, unlike the events of StartEvent, whose times are seconds
    // in universal time.
    const engine::DateTime now = engine::DateTime::Now();
    const std::string runnersEnd = now.AddSeconds(30).ToDayFirstString();
    const engine::DateTime boardsEnd = now.AddSeconds(60);
    // The end of runner17 and the start of runner18 are the same instant, so a single refresh has
    // to take one away and bring the other in.
    std::ofstream(options.onlineSettingsFile)
        << "[character_expiretime_runner17] " << runnersEnd << "\n[character_starttime_runner18] " << runnersEnd
        << "\n[character_expiretime_runner18] 01-01-2030 00:00:00"
        << "\n[hoverboard_expiretime_board10] " << boardsEnd.ToDayFirstString() << '\n';
    OnlineSettings::Instance().DownloadNow();
    // The runners that have a cell in the carousel now, whether or not they are in the middle.
    const auto runners = [] {
        std::vector<CharacterType> listed;
        for (const auto& overlay : engine::Scene::FindAll<CharacterOverlayHelper>()) {
            listed.push_back(overlay->GetCharacterType());
        }
        return listed;
    };
    Play("wait 0.2\npress Me\nwait 0.2");
    ShowInCarousel(CharacterType::runner17);
    ASSERT_EQ(shownCharacter(), CharacterType::runner17);
    ASSERT_THAT(runners(), Not(Contains(CharacterType::runner18)));

    Play("wait 30");
    EXPECT_NE(shownCharacter(), CharacterType::runner17);
    EXPECT_THAT(runners(), Not(Contains(CharacterType::runner17)));
    EXPECT_THAT(runners(), Contains(CharacterType::runner18));
    // Nor can it be bought in the moment before the carousel follows.
    models().ShowMenuModel(CharacterType::runner17, 0);
    // Action acts on the model being shown, which was set by hand just above to the runner whose
    // offer is over.
    Play("wait 0.1\npress Action\nwait 0.5");
    EXPECT_FALSE(player().IsCollectionComplete(CharacterType::runner17));

    Play("press BoardScreen\nwait 0.2");
    for (int tap = 0; tap < 30 && models().currentlyShownHoverboard() != BoardType::board10; ++tap) {
        Play("tap 0.7 0.71\nwait 1");
    }
    ASSERT_EQ(models().currentlyShownHoverboard(), BoardType::board10);
    // The taps take game time as well. If they used up the 60 seconds, the wait below would be
    // worked out from an offer already over.
    ASSERT_LT(engine::DateTime::Now(), boardsEnd);
    // Waits out what is left of the offer and 1.5 seconds more: with 12 seconds to go that makes
    // 13.5.
    Play(fmt::format("wait {}", (boardsEnd - engine::DateTime::Now()).totalSeconds() + 1.5));
    EXPECT_NE(models().currentlyShownHoverboard(), BoardType::board10);
    models().ShowHoverboardMenuModel(BoardType::board10);
    Play("wait 0.1\npress Action\nwait 0.5");
    EXPECT_FALSE(player().isHoverboardUnlocked(BoardType::board10));
}

// The event's popup asks for its item, from wherever the player had left the carousel.
TEST_F(CarouselsPlayTest, TheEventsItemIsBroughtToTheMiddleSeenAndInItsOwnLook) {
    GoToFront();
    const CharacterType runner = CharacterType::runner01;
    // A remembered outfit that differs from the event's, so that the 0 expected below cannot come
    // from what the player wore last.
    player().SetLastSelectedTheme(runner, 1);
    StartEvent("ExpiredLimitedCharacter", "runner01", 100);
    // Moves the event's runner out of the middle first; otherwise the request below would have
    // nothing to do.
    Play("press Me\nwait 0.2\ntap 0.87 0.71\nwait 1.5");
    ASSERT_NE(shownCharacter(), runner) << State().screen << State().popup;
    Play("back");
    CharacterScreen::NextShow().forceCenterOnEventCharacter = true;
    Play("press Me\nwait 0.2");
    EXPECT_EQ(shownCharacter(), runner);
    EXPECT_EQ(models().currentlyShownThemeIndex(), 0);

    const BoardType board = BoardType::board10;
    StartEvent("SpecialPowerBoard", "board10", 100);
    Play("press BoardScreen\nwait 0.2\ntap 0.3 0.75\nwait 1.5");
    ASSERT_NE(models().currentlyShownHoverboard(), board) << State().screen << "/" << State().popup;
    // Ensures that the mark checked at the end comes from the centring and was not there before.
    ASSERT_FALSE(HoverboardStickerManager::hasHoverboardBeenSeen(board));
    Play("back");
    BoardScreen::NextShow().forceCenterOnBoardEvent = true;
    Play("press Me\nwait 0.2");
    if (State().screen != "BoardScreen") Play("press BoardScreen\nwait 0.2");
    EXPECT_EQ(models().currentlyShownHoverboard(), board);
    EXPECT_TRUE(HoverboardStickerManager::hasHoverboardBeenSeen(board));
}

// One of the three tips that open the outfits' badges has been seen, which is enough for the boards' alone. The
// runners' button on the front points at a free board, at the event's board until it has been tried, and then at
// neither, rather than at the free board again.
TEST_F(CarouselsPlayTest, TheFrontsBadgePointsAtTheEventsBoardUntilItIsTried) {
    options.profile.emplace_back("HasShownHoverboardPopup=True");
    GoToFront();
    const engine::Object& badge = *UIScreenController::Instance().GetScreenFromCache("FrontUI")->object().Find(
        "BottomCenter/Group/Me/Face/BreadCrumb/Badge");
    // The order of the questions matters: a badge out of sight can still hold texts, and the
    // event's picture takes the place of the words when it is on.
    const auto shows = [&] {
        if (!badge.activeInHierarchy()) return std::string("nothing");
        if (badge.Find("Event")->GetComponent<engine::Sprite>()->enabled()) return std::string("the event");
        return badge.Find("Top")->GetComponent<engine::Label>()->text() + " " +
               badge.Find("Bottom")->GetComponent<engine::Label>()->text();
    };
    EXPECT_EQ(shows(), "FREE GIFT");

    StartEvent("SpecialPowerBoard", "board07", 100);
    EXPECT_EQ(shows(), "the event");

    DZEventsManager::CurrentEventHasBeenTriedNow();
    // Going to the carousel and back makes the front screen work out its badge again.
    Play("press Me\nwait 0.4\npress Menu\nwait 0.4");
    EXPECT_EQ(State().screen, "FrontUI");
    EXPECT_EQ(shows(), "nothing");
}

// The event starts after the carousels were built, so the popup's request comes with a new carousel, and is spent
// by it.
TEST_F(CarouselsPlayTest, TheEventsItemIsBroughtToTheMiddleOnceAlsoByANewCarousel) {
    GoToFront();
    const CharacterType runner = CharacterType::runner01;
    player().SetLastSelectedTheme(runner, 1);
    // Visits both carousels while there is no event, so that they exist without its items.
    Play("press Me\nwait 0.2\npress BoardScreen\nwait 0.2\nback");

    StartEvent("ExpiredLimitedCharacter", "runner01", 100);
    CharacterScreen::NextShow().forceCenterOnEventCharacter = true;
    Play("press Me\nwait 0.2");
    if (State().screen != "CharacterScreen") Play("press CharacterScreen\nwait 0.2");
    ASSERT_EQ(shownCharacter(), runner);
    EXPECT_EQ(models().currentlyShownThemeIndex(), 0);
    // Leaves the event's runner, goes to the boards and comes back. A request still standing would
    // centre the runner again.
    Play("tap 0.87 0.71\nwait 1.5\npress BoardScreen\nwait 0.2\npress CharacterScreen\nwait 0.2");
    EXPECT_NE(shownCharacter(), runner);

    const BoardType board = BoardType::board10;
    StartEvent("SpecialPowerBoard", "board10", 100);
    BoardScreen::NextShow().forceCenterOnBoardEvent = true;
    Play("press BoardScreen\nwait 0.2");
    ASSERT_EQ(models().currentlyShownHoverboard(), board);
    // The same round for the boards: away from the event's board, over to the runners and back.
    Play("tap 0.3 0.75\nwait 1.5\npress CharacterScreen\nwait 0.2\npress BoardScreen\nwait 0.2");
    EXPECT_NE(models().currentlyShownHoverboard(), board);
}

TEST_F(CarouselsPlayTest, ABoardIsCelebratedInTheFirstOutfitOfARunnerWhoLacksThePlayers) {
    GoToFront();
    // Outfit 2 is one that runner17, shown below, does not have, so the celebration cannot simply
    // use the player's number.
    player().SetCurrentThemeIndex(2);
    // Collects the enabled parts alone, as pointers to their meshes, so two models match when they
    // show the same meshes in the same order.
    const auto meshesOf = [](const engine::Object& anchor) {
        std::vector<const engine::Mesh*> meshes;
        for (const auto& part : anchor.GetComponentsInChildren<engine::SkinnedMeshRenderer>()) {
            if (part->enabled()) meshes.push_back(part->mesh.get());
        }
        return meshes;
    };
    models().ShowMenuModel(CharacterType::runner17, 0);
    models().ActivateCelebrationBoardWithStripes(BoardType::board07, ModelScreen::CelebrationBoardUnlock);
    // The celebration's model is compared with runner17 in outfit 0 on the menu's anchor. The
    // check for content is needed because two empty lists would also be equal.
    EXPECT_THAT(meshesOf(*models().TutorialPopupAnchor),
                ::testing::AllOf(Not(::testing::IsEmpty()), meshesOf(*models().CharacterAnchor)));
}

TEST(ActivateItemButtonTest, CountsDownInDaysForAnOfferAndInHoursForAnEvent) {
    // The extra 245 seconds are 4 minutes and 5 seconds, the 04:05 in each result above zero. 27
    // hours split into 1 day and 3 hours for an offer, while an event keeps its 26 hours whole.
    const auto span = [](double hours) { return engine::TimeSpan::FromSeconds(hours * 3600 + 245); };
    EXPECT_EQ(ActivateItemButton::ExpireTimeLabelFormat(false, span(27)), "1 day 03:04:05");
    EXPECT_EQ(ActivateItemButton::ExpireTimeLabelFormat(false, span(51)), "2 days 03:04:05");
    EXPECT_EQ(ActivateItemButton::ExpireTimeLabelFormat(true, span(26)), "26:04:05 left");
    // An hour back plus 245 seconds is still 3355 seconds in the past, and the countdown stops at
    // zero.
    EXPECT_EQ(ActivateItemButton::ExpireTimeLabelFormat(true, span(-1)), "00:00:00 left");
}

}  // namespace
}  // namespace dashmere
