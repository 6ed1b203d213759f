/*
 * Plays duels between two players against a server inside the process, one player at a time in one
 * game. OpenDuelsAs quits, switches to a player's own folder and starts again on the duels screen,
 * while the server's folder is shared so that one player's run is waiting for the other. The other
 * helpers press a friend's row, play a run, and count the results sent. Tests then disturb this
 * path with restarts, garbled or missing answers, a log-out and odd names, and check that results
 * are sent and wins counted once.
 */
#include <fmt/format.h>

#include <filesystem>

#include "core/GameStats.h"
#include "duels/screens/DuelsFriendCell.h"
#include "duels/service/DuelManager.h"
#include "engine/device/Config.h"
#include "engine/device/Screen.h"
#include "engine/device/storage/FileSystem.h"
#include "engine/device/storage/FileWriter.h"
#include "engine/net/ScriptedHttp.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "server/InProcessServer.h"
#include "social/SocialManager.h"
#include "support/app/PlayTest.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

// Each player has a data folder of their own, and the two share the server's.
class DuelsTest : public PlayTest {
protected:
    // Kept apart from the options, because OpenDuelsAs points the data folder at a player's own
    // folder inside this one.
    DuelsTest() : _root(options.launch.dataFolder) {
        options.launch.sandbox = true;
        options.localServer = true;
        options.framesPerSecond = 20;
        std::filesystem::create_directories(_root / "server");
    }

    // Quits before it touches the options, since they take effect at the next start. A player
    // opened for the first time gets a folder, a profile and a login; one opened again goes on
    // from the folder left by the last session.
    void OpenDuelsAs(const std::string& player) {
        Quit();
        // True when the folder was made just now, which is what marks a player as new.
        const bool isNew = std::filesystem::create_directories(_root / player);
        if (isNew) {
            // The game finds the server's data under its own data folder, so the link gives both
            // players the same server.
            std::filesystem::create_directory_symlink(_root / "server", _root / player / "server");
            options.profile = {"TutorialCompleted=True", "IsSaveMePopupEnabled=False"};
        }
        options.launch.dataFolder = _root / player;
        options.launch.sandboxPlayer = player;
        Play(OPEN_DUELS);
        if (isNew) Play(LOG_IN_ON_DUELS);
    }

    // Null when no row shows the name. Summary and PressRow don't check for that, so the friend
    // must be listed when they are called. The name is matched as it is shown, after any
    // shortening.
    static engine::Ref<engine::Object> RowOf(const std::string& name) {
        for (const auto& cell : engine::Scene::FindAll<DuelsFriendCell>()) {
            if (TextOf(cell->object(), "Name") == name) return cell->object();
        }
        return nullptr;
    }

    static std::string TextOf(const engine::Object& row, const char* label) {
        return row.Find(label)->GetComponent<engine::Label>()->ShownText();
    }

    // Joins the button and the tallies into one line, such as "Accept, Won 0, Lost 0".
    static std::string Summary(const std::string& name) {
        const auto row = RowOf(name);
        return fmt::format("{}, {}, {}", TextOf(*row, "Title"), TextOf(*row, "Won"), TextOf(*row, "Lost"));
    }

    // Scrolls to the friend and taps their button.
    void PressRow(const std::string& name) {
        // The button's place as a fraction of the screen, with y counted up from the bottom. It is
        // worked out again at each call because a drag moves the row.
        const auto place = [&] {
            const engine::Vec3 button = RowOf(name)->Find("Title")->position();
            return engine::Vec2(UIScreenController::Instance().Camera2DNormal->WorldToScreenPoint(button)) /
                   engine::Screen::Size();
        };
        // A row near the bottom edge is dragged up and one near the top is dragged down, with a
        // single drag each way, so a row much further off is not reached.
        if (place().y < 0.2f) Play("drag 0.4 0.8 0.4 0.2\nwait 2");
        if (place().y > 0.85f) Play("drag 0.4 0.2 0.4 0.8\nwait 2");
        // Scripts count y down from the top, hence the flip: a button at 0.3 from the bottom is
        // tapped at 0.7.
        Play(fmt::format("tap {} {}\nwait 0.5", place().x, 1 - place().y));
    }

    // A run's result is sent once the profile's save of the run is on the disk.
    void RunAndQuit(double seconds) {
        Play(fmt::format("press Go\nwait {}\npress Pause\nwait 0.2\npress Home", seconds));
        // Without this the second of waiting could pass before the save is written, and the result
        // would still be unsent when the test goes on to quit.
        engine::FileWriter::Instance().Finish();
        Play("wait 1");
    }

    void RunUntilTheResult(const std::string& start) {
        // Nobody steers, so the run ends by itself and the popup follows. The limit of 90 leaves
        // time for that.
        Play(start + "\nuntil DuelResultPopup 90");
        engine::FileWriter::Instance().Finish();
        Play("wait 1");
    }

    static server::InProcessServer& Server() { return engine::Service<server::InProcessServer>(); }

    // Counts the requests recorded by the current session's HTTP service, so the count starts
    // again from zero when a player is opened.
    static long ResultsSent() {
        const auto& requests = dynamic_cast<engine::ScriptedHttp&>(engine::Service<engine::Http>()).requests;
        return std::ranges::count_if(requests, [](const auto& request) {
            return request.body.value_or("").find("&result=") != std::string::npos;
        });
    }

private:
    std::filesystem::path _root;
};

TEST_F(DuelsTest, TwoPlayersPlayAWholeDuelAndAWinWithANewBestCountsOnce) {
    // Lulu logs in first so that the server knows her by the time Robin looks for her.
    OpenDuelsAs("lulu");
    OpenDuelsAs("robin");
    PressRow("Lulu");
    EXPECT_THAT(State().buttons, Not(Contains("Go")));
    Play("wait 1");
    // Robin gives up after 2.5 seconds, which leaves a low score for Lulu to beat with a run
    // played to its end.
    RunAndQuit(2.5);

    OpenDuelsAs("lulu");
    EXPECT_EQ(Summary("Robin"), "Accept, Won 0, Lost 0");
    PressRow("Robin");
    RunUntilTheResult("press Go");
    EXPECT_THAT(State().texts, IsSupersetOf({"WIN!", "WON: 1", "WON: 0"}));
    // A popup in front of the result, as a prize that the win completes, shows the result again when it closes.
    UIScreenController::Instance().PushPopup(UIScreens::COINS_POPUP);
    Play("until CoinsUI_quick 1\nwait 0.5\nback\nuntil DuelResultPopup 1\nwait 1");
    EXPECT_THAT(State().texts, Contains("WIN!"));
    Play("tap 0.5 0.5\nuntil CelebrationPopup\nwait 3\ntap 0.5 0.5\nwait 3");
    // Closing the prizes must not bring the result back a third time.
    EXPECT_NE(State().popup, "DuelResultPopup");
    // The result was shown twice, but it counts as one win and was sent once.
    EXPECT_EQ(GameStats::Instance().duelWins(), 1);
    EXPECT_EQ(ResultsSent(), 1);

    OpenDuelsAs("robin");
    // The loss is not in the tally yet. It is added when Robin opens the result, after which the
    // row offers a new duel.
    EXPECT_EQ(Summary("Lulu"), "Result, Won 0, Lost 0");
    PressRow("Lulu");
    EXPECT_THAT(State().texts, Contains("You lost"));
    Play("back\nwait 0.5");
    EXPECT_EQ(Summary("Lulu"), "Duel, Won 0, Lost 1");
}

// The server does not take the result as seen, so the duels screen offers it again.
TEST_F(DuelsTest, AWinIsCountedOnceHoweverOftenItsResultIsOpened) {
    OpenDuelsAs("lulu");
    OpenDuelsAs("robin");
    PressRow("Lulu");
    Play("wait 1");
    RunAndQuit(2.5);

    OpenDuelsAs("lulu");
    auto& responder = dynamic_cast<engine::ScriptedHttp&>(engine::Service<engine::Http>()).responder;
    // The lambda keeps its own copy of the old responder before it replaces it, so everything
    // except the finishing request still reaches the server.
    responder = [server = responder](const engine::HttpRequest& request) -> std::optional<engine::HttpResponse> {
        if (request.url.find("/duelfinish.php") != std::string::npos) return engine::HttpResponse{"garbled"};
        return server(request);
    };
    PressRow("Robin");
    RunUntilTheResult("press Go");
    // The number of prizes after a win is not fixed, so this taps until no popup is left, with 40
    // as the limit.
    for (int tap = 0; tap < 40 && !State().popup.empty(); ++tap) Play("tap 0.5 0.5\nwait 0.5");
    // Takes away the errors that the garbled answer is expected to cause.
    TakeErrors();
    ASSERT_EQ(GameStats::Instance().duelWins(), 1);

    Play("press Play\nuntil DuelsUI 5\nwait 1");
    // The result is offered again both times, but the count of wins has to stay at one.
    for (int opening = 0; opening < 2; ++opening) {
        PressRow("Robin");
        Play("until DuelResultPopup 2\nwait 1");
        EXPECT_THAT(State().texts, Contains("WIN!"));
        Play("tap 0.5 0.5\nwait 1");
        TakeErrors();
    }
    EXPECT_EQ(GameStats::Instance().duelWins(), 1);
}

TEST_F(DuelsTest, AResultRunWithTheServerDownIsSentOnceAfterARestart) {
    OpenDuelsAs("robin");
    // The duel is accepted while the server still answers; it is the run's result that finds no
    // server.
    Play("press Accept\nwait 0.5\nserver stop");
    RunAndQuit(3);

    // The duel's panel is not left behind for an ordinary run.
    Play("press Start\nwait 1");
    EXPECT_LT(engine::Scene::FindObject("Duel")->Find("Ghost")->localPosition().x, 0);

    // The first restart sends the stored result. The second has nothing left to send, so the
    // result was not kept after the server took it.
    for (const int sent : {1, 0}) {
        Play("kill");
        OpenDuelsAs("robin");
        EXPECT_EQ(ResultsSent(), sent);
        EXPECT_THAT(State().buttons, Contains("Result"));
    }
}

// The result of a run made before the server stopped serving this version is still taken.
TEST_F(DuelsTest, AGameTooOldForTheServerIsAskedToUpdate) {
    OpenDuelsAs("robin");
    Play("press Accept\nwait 0.5\nserver stop");
    RunAndQuit(3);
    Play("kill");

    // The data folder is Robin's own at this point, so the file lands one level up, beside the
    // players' folders.
    options.launch.configFile = options.launch.dataFolder + "/../oldest.yaml";
    // The lowest version allowed is set far above the game's. The file has to be written before
    // the next start, which reads it.
    engine::DiskFileSystem().Write(options.launch.configFile, "localServer: {oldestDuelsVersion: \"99.0\"}\n");
    OpenDuelsAs("robin");
    // The result goes through first, even though this version is then turned away.
    EXPECT_EQ(ResultsSent(), 1);
    EXPECT_THAT(State().texts, Contains("Update the game to keep\nduelling."));
    EXPECT_THAT(State().buttons, Contains("Update"));
}

// A log-out takes the opponent from the friends, but the duel's pause and its result still show them.
TEST_F(DuelsTest, ALogOutDuringADuelRunKeepsItsOpponent) {
    OpenDuelsAs("robin");
    // The log-out is reached from the pause menu, so the run is still waiting underneath when the
    // friends disappear.
    Play("press Accept\nwait 1\npress Go\nwait 3\npress Pause\nwait 0.5\npress Tab\nwait 1\npress LogOut\nwait 0.5");
    Play("press Close\nwait 1");
    EXPECT_THAT(State().texts, IsSupersetOf({"Odile", "WON: 0"}));
    RunUntilTheResult("press Resume");
    EXPECT_THAT(State().texts, IsSupersetOf({"Odile", "WON: 0"}));
    Play("tap 0.5 0.5\nwait 2");
    EXPECT_NE(State().popup, "DuelResultPopup");
}

TEST_F(DuelsTest, TheVersusPopupIgnoresALateAnswerAndGivesUpWithoutOne) {
    OpenDuelsAs("robin");
    using enum server::InProcessServer::Fault;
    Server().fault = Silent;
    Play("press Duel\nwait 1.5\nback");
    Server().fault = None;
    // The popup was closed while the server was silent. An answer arriving now must neither open
    // it again nor show its rule on the duels screen.
    Play("wait 0.5");
    EXPECT_EQ(State().popup, "");
    EXPECT_THAT(State().texts, Not(Contains("The rule")));

    Server().fault = Silent;
    // By 10.5 seconds without an answer the popup has given up waiting and says so.
    Play("press Duel\nwait 10.5");
    EXPECT_THAT(State().texts, Contains("Something went wrong"));
    Play("press Duels\nwait 0.2");
    EXPECT_EQ(State().popup, "");
}

TEST_F(DuelsTest, WhatIsOpenedFromTheBoostsShowsAtOnceAndNotOverTheRun) {
    OpenDuelsAs("robin");
    // The limit of 1 on each until is the test itself: a popup that waited in a queue behind the
    // versus popup would not show in time.
    Play("press Accept\nwait 1\npress Boosts\nwait 0.5\npress Coinbox\nuntil CoinsUI_quick 1\nwait 0.5");
    Play("back\nuntil UpgradesUI_quick 1\nwait 0.5\npress 004\nwait 0.5");
    Play("press Prizes\nuntil PrizeMBPopup_Keys 1\nwait 0.5");
    // Closes the popups in the reverse order of their opening, until the versus popup is in front
    // again.
    Play("press Close\nuntil UpgradesUI_quick 1\nwait 0.5\nback\nuntil DuelVSPopup 1");
    Play("wait 0.5\npress Go\nuntil IngameUI 1");
    // A popup left open over the run, or a pause it had set, could leave time standing still.
    EXPECT_EQ(State().timeScale, 1);
}

TEST_F(DuelsTest, AnUnrulyNameIsShownAsWrittenOnOneShortLine) {
    OpenDuelsAs("robin");
    for (const FriendPtr& someone : SocialManager::Instance().FriendsSortedByScore()) {
        // Holds a colour code, a line break, a format placeholder and far more letters than fit on
        // a row.
        someone->fbProfile->name = "[ff0000]名前\n{0}" + std::string(500, 'W');
    }
    // The code and the placeholder stay as plain text, the line break becomes a space, and the 500
    // letters are cut to four.
    const std::string shown = "[ff0000]名前 {0}WWWW";
    // Leaving the screen and coming back fills the rows again, now with the new names.
    Play("press FriendsUI\nwait 0.5\npress DuelsUI\nwait 0.5");
    EXPECT_TRUE(RowOf(shown));
    Play("press Accept\nwait 0.5");
    // Five in a row would mean that some text on the versus popup had not been shortened.
    EXPECT_THAT(State().texts, Each(Not(HasSubstr("WWWWW"))));
}

TEST_F(DuelsTest, TheScreenFollowsTheServerAndTheLogin) {
    OpenDuelsAs("robin");
    Play("back\nuntil FrontUI\nwait 1");
    // The badge is active on the front screen because duels are waiting for this player.
    EXPECT_TRUE(engine::Scene::FindObject("DuelsBadge")->Find("Count")->activeSelf());
    Play("press Friends\nwait 1");

    SocialManager::Instance().FacebookLogout();
    UIScreenController::Instance().SwitchScreen(UIScreens::DUELS_SCREEN);
    Play("wait 0.5");
    // Logged out, the screen no longer lists the friend.
    EXPECT_FALSE(RowOf("Odile"));

    engine::Config::Set("localServer.duelsOfflineMessage", "Back at noon");
    // The refresh is what meets the server's offline message; the error it logs is expected and is
    // taken below.
    DuelManager::Instance().RefreshAllDuels(1, {2});
    Play("wait 0.5");
    EXPECT_THAT(State().texts, Contains("Back at noon"));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("ServerOffline")));

    UIScreenController::Instance().SwitchScreen(UIScreens::DUELS_SCREEN_OFFLINE);
    Play("wait 0.5");
    // Without a login the offline screen asks for one and does not show the server's message.
    EXPECT_THAT(State().texts, Contains("Log in to challenge your friends"));
}

}  // namespace
}  // namespace dashmere
