#include "core/FollowingGuard.h"
#include "engine/audio/AudioSource.h"
#include "support/run/RunnerTest.h"

namespace dashmere {
namespace {

class FollowingGuardTest : public RunnerTest {
protected:
    static FollowingGuard& guard() { return *game().enemies; }
    static float behind() { return static_cast<float>(position().z - guard().object().position().z); }
};

// Closing in takes over from the falling back, which would otherwise hide the guard and silence him at its end.
TEST_F(FollowingGuardTest, AStumbleWhileTheGuardFallsBackBringsHimCloseFromWhereHeIs) {
    Place("Bush", 5);
    RunUntil([] { return runner().isStumbling; });
    RunUntil([] { return !runner().isStumbling; });
    Play(0.5);
    Place("Bush", 5);
    RunUntil([] { return runner().isStumbling; });
    const float fallingBack = behind();
    EXPECT_GT(fallingBack, 15);
    EXPECT_LT(fallingBack, 45);
    Play(0.2);
    EXPECT_LT(behind(), fallingBack);

    Play(3);
    EXPECT_NEAR(behind(), 10, 0.01);
    EXPECT_TRUE(guard().isShowing);
    EXPECT_TRUE(guard().GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_FALSE(game().isDead);
}

}  // namespace
}  // namespace dashmere
