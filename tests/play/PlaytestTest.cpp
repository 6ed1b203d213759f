/*
 * Checks the tool that the other play tests stand on: the script commands and their error
 * messages, the clock, the alerts, the changes to the profile and the repeatability of a session.
 * Most tests set options first and let the first use of the session start the game with them. The
 * last one builds its own sessions, because it has to compare two complete plays.
 */
#include "app/startup/LoadLevelCtrl.h"
#include "engine/base/time/DateTime.h"
#include "engine/base/time/Time.h"
#include "engine/device/NativeAlerts.h"
#include "engine/scene/Scene.h"
#include "playtest/script/Script.h"
#include "profile/PlayerInfo.h"
#include "support/app/PlayTest.h"

namespace dashmere {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::ThrowsMessage;

using PlaytestTest = PlayTest;

TEST_F(PlaytestTest, TheLoadingScreenShowsATipAndLeavesOnceTheGameIsIn) {
    // Read before any time is played, while the loading screen is still up.
    EXPECT_EQ(State().texts.size(), 2u);
    EXPECT_TRUE(engine::Scene::Find<LoadLevelCtrl>());
    Play("wait 1");
    EXPECT_FALSE(engine::Scene::Find<LoadLevelCtrl>());
}

// A phone may lack a service, and says so, but a start and a run with nothing wrong print no error.
TEST_F(PlaytestTest, ANewPlayersFirstStartAndRunPrintNoError) {
    options.profile = {"TutorialCompleted=True"};
    // Capturing has to begin before the first Play, because the messages of the start itself are
    // part of what is checked.
    testing::internal::CaptureStderr();
    Play("until FrontUI 20\nwait 2\npress Start\nautoplay 6");
    const std::string printed = testing::internal::GetCapturedStderr();
    // This message is expected, and finding it also shows that the capture caught the output at
    // all.
    EXPECT_THAT(printed, HasSubstr("SERVICE_NOT_AVAILABLE"));
    // The line break put in front lets an error on the very first line match too, while "error:"
    // in the middle of a line does not count.
    EXPECT_THAT("\n" + printed, Not(HasSubstr("\nerror:")));
}

TEST_F(PlaytestTest, ACommandThatFailsNamesItsLine) {
    for (const std::string line : {"fly", "wait", "wait soon", "wait -1", "tap 2 0", "swipe back", "back twice",
                                   "key Tab", "press Nothing", "until Nowhere 0.1", "resize 5", "server stop"}) {
        EXPECT_THAT([&] { Play("# A comment.\n\n" + line); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("script:3: " + line)));
    }
    // The message would end where the byte stands.
    EXPECT_THAT([&] { Play(std::string("wait 1\0", 7)); },
                ThrowsMessage<std::runtime_error>("script:1: wait 1\\0: a NUL byte is no part of any command"));
}

TEST_F(PlaytestTest, TimeInTheBackgroundPassesOnceAndNotForTheGame) {
    options.clock = "2020-02-29T23:00:00";
    // A minute in the background moves the clock from 23:00 to 23:01. Coming back must not add
    // that minute again, and the game's own time, checked last, must not have had it at all.
    Play("background\nwait 60");
    EXPECT_EQ(engine::DateTime::Now().ToString(), "2020-02-29 23:01:00");
    Play("foreground");
    EXPECT_EQ(engine::DateTime::Now().ToString(), "2020-02-29 23:01:00");
    EXPECT_LT(engine::Time::Now(), 1);
}

TEST_F(PlaytestTest, AnAlertCoversEverythingUntilItsButtonIsPressed) {
    Play("wait 1");
    std::vector<std::string> clicks;
    engine::NativeAlerts::Instance().OnButtonClicked.Add([&](const std::string& text) { clicks.push_back(text); });
    engine::NativeAlerts::Instance().Show({"Alert", "Stay a while?", {"Leave", "Stay"}});
    // An exact match: while the alert is up, no button of the screen beneath it is listed.
    EXPECT_THAT(State().buttons, ElementsAre("AlertButton1", "AlertButton2"));
    EXPECT_THAT(State().texts, Contains("Stay a while?"));

    // A button can be pressed by its label, although State() lists it by its name.
    Play("press Stay\nwait 0.1");
    EXPECT_THAT(clicks, ElementsAre("Stay"));
    EXPECT_THAT(State().texts, Not(Contains("Stay a while?")));
}

TEST_F(PlaytestTest, TheProfileIsChangedInTheSaveBeforeTheStart) {
    // The key of an entry may be a field of the profile or the name of an upgrade.
    options.profile = {"AmountOfCoins=1234", "hoverboard=9"};
    Play("kill");
    Quit();
    EXPECT_EQ(State().profile.coins, 1234);
    EXPECT_EQ(PlayerInfo::Instance().GetUpgradeAmount(PowerupType::hoverboard), 9);
    // Ends the running game, so that session() below has to start one with the changed options.
    Quit();

    // In turn an entry without a value, a value that is no number, an unknown field, and a
    // power-up that cannot be set this way. The message must quote the entry.
    for (const std::string change : {"AmountOfCoins", "AmountOfCoins=many", "Wealth=1", "jetpack=1"}) {
        options.profile = {change};
        EXPECT_THAT([&] { session(); }, ThrowsMessage<std::exception>(HasSubstr(change)));
    }
}

TEST(PlaytestRepeatTest, TheSameSeedClockAndScriptGiveTheSameOutput) {
    const auto play = [] {
        // Each play gets its own folder, so the second cannot start from what the first saved. The
        // folder is declared before the session and therefore outlives it.
        const playtest::TemporaryFolder folder;
        playtest::Session session({.launch = {.dataFolder = folder.path(), .seed = 7}, .framesPerSecond = 30});
        std::istringstream script("state\nmonkey 5\nstate\nmonkey 5\nstate");
        std::ostringstream output;
        playtest::RunScript(session, script, "script", output);
        return output.str();
    };
    EXPECT_EQ(play(), play());
}

}  // namespace
}  // namespace dashmere
