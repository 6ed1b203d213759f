/*
 * Plays whole runs of the game through short text scripts and checks the runner, the tutorial, the
 * bot, the board and the pickups. A test that needs a profile or a frame rate sets it in the
 * options first, then StartRun brings the game from the front screen into a live run. After that
 * the test alternates between Play, which moves the game on, and State or the game's own
 * singletons, which tell what came of it. The parameterized tests at the end repeat long runs at
 * several frame rates.
 */
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameStats.h"
#include "core/ReviveState.h"
#include "core/character/Character.h"
#include "engine/base/time/Time.h"
#include "engine/render/Camera.h"
#include "profile/PlayerInfo.h"
#include "support/app/PlayTest.h"
#include "world/powerups/hoverboard/Hoverboard.h"
#include "world/track/Track.h"

namespace dashmere {
namespace {

class RunTest : public PlayTest {
protected:
    void StartRun() {
        Play("until FrontUI 20\nwait 1\npress Start");
        // The press only begins the change to a run, so the scripts that follow have to wait for
        // the state itself.
        ASSERT_TRUE(session().WaitUntil([&] { return State().run.state == "running"; }, 5));
    }
};

TEST_F(RunTest, TheTutorialTriesAgainFromItsCheckpointAndEndsForGood) {
    StartRun();
    Play("swipe left\nwait 3");
    const playtest::State::Run crash = State().run;
    Play("wait 0.1");
    // Two readings 0.1 apart with the same z show that the swipe ended in a crash and the runner
    // stands still.
    ASSERT_EQ(State().run.z, crash.z);

    ASSERT_TRUE(session().WaitUntil([] { return Character::Instance().stopColliding; }, 1));
    Play("wait 1.05");
    EXPECT_EQ(State().run.state, "running");
    EXPECT_EQ(State().run.x, 0);
    // The retry begins well before the obstacle: after a crash at z = 400, the runner has to be
    // below 250 by now.
    EXPECT_LT(State().run.z, crash.z - 150);

    Play("autoplay 25");
    EXPECT_TRUE(PlayerInfo::Instance().tutorialCompleted());
}

// A cue too close behind the one before has its text wait in the queue, so the arrow would point one way while the
// words still tell of the last lesson.
TEST_F(RunTest, EveryTutorialArrowComesWithItsOwnPrompt) {
    StartRun();
    const engine::Object& arrow = *engine::Camera::Main()->object().Find("arrow");
    std::vector<std::string> prompts;
    bool wasShown = false;
    // At most 150 steps of 0.1 are played, 15 in all, and the loop ends early once the tutorial is
    // completed.
    for (int step = 0; step < 150 && !PlayerInfo::Instance().tutorialCompleted(); ++step) {
        Play("autoplay 0.1");
        const bool shown = arrow.activeSelf();
        // Only the step in which the arrow appears counts, so an arrow that stays up for many
        // steps adds one prompt.
        if (shown && !wasShown) {
            const std::vector<std::string> texts = State().texts;
            const auto prompt = std::find_if(texts.begin(), texts.end(),
                                             [](const std::string& text) { return text.starts_with("Swipe"); });
            // An arrow without a Swipe text still adds an entry, so the comparison below fails
            // instead of passing over it.
            prompts.push_back(prompt == texts.end() ? "" : *prompt);
        }
        wasShown = shown;
    }
    EXPECT_EQ(prompts,
              (std::vector<std::string>{"Swipe up to jump", "Swipe down to roll", "Swipe left", "Swipe right"}));
}

TEST_F(RunTest, ARunnerLeftAloneDiesAndTheRunEnds) {
    options.profile = {"TutorialCompleted=True"};
    StartRun();
    ASSERT_TRUE(session().WaitUntil([&] { return State().run.state == "dead"; }, 60));
    EXPECT_TRUE(session().WaitUntil([&] { return State().run.state == "menu"; }, 8));
}

TEST_F(RunTest, ABoardStartsOnTheFirstDoubleTapRightAfterLaunch) {
    options.profile = {"TutorialCompleted=True", "hoverboard=1"};
    StartRun();
    // Makes sure that the tap falls inside the board's cooldown, which is the case under test;
    // later in the run it would prove nothing.
    ASSERT_LT(engine::Time::Now(), PlayerInfo::Instance().GetHoverBoardCoolDown());
    Play("doubletap\nwait 0.2");
    EXPECT_TRUE(Hoverboard::Instance().isActive);
    EXPECT_EQ(PlayerInfo::Instance().GetUpgradeAmount(PowerupType::hoverboard), 0);
}

// The track's spawn points lay about one a run, and the many pogo sticks' landings none.
TEST_F(RunTest, MysteryBoxesStayRareInALongRun) {
    options.framesPerSecond = 30;
    options.profile = {"TutorialCompleted=True"};
    StartRun();
    Play("autoplay 240");
    const GameStats& stats = GameStats::Instance();
    // Without enough pogo stick flights the low count of boxes would say nothing about their
    // landings.
    ASSERT_GE(stats.powerJumperPickups(), 3);
    EXPECT_LE(stats.mysteryBoxPickups(), 1);
}

class FrameRateTest : public RunTest, public ::testing::WithParamInterface<int> {};

TEST_P(FrameRateTest, TheBotReachesTopSpeedBySwipesAlone) {
    options.framesPerSecond = GetParam();
    StartRun();
    // No profile is set here, so the bot has to get through the tutorial first, as in the first
    // test.
    Play("autoplay 210");
    const playtest::State::Run run = State().run;
    EXPECT_NE(run.state, "dead") << "at z = " << run.z;
    EXPECT_GE(run.speed, 220);
    EXPECT_GT(run.coins, 100);
}

// The bot keeps clear of everything, so a clumsy player has to find the places where the runner could hang.
TEST_P(FrameRateTest, WildSwipesNeverLeaveALivingRunnerStuck) {
    options.framesPerSecond = GetParam();
    options.profile = {"TutorialCompleted=True"};
    StartRun();
    Game& game = Game::Instance();
    const Character& runner = *game.character;
    // Left and right stand here twice, so four of six swipes go sideways and one in six each goes
    // up or down.
    const char* const swipes[] = {"left", "right", "left", "right", "up", "down"};

    double lastAdvance = session().seconds();
    for (int turn = 0; turn < 2000; ++turn) {
        const double z = runner.z;
        Play(fmt::format("swipe {}\nwait {}", swipes[session().luck.Range(0, 6)], session().luck.Range(0.0f, 0.3f)));
        // A living runner below 0 has fallen through the ground.
        ASSERT_TRUE(game.isDead || runner.object().position().y >= 0) << State().ToJson();
        if (game.isDead) {
            // The track from the runner's z onwards is emptied before Revive, or the runner could
            // come back inside what killed it.
            game.track->LayEmptyChunks(runner.z, 30);
            ReviveState::Instance().OnRevive();
            game.Revive();
            ReviveState::Instance().OnSwitchToRunning();
        }
        // Only a turn that gains more than 1 counts: from z = 100, reaching 100.8 leaves the time
        // as it was, reaching 104 renews it. A very short turn may gain less, which is why the
        // limit below is on time and not on a single turn.
        if (runner.z > z + 1) lastAdvance = session().seconds();
        ASSERT_LT(session().seconds() - lastAdvance, 1) << State().ToJson();
    }
}

// The name generator puts the frame rate at the end of each test's name, such as /30, so that a
// failure tells its rate.
INSTANTIATE_TEST_SUITE_P(FramesPerSecond, FrameRateTest, ::testing::Values(30, 60, 120),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace dashmere
