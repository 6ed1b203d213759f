#include "duels/service/PendingResults.h"
#include "engine/assets/Content.h"
#include "engine/base/text/Text.h"
#include "engine/device/PlatformMessages.h"
#include "engine/net/ScriptedHttp.h"
#include "engine/scene/Scene.h"
#include "monetisation/store/Billing.h"
#include "play/sturdiness/Mutator.h"
#include "profile/OnlineSettings.h"
#include "profile/PlayerInfo.h"
#include "profile/online/GameServer.h"
#include "profile/storage/FileUtil.h"
#include "support/app/PlayTest.h"
#include "ui/navigation/UIScreenController.h"
#include "ui/navigation/UIScreens.h"

namespace dashmere {
namespace {

using namespace testing;
using engine::FileSystem;

// Damaged input may be logged and may cost what it carried. Nothing may throw, and the game must still be playable.
class DamagedGameTest : public PlayTest {
protected:
    DamagedGameTest() {
        options.framesPerSecond = 10;
        options.launch.seed = TestSeed();
        options.launch.sandbox = options.localServer = true;
        options.profile = {"TutorialCompleted=True", "AmountOfCoins=5000", "HighestScore=900"};
    }

    static UIScreenController& screens() { return UIScreenController::Instance(); }

    void LogIn() { Play("until FrontUI\nwait 1\npress Friends\nwait 1\npress LogIn\nwait 3"); }

    void ClosePopups() {
        for (int left = 20; left > 0 && screens().isShowingPopup(); --left) {
            screens().ClosePopup();
            Play("wait 0.3");
        }
    }

    // Those of an alert, and those of the sandbox about an advert.
    void AnswerQuestions() {
        for (int left = 10; left > 0; --left) {
            for (const std::string button : {"AlertButton1", "Choice"}) {
                if (std::ranges::count(State().buttons, button)) Play("press " + button + "\nwait 1");
            }
        }
    }

    void VisitEveryMenu() {
        for (const char* id :
             {UIScreens::LEADERBOARD_SCREEN, UIScreens::FRIENDS_SCREEN, UIScreens::DUELS_SCREEN,
              UIScreens::CHARACTER_SCREEN, UIScreens::BOARD_SCREEN, UIScreens::TROPHY_SCREEN, UIScreens::UPGRADE_SCREEN,
              UIScreens::COINS_SCREEN, UIScreens::EARN_COINS_SCREEN, UIScreens::FRONT_SCREEN}) {
            ClosePopups();
            screens().PushScreen(id);
            Play("wait 0.5");
        }
        for (const char* id : {UIScreens::MISSION_POPUP, UIScreens::DAILY_CHALLENGE_POPUP}) screens().QueuePopup(id);
        Play("wait 0.5");
        ClosePopups();
    }

    void ExpectAWorkingGame() {
        VisitEveryMenu();
        Play("wait 1");
        AnswerQuestions();
        Play("press Start\nwait 3");
        EXPECT_EQ(State().run.state, "running");
        session().Close();

        // The frame logs what a component throws as "Path/Of/Object (Class): reason".
        EXPECT_THAT(TakeErrors(), Each(Not(ContainsRegex("^[^:]+ \\([A-Za-z0-9_:]+\\): "))));
        Quit();
    }

    // Damages some values of a payload that begins with a map of texts, after `headSize` bytes.
    std::string MutateValues(const std::string& payload, std::size_t headSize) {
        BinaryReader reader(payload);
        BinaryWriter writer;
        writer.WriteBytes(reader.ReadBytes(headSize));
        engine::OrderedMap<std::string, std::string> values;
        for (const auto& [key, value] : FileUtil::ReadStringStringDictionary(reader)) {
            values[key] = mutator.OneIn(2) ? mutator.Mutate(value) : value;
        }
        FileUtil::WriteStringStringDictionary(writer, values);
        writer.WriteBytes(reader.ReadBytes(reader.remaining()));
        return writer.bytes();
    }

    Mutator mutator;
};

// The digests are made anew, or they would keep all of it out.
TEST_F(DamagedGameTest, SavedFilesAndPreferences) {
    LogIn();
    ClosePopups();
    const std::string socialSalt = GameServer::Secret();
    Quit();

    for (int launch = 0; launch < 2; ++launch) {
        {
            const engine::Application application;
            const std::string folder = options.launch.dataFolder + "/sandbox/";
            const auto damage = [&](const char* name, std::string_view salt, const auto& mutate) {
                for (const std::string& copy : FileUtil::GetFilesForPath(folder + name, false)) {
                    FileUtil::Save({copy}, salt, mutate(FileUtil::TryLoadFile(copy, salt).value()));
                }
            };
            const auto anyBytes = [&](const std::string& payload) { return mutator.Mutate(payload); };
            const auto afterVersion = [&](const std::string& payload) { return MutateValues(payload, sizeof(int)); };
            damage("playerdata", PlayerInfo::SECRET, afterVersion);
            damage("onlinesettings", OnlineSettings::FILE_SECRET, afterVersion);
            damage("leaderboard", PlayerInfo::SECRET, [&](const auto& payload) { return MutateValues(payload, 0); });
            damage("socialdata", socialSalt, anyBytes);
            damage("dueldata", PendingResults::SALT, anyBytes);

            const std::string preferences = folder + "preferences.json";
            FileSystem::Instance().Write(preferences, mutator.Mutate(FileSystem::Instance().Read(preferences)));
        }
        options.localServer = launch > 0;
        Play("wait 2");
        ExpectAWorkingGame();
    }
}

TEST_F(DamagedGameTest, TheServersReplies) {
    session();
    auto& responder = dynamic_cast<engine::ScriptedHttp&>(engine::Http::Instance()).responder;
    responder = [this, server = responder](const engine::HttpRequest& request) {
        std::optional<engine::HttpResponse> response = server(request);

        // Nothing else is asked until a registration has been answered.
        const bool isRegistration = request.url.find("register") != std::string::npos;
        if (!isRegistration && !mutator.OneIn(4)) response->body = mutator.Mutate(response->body);
        return response;
    };
    LogIn();
    VisitEveryMenu();
    Play("background\nwait 60\nforeground");
    ExpectAWorkingGame();
}

TEST_F(DamagedGameTest, OnlineSettingsThatAreSignedButWrong) {
    std::string settings;
    for (const char* file : {"online_settings.txt", "events/sale.txt", "events/jackpot.txt"}) {
        session();
        for (const std::string& line :
             engine::Split(engine::Content::Instance().Read(std::string("content/server/") + file), '\n')) {
            settings += (mutator.OneIn(3) ? mutator.Mutate(line) : line) + '\n';
        }
    }
    Quit();
    options.onlineSettingsFile = options.launch.dataFolder + "/settings.txt";
    engine::DiskFileSystem().Write(options.onlineSettingsFile, settings);
    Play("wait 2");
    ExpectAWorkingGame();
}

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
        {"VungleManager", "vungleMoviePlayed", "15"},
        {"NativeXBridgeReceiver", "callback_didCreateSession", "12345"},
    };
    LogIn();
    ClosePopups();
    for (const Message& message : MESSAGES)
        ASSERT_TRUE(engine::Scene::FindObject(message.receiver)) << message.receiver;
    for (int round = 0; round < 20; ++round) {
        for (const auto& [receiver, name, text] : MESSAGES) {
            engine::PlatformMessages::Post(receiver, name, mutator.Mutate(text));
        }
        EXPECT_NO_THROW(Billing::Instance().OnPurchased(mutator.Mutate("1001,com.tavrel.dashmere.coinstier1")));
        EXPECT_NO_THROW(Billing::Instance().OnRefunded(mutator.Mutate("1001,com.tavrel.dashmere.coinstier1")));
        Play("wait 0.2");
    }
    ExpectAWorkingGame();
}

}  // namespace
}  // namespace dashmere
