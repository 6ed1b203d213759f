#include "core/Character.h"
#include "core/Game.h"
#include "profile/PlayerInfo.h"
#include "support/app/PlayTest.h"

namespace dashmere {
namespace {

// The longest flights, on the real track. Any chunk that is unfit for one logs an error.
class LongFlightTest : public PlayTest {
protected:
    LongFlightTest() {
        options.framesPerSecond = 30;
        options.profile = {"TutorialCompleted=True", "headstart2000=1"};
        Play("wait 6");
        Game::Instance().StartNewRun(false);
        Play("wait 2.5");
    }

    // With no swipe at all, the runner must come down and have a moment to look around.
    void ExpectASafeLanding() {
        ASSERT_EQ(State().run.state, "jetpack");
        ASSERT_TRUE(session().WaitUntil([] { return !Game::Instance().IsFlying(); }, 60));
        ASSERT_TRUE(session().WaitUntil([] { return Character::Instance().IsGrounded.Value(); }, 2));
        Play("wait 0.5");
        EXPECT_EQ(State().run.state, "running");
        EXPECT_LT(State().run.y, 1);
        EXPECT_FALSE(Character::Instance().isStumbling);
    }
};

TEST_F(LongFlightTest, AMegaHeadStartAndAJetpackRightAfterItLandOnClearTrack) {
    Game::Instance().Megaheadstart();
    Play("wait 0.1");
    ExpectASafeLanding();
    Game::Instance().PickupJetpack();
    ExpectASafeLanding();
}

TEST_F(LongFlightTest, TheBestJetpackAtTheGreatestSpeedLandsOnClearTrack) {
    for (int tier = 0; tier < 6; ++tier) PlayerInfo::Instance().IncreasePowerupTier(PowerupType::jetpack);
    Game& game = Game::Instance();
    game.ChangeCurrentSpeed(280);
    game.PickupJetpack();
    Play("wait 0.1");
    game.ChangeCurrentSpeed(220);
    EXPECT_GT(game.currentSpeed, 550);
    ExpectASafeLanding();
}

}  // namespace
}  // namespace dashmere
