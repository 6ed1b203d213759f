/*
 * Runs the whole game on damaged saves, server traffic, online settings and native messages, and
 * checks that it can still be played. The fixture prepares a sandbox game with a local server, and
 * the tests with random damage end in ExpectAWorkingGame, which tours the menus, starts a run,
 * judges the log and quits. The tests with fixed damage look at coins, logged errors and files set
 * aside instead. Saved files are changed only between a Quit and the next Play, while the wrappers
 * around the server go in after session() has started the game and before the login.
 */
#include <filesystem>
#include <fstream>

#include "duels/service/PendingResults.h"
#include "engine/assets/Content.h"
#include "engine/base/text/Text.h"
#include "engine/device/PlatformMessages.h"
#include "engine/net/ScriptedHttp.h"
#include "engine/scene/Scene.h"
#include "monetisation/interstitials/InterstitialProviders.h"
#include "monetisation/store/Billing.h"
#include "monetisation/videos/VideoProviders.h"
#include "profile/OnlineSettings.h"
#include "profile/PlayerInfo.h"
#include "profile/online/GameServer.h"
#include "profile/storage/FileUtil.h"
#include "support/app/PlayTest.h"
#include "support/engine/Mutator.h"
#include "ui/navigation/UIScreenController.h"
#include "ui/navigation/UIScreens.h"

namespace dashmere {
namespace {

using namespace testing;
using engine::FileSystem;

// Damaged input may be logged and may cost what it carried. Nothing may throw, and the game must still be playable.
class DamagedGameTest : public PlayTest {
protected:
    // These are only starting values: a test that needs others changes them before the Play that
    // starts the game, as ANewestProfileCopyCutShort does with the server. The 5000 coins are what
    // later checks count from.
    DamagedGameTest() {
        options.framesPerSecond = 10;
        options.launch.seed = TestSeed();
        options.launch.sandbox = options.localServer = true;
        options.profile = {"TutorialCompleted=True", "AmountOfCoins=5000", "HighestScore=900"};
    }

    static UIScreenController& screens() { return UIScreenController::Instance(); }

    void LogIn() { Play("until FrontUI\nwait 1\npress Friends\nwait 1\npress LogIn\nwait 3"); }

    void ClosePopups() {
        // Closing one popup may bring up the next, so the loop goes on until none shows. The limit
        // of 20, or 6 seconds of play, makes a popup that keeps coming back end the loop instead
        // of hanging the test.
        for (int left = 20; left > 0 && screens().isShowingPopup(); --left) {
            screens().ClosePopup();
            Play("wait 0.3");
        }
    }

    // Those of an alert, and those of the sandbox about an advert.
    void AnswerQuestions() {
        for (int left = 100; left > 0; --left) {
            // Read anew in each round, as an answer may lead to another question. It is a copy, so
            // the iterator found in it stays valid whatever the game does to its buttons.
            const std::vector<std::string> buttons = State().buttons;
            // Gives the first button on the screen that bears either name, whichever of the two
            // kinds of question it belongs to.
            const auto question = std::ranges::find_first_of(buttons, std::array{"AlertButton1", "Choice"});
            if (question == buttons.end()) return;
            Play("press " + *question + "\nwait 1");
        }
    }

    void VisitEveryMenu() {
        // The front screen comes last, because ExpectAWorkingGame presses Start after this tour.
        for (const char* id :
             {UIScreens::LEADERBOARD_SCREEN, UIScreens::FRIENDS_SCREEN, UIScreens::DUELS_SCREEN,
              UIScreens::CHARACTER_SCREEN, UIScreens::BOARD_SCREEN, UIScreens::TROPHY_SCREEN, UIScreens::UPGRADE_SCREEN,
              UIScreens::COINS_SCREEN, UIScreens::EARN_COINS_SCREEN, UIScreens::FRONT_SCREEN}) {
            ClosePopups();
            // Pushed directly instead of through buttons, so the tour does not depend on what the
            // damage did to the menus' contents.
            screens().PushScreen(id);
            Play("wait 0.5");
        }
        // Both are queued before any time passes, so ClosePopups below also meets a popup that
        // waits behind another.
        for (const char* id : {UIScreens::MISSION_POPUP, UIScreens::DAILY_CHALLENGE_POPUP}) screens().QueuePopup(id);
        Play("wait 0.5");
        ClosePopups();
    }

    void ExpectAWorkingGame() {
        VisitEveryMenu();
        Play("wait 1");
        // A question left open could stand between the script and the Start button.
        AnswerQuestions();
        Play("press Start\nwait 3");
        EXPECT_EQ(State().run.state, "running");
        // Closed before the log is read, so that whatever is logged on closing is judged too.
        session().Close();

        // The frame logs what a component throws as "Path/Of/Object (Class): reason".
        EXPECT_THAT(TakeErrors(), Each(Not(ContainsRegex("^[^:]+ \\([A-Za-z0-9_:]+\\): "))));
        Quit();
    }

    // Damages some values of a payload that begins with a map of texts, after `headSize` bytes.
    std::string MutateValues(const std::string& payload, std::size_t headSize) {
        BinaryReader reader(payload);
        BinaryWriter writer;
        // The head is copied as it is. With a headSize of 4, a leading int survives and the damage
        // reaches the values behind it instead of stopping at the version.
        writer.WriteBytes(reader.ReadBytes(headSize));
        engine::OrderedMap<std::string, std::string> values;
        for (const auto& [key, value] : FileUtil::ReadStringStringDictionary(reader)) {
            // Keys stay whole and about half of the values are damaged, so the game still finds
            // its entries and has to cope with what they hold.
            values[key] = mutator.OneIn(2) ? mutator.Mutate(value) : value;
        }
        // The map is written anew and not patched in place, so the lengths fit the damaged values
        // and the bytes after it are still found.
        FileUtil::WriteStringStringDictionary(writer, values);
        // Must come after the map has been read, since it copies whatever the reader has not yet
        // consumed.
        writer.WriteBytes(reader.ReadBytes(reader.remaining()));
        return writer.bytes();
    }

    Mutator mutator;
};

// The digests are made anew, or they would keep all of it out.
TEST_F(DamagedGameTest, SavedFilesAndPreferences) {
    // The login comes first so that the social data is among the files to damage.
    LogIn();
    ClosePopups();
    const std::string socialSalt = GameServer::Secret();
    Quit();

    for (int launch = 0; launch < 2; ++launch) {
        {
            // Serves the file helpers while no game runs. The block ends it before Play starts the
            // next game.
            const engine::Application application;
            const std::string folder = options.launch.dataFolder + "/sandbox/";
            const auto damage = [&](const char* name, std::string_view salt, const auto& mutate) {
                for (const std::string& copy : FileUtil::GetFilesForPath(folder + name, false)) {
                    // Each copy is saved by itself with its own damage, so no good copy is left to
                    // fall back on. value() throws if a copy cannot be read beforehand, which
                    // fails the test instead of passing over the file.
                    FileUtil::Save({copy}, salt, mutate(FileUtil::TryLoadFile(copy, salt).value()));
                }
            };
            const auto anyBytes = [&](const std::string& payload) { return mutator.Mutate(payload); };
            const auto afterVersion = [&](const std::string& payload) { return MutateValues(payload, sizeof(int)); };
            damage("playerdata", PlayerInfo::Secret(), afterVersion);
            damage("onlinesettings", OnlineSettings::FileSecret(), afterVersion);
            // This payload begins with its map, with no version before it, hence a head of 0
            // bytes.
            damage("leaderboard", PlayerInfo::Secret(), [&](const auto& payload) { return MutateValues(payload, 0); });
            damage("socialdata", socialSalt, anyBytes);
            damage("dueldata", PendingResults::Salt(), anyBytes);

            const std::string preferences = folder + "preferences.json";
            // The preferences carry no salt or digest, so their raw bytes are damaged directly.
            FileSystem::Instance().Write(preferences, mutator.Mutate(FileSystem::Instance().Read(preferences)));
        }
        // The first launch runs without a server and the second with one, each on freshly damaged
        // files. The second time, these are the files that the first launch left.
        options.localServer = launch > 0;
        Play("wait 2");
        ExpectAWorkingGame();
    }
}

// Made by hand or by a tool gone wrong: no file can take the place of a folder.
TEST_F(DamagedGameTest, FoldersWhereTheGameKeepsItsFiles) {
    namespace fs = std::filesystem;
    Play("until FrontUI\nwait 1");
    Quit();
    const std::string folder = options.launch.dataFolder + "/sandbox/";
    {
        const engine::Application application;
        // Every save goes to two of them.
        const std::vector<std::string> copies = FileUtil::GetFilesForPath(folder + "playerdata", false);
        // The first copy stays a file, so there is still a profile to load. The rest become
        // folders, which saves then run into.
        for (const std::string& copy : std::vector(copies.begin() + 1, copies.end())) {
            fs::remove(copy);
            fs::create_directory(copy);
        }
    }
    // The file has to go first, as a folder cannot be created under a name that a file holds.
    fs::remove(folder + "preferences.json");
    // The inner folder matters: a plain remove fails on a folder that is not empty, so the game
    // has to move this one aside whole.
    fs::create_directories(folder + "preferences.json/inside");

    // Buying forces a save among the folders: 5000 coins less 300 leaves 4700. The second start
    // below shows that the sum came back from the disk.
    Play("until FrontUI\nwait 1\npress Hoverboards\nwait 2\npress Buy\nwait 2");
    EXPECT_EQ(State().profile.coins, 4700);
    Quit();
    Play("until FrontUI\nwait 1");
    EXPECT_EQ(State().profile.coins, 4700);
    EXPECT_TRUE(fs::is_directory(folder + "unreadable-1-preferences.json/inside"));
}

// A file with no good copy is set aside at the start that finds it, so that the next start is clean.
TEST_F(DamagedGameTest, EmptyFiles) {
    LogIn();
    Quit();
    const std::string folder = options.launch.dataFolder + "/sandbox/";
    const std::string names[] = {"dueldata", "socialdata", "onlinesettings"};
    // Each temporary stream is closed at once and leaves a file of 0 bytes, creating it if it was
    // not there.
    for (const std::string& name : names) std::ofstream(folder + name, std::ios::trunc);

    Play("until FrontUI\nwait 1");
    const std::vector<std::string> errors = TakeErrors();
    // Both counts are exact: three empty files give three of these errors, but only two of the
    // reports checked next.
    EXPECT_THAT(errors, Contains("FileUtil.TryLoadFile: The data ends too early").Times(3));
    EXPECT_THAT(errors, Contains("Could not load data: File is corrupt along with all redundant files").Times(2));
    Quit();
    Play("until FrontUI\nwait 1");
    for (const std::string& name : names) {
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / ("unreadable-1-" + name))) << name;
    }
}

// As a power cut may leave it: the copy of the same save behind it loads, and it is told of once.
TEST_F(DamagedGameTest, ANewestProfileCopyCutShort) {
    // With no server, a start here saves nothing, so the copy would stay the newest.
    options.localServer = false;
    Play("until FrontUI\nwait 1");
    Quit();
    std::string newest;
    {
        const engine::Application application;
        newest = FileUtil::GetFilesForPath(options.launch.dataFolder + "/sandbox/playerdata", false).front();
        // Cutting the file would stamp it with the present time. The old time is put back so that
        // the copies keep the order in which they were saved.
        const engine::DateTime written = FileSystem::Instance().WriteTime(newest);
        std::filesystem::resize_file(newest, 100);
        FileSystem::Instance().SetWriteTime(newest, written);
    }
    std::vector<std::string> errors;
    // The errors of all three starts are gathered in one list, so the single element expected
    // below means that the first start reports the cut copy and the later ones say nothing.
    for (int start = 0; start < 3; ++start) {
        Play("until FrontUI\nwait 1");
        EXPECT_EQ(State().profile.coins, 5000);
        std::ranges::copy(TakeErrors(), std::back_inserter(errors));
        Quit();
    }
    EXPECT_THAT(errors, ElementsAre("FileUtil.TryLoadFile: File data is corrupted: " + newest));
}

TEST_F(DamagedGameTest, TheServersReplies) {
    // Called for its effect: the game must be running before its Http service can be taken and
    // wrapped.
    session();
    auto& responder = dynamic_cast<engine::ScriptedHttp&>(engine::Http::Instance()).responder;
    // The capture copies the old responder before the assignment replaces it, so the wrapper calls
    // the real server and not itself. The cast above gives a reference, and would throw if the
    // service were of another type.
    responder = [this, server = responder](const engine::HttpRequest& request) {
        std::optional<engine::HttpResponse> response = server(request);

        // Nothing else is asked until a registration has been answered.
        const bool isRegistration = request.url.find("register") != std::string::npos;
        // About one reply in four arrives whole, so the game also gets far enough to ask for more.
        if (!isRegistration && !mutator.OneIn(4)) response->body = mutator.Mutate(response->body);
        return response;
    };
    LogIn();
    VisitEveryMenu();
    // A minute away and back gives the game's work on returning a turn with damaged replies as
    // well.
    Play("background\nwait 60\nforeground");
    ExpectAWorkingGame();
}

// The local server hears a damaged copy of each request before the request itself, as from a game gone wrong.
TEST_F(DamagedGameTest, TheLocalServerHearsDamagedRequests) {
    session();
    auto& responder = dynamic_cast<engine::ScriptedHttp&>(engine::Http::Instance()).responder;
    responder = [this, server = responder](const engine::HttpRequest& request) {
        engine::HttpRequest damaged = request;
        damaged.url = mutator.Mutate(damaged.url);
        // A request without a body stays without one; only its address is damaged.
        if (damaged.body) damaged.body = mutator.Mutate(*damaged.body);
        // The reply to the damaged copy is dropped, but anything it changed in the server stays
        // and may affect the answer to the real request that follows.
        EXPECT_NO_THROW(server(damaged)) << PrintToString(damaged.url);
        return server(request);
    };
    LogIn();
    VisitEveryMenu();
    Play("background\nwait 60\nforeground");
    ExpectAWorkingGame();
}

TEST_F(DamagedGameTest, OnlineSettingsThatAreSignedButWrong) {
    std::string settings;
    for (const char* file : {"online_settings.txt", "events/sale.txt", "events/jackpot.txt"}) {
        // Starts the game if it is not yet running, as the content is read through its services.
        session();
        for (const std::string& line :
             engine::Split(engine::Content::Instance().Read(std::string("content/server/") + file), '\n')) {
            // Lines are damaged one by one and joined again with their line breaks, so about two
            // in three reach the reader intact. All three files end up in one text, the events
            // after the general settings.
            settings += (mutator.OneIn(3) ? mutator.Mutate(line) : line) + '\n';
        }
    }
    Quit();
    options.onlineSettingsFile = options.launch.dataFolder + "/settings.txt";
    // Uses a disk of its own, as the game whose services would have provided one has quit.
    engine::DiskFileSystem().Write(options.onlineSettingsFile, settings);
    Play("wait 2");
    ExpectAWorkingGame();
}

// As the online settings may ask for any of them.
void StartEveryAdvertNetwork() {
    // The list type is spelled out because the braces hold pointers to different classes, from
    // which no common type can be deduced.
    for (VideoAdProvider* videos : std::initializer_list<VideoAdProvider*>{
             &AdColonyProvider::Instance(), &VungleClipsProvider::Instance(), &FlurryVideoAdsProvider::Instance()}) {
        videos->Init();
    }
    for (ScreenAdProvider* interstitials : std::initializer_list<ScreenAdProvider*>{
             &ChartboostAdsProvider::Instance(), &InmobiAdsProvider::Instance(), &MillennialAdsProvider::Instance(),
             &NativexAdsProvider::Instance()}) {
        interstitials->Init();
    }
}

// Every message that the services of an Android phone send, each with a text that they might send.
TEST_F(DamagedGameTest, MessagesFromNativeServices) {
    struct Message {
        const char* receiver;
        const char* name;
        const char* text;
    };
    constexpr Message MESSAGES[] = {
        {"FacebookSession", "OnFacebookSessionStateChanged", R"({"cookie": 1, "state": "OPENED", "error": {}})"},
        {"FacebookSession", "OnFacebookSessionRequestComplete", R"({"cookie": 2, "result": {"data": [{"id": "7"}]}})"},
        {"FacebookSession", "OnFacebookSessionDialogComplete", R"({"cookie": 3, "result": {"post_id": "1"}})"},
        {"GCMPluginRegistration", "OnNotificationReceived", R"({"type": "duel1", "message": "Your turn"})"},
        {"GCMPluginRegistration", "OnGCMRegistrationComplete", "token1"},
        {"GCMPluginRegistration", "OnGCMRegistrationError", "SERVICE_NOT_AVAILABLE"},
        {"VungleManager", "vungleViewWillAppear", ""},
        {"VungleManager", "vungleViewDidDisappear", ""},
        {"VungleManager", "vungleMoviePlayed", "15"},
        {"AdColonyAndroidReceiver", "OnAdColonyVideoStarted", "zone1"},
        {"AdColonyAndroidReceiver", "OnAdColonyVideoFinished", "zone1"},
        {"AdColonyAndroidReceiver", "OnAdColonyV4VCResultSuccess", "zone1"},
        {"AdColonyAndroidReceiver", "OnAdColonyV4VCResultFailed", "zone1"},
        {"FlurryAdsReceiver", "spaceDidReceiveAd", "video"},
        {"FlurryAdsReceiver", "spaceDidFailToReceiveAd", "video"},
        {"FlurryAdsReceiver", "adOpened", "video"},
        {"FlurryAdsReceiver", "videoCompleted", "video"},
        {"FlurryAdsReceiver", "adClosed", "video"},
        {"FlurryAdsReceiver", "renderFailed", "video"},
        {"InAppManager", "NativePurchaseInappPack", "Buy"},
        {"InAppManager", "NativePurchaseFail", "Ok"},
    };
    constexpr const char* INTERSTITIAL_RECEIVERS[] = {"ChartboostBridgeReceiver", "InmobiBridgeReceiver",
                                                      "NativeXBridgeReceiver", "MillennialBridgeReceiver"};
    constexpr const char* INTERSTITIAL_MESSAGES[] = {
        "callback_didCreateSession",          "callback_didFailToCreateSession",    "callback_didCacheInterstitial",
        "callback_didFailToLoadInterstitial", "callback_didFailToShowInterstitial", "callback_didDismissInterstitial",
        "callback_didCloseInterstitial",      "callback_didClickInterstitial",      "callback_willLeaveApplication"};

    LogIn();
    ClosePopups();
    // Goes before the receiver checks below, which expect the objects of these networks to be in
    // the scene.
    StartEveryAdvertNetwork();
    Billing& store = Billing::Instance();
    // The store's answers are events called directly, not messages to a named object, so the list
    // holds pointers to the events themselves.
    const std::pair<engine::Event<const std::string&>*, const char*> storeAnswers[] = {
        {&store.OnRequestSuccessful, "com.tavrel.dashmere.coinstier1"},
        {&store.OnConfirmationFailed, "com.tavrel.dashmere.coinstier1"},
        {&store.OnRequestFailed, "The payment was declined"},
        {&store.OnRequestCancelled, "Cancelled"},
        {&store.OnPurchased, "1001,com.tavrel.dashmere.coinstier1"},
        {&store.OnCancelled, "1002,com.tavrel.dashmere.coinstier2"},
        {&store.OnRefunded, "1001,com.tavrel.dashmere.coinstier1"},
        {&store.OnRestoreFinished, "0"},
        {&store.OnRestoreFailed, "6"},
    };
    // A message to an object that is not there would test nothing, so each receiver is checked
    // before the rounds begin.
    for (const Message& message : MESSAGES)
        ASSERT_TRUE(engine::Scene::FindObject(message.receiver)) << message.receiver;
    for (const char* receiver : INTERSTITIAL_RECEIVERS) ASSERT_TRUE(engine::Scene::FindObject(receiver)) << receiver;
    for (int round = 0; round < 20; ++round) {
        for (const auto& [receiver, name, text] : MESSAGES) {
            // Only the text is damaged. The receiver and the name stay whole, so the message still
            // reaches the code that reads it.
            engine::PlatformMessages::Post(receiver, name, mutator.Mutate(text));
        }
        for (const char* receiver : INTERSTITIAL_RECEIVERS) {
            // Each of the four receivers gets one of the nine messages per round, drawn at random,
            // so their order varies in ways that a real network might not produce.
            const char* name = INTERSTITIAL_MESSAGES[mutator.Below(std::size(INTERSTITIAL_MESSAGES))];
            engine::PlatformMessages::Post(receiver, name, mutator.Mutate("12345"));
        }
        // Called from the test itself, so an exception would come out here and not in the game's
        // log.
        for (const auto& [event, text] : storeAnswers) EXPECT_NO_THROW((*event)(mutator.Mutate(text)));
        // At 10 frames a second this runs two frames, in which the game can act on one round
        // before the next arrives.
        Play("wait 0.2");
    }
    ExpectAWorkingGame();
}

}  // namespace
}  // namespace dashmere
