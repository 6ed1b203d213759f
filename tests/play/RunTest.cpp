#include "core/Character.h"
#include "profile/PlayerInfo.h"
#include "support/app/PlayTest.h"

namespace dashmere {
namespace {

class RunTest : public PlayTest {
protected:
    void StartRun() {
        Play("until FrontUI 20\nwait 1\npress Start");
        ASSERT_TRUE(session().WaitUntil([&] { return State().run.state == "running"; }, 5));
    }
};

TEST_F(RunTest, TheTutorialTriesAgainFromItsCheckpointAndEndsForGood) {
    StartRun();
    Play("swipe left\nwait 3");
    const playtest::State::Run crash = State().run;
    Play("wait 0.1");
    ASSERT_EQ(State().run.z, crash.z);

    ASSERT_TRUE(session().WaitUntil([] { return Character::Instance().stopColliding; }, 1));
    Play("wait 1.05");
    EXPECT_EQ(State().run.state, "running");
    EXPECT_EQ(State().run.x, 0);
    EXPECT_LT(State().run.z, crash.z - 150);

    Play("autoplay 25");
    EXPECT_TRUE(PlayerInfo::Instance().tutorialCompleted());
}

TEST_F(RunTest, ARunnerLeftAloneDiesAndTheRunEnds) {
    options.profile = {"TutorialCompleted=True"};
    StartRun();
    ASSERT_TRUE(session().WaitUntil([&] { return State().run.state == "dead"; }, 60));
    EXPECT_TRUE(session().WaitUntil([&] { return State().run.state == "menu"; }, 8));
}

class BotTest : public RunTest, public ::testing::WithParamInterface<int> {};

TEST_P(BotTest, ReachesTopSpeedBySwipesAlone) {
    options.framesPerSecond = GetParam();
    StartRun();
    Play("autoplay 210");
    const playtest::State::Run run = State().run;
    EXPECT_NE(run.state, "dead") << "at z = " << run.z;
    EXPECT_GE(run.speed, 220);
    EXPECT_GT(run.coins, 100);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, BotTest, ::testing::Values(30, 60, 120), ::testing::PrintToStringParamName());

}  // namespace
}  // namespace dashmere
