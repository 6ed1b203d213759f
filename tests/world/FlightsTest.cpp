/*
 * Flies the runner by jetpack, head start and pogo stick, and checks speed, distance, coins and
 * what is left behind afterwards. The constructor starts the run, each test sets off a flight by a
 * pickup or a call on the game, and most then run until the game no longer counts as flying. That
 * moment comes before the feet touch the track, so a test that needs the ground waits for it
 * separately. Landing places and boxes are looked up in the scene by name.
 */
#include "engine/physics/CharacterController.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "support/run/WorldTest.h"
#include "world/powerups/flight/Jetpack.h"
#include "world/powerups/flight/PogoStick.h"
#include "world/track/Track.h"
#include "world/track/TrackChunk.h"

namespace dashmere {
namespace {

class FlightsTest : public WorldTest {
protected:
    FlightsTest() { StartRun(); }

    double Land() {
        // Gives the seconds from this call, not from the start of the flight.
        return RunUntil([] { return !game().IsFlying(); });
    }

    static double LandingChunkZ() { return engine::Scene::FindObject("Landing")->position().z; }
    static engine::Ref<Object> LandingBox() { return engine::Scene::FindObject("MysteryBox"); }
};

TEST_F(FlightsTest, AJetpackFliesItsTimeAlongACoinTrailAndLandsBeforeTheLandingChunk) {
    const float levelSpeed = game().currentLevelSpeed;
    Collect("Jetpack");
    EXPECT_NEAR(game().currentSpeed, 2 * levelSpeed, 0.5);
    Run(1.6);
    EXPECT_EQ(runner().object().position().y, 95);
    EXPECT_GT(CoinsShown(), 50);

    // The upward swipe must do nothing in the air, while the one to the left still changes the
    // lane.
    game().characterState->HandleSwipe(SwipeDir::Up);
    game().characterState->HandleSwipe(SwipeDir::Left);
    Run(0.3);
    EXPECT_EQ(runner().object().position().x, -20);
    EXPECT_FALSE(runner().isJumping);

    // With the 1.6 and 0.3 seconds already run, the flight lasts more than 9.2 seconds in all.
    EXPECT_GT(Land(), 7.3);
    EXPECT_NEAR(runner().z, LandingChunkZ() - 50, 15);
    EXPECT_GT(stats().coins(), 0);
    EXPECT_EQ(stats().coinsWithJetpack(), stats().coins());
    EXPECT_EQ(CoinsShown(), 0);
    RunUntil([] { return runner().IsGrounded.Value(); });
}

TEST_F(FlightsTest, EveryHeadStartFliesItsDistanceWithoutCoinsAndLandsAtOneSpeed) {
    struct HeadStart {
        void (Game::*launch)();
        PowerupType stock;
        float distance;
    };
    for (const auto& [launch, stock, distance] :
         {HeadStart{&Game::StartHeadStart500, PowerupType::headstart500, 2000},
          HeadStart{&Game::StartHeadStart2000, PowerupType::headstart2000, 8000},
          HeadStart{&Game::Megaheadstart, PowerupType::headstart2000, 8000}}) {
        player().IncreaseUpgradeAmount(stock, 2);
        const int owned = player().GetUpgradeAmount(stock);
        const double startZ = runner().z;
        (game().*launch)();
        Run(2);
        // A second launch during the flight must change nothing. After the short head start the
        // runner still comes down about 4000 on, not 10000, and in each case the stock that was
        // launched from loses just one.
        game().Megaheadstart();
        EXPECT_EQ(game().currentSpeed, 1000);
        EXPECT_EQ(CoinsShown(), 0);
        Land();
        EXPECT_NEAR(runner().z - startZ, distance + 2000, 600);
        EXPECT_EQ(player().GetUpgradeAmount(stock), owned - 1);

        Step(2);
        EXPECT_NEAR(game().currentSpeed, 145, 5);
        QuitToMenu();
        StartRun();
        // A new run is back near its starting speed, so the faster landing speed doesn't carry
        // over.
        EXPECT_NEAR(game().currentSpeed, 113, 3);
    }
}

TEST_F(FlightsTest, AJetpackBurstsOutOfATunnel) {
    PlaceAhead("{tag: TunnelVolume, components: {BoxCollider: {size: [80, 120, 900], isTrigger: true}}}", 0);
    // The runner has to be noticed inside the trigger before the jetpack is picked up.
    Step(2);
    ASSERT_TRUE(runner().isInsideTunnel);
    Collect("Jetpack");
    RunUntil([] { return !runner().isInsideTunnel; });
    // The tunnel is left early in the climb, at about 11, far below the jetpack's flying height of
    // 95.
    EXPECT_NEAR(runner().object().position().y, 11, 1);
    EXPECT_TRUE(engine::Scene::FindObject("Bricks"));
}

TEST_F(FlightsTest, APogoJumpPassesItsCoinRowsAndEndsAtABox) {
    Collect("Pogo");
    const double startZ = runner().z;
    double topZ = 0;
    PogoStick::Instance().OnHangtime.Add([&] { topZ = runner().z; });
    EXPECT_EQ(CoinsShown(), 30);

    const float boxX = LandingBox()->position().x;
    // The box may stand in any lane; one swipe is enough from the middle, and none is needed when
    // x is 0.
    if (boxX != 0) game().characterState->HandleSwipe(boxX < 0 ? SwipeDir::Left : SwipeDir::Right);
    Land();
    EXPECT_NEAR(topZ - startZ, 400, 6);
    // The top of the jump lies at 400, halfway along its length of 800.
    EXPECT_NEAR(runner().z - startZ, 800, 6);
    EXPECT_EQ(stats().coinsWithPogoStick(), 10);
    EXPECT_EQ(stats().mysteryBoxPickups(), 1);
    EXPECT_EQ(CoinsShown(), 0);
    EXPECT_FALSE(LandingBox());
}

TEST_F(FlightsTest, AJetpackTakesOverFromThePogoStickButNotTheReverse) {
    Collect("Pogo");
    Run(4);
    game().StartHeadStart500();
    Run(2);
    // The jetpack must take away the box and the coins that the pogo stick had laid out, since its
    // landing no longer happens.
    EXPECT_FALSE(PogoStick::Instance().isActive || LandingBox());
    EXPECT_EQ(CoinsShown(), 0);

    Collect("Pogo");
    EXPECT_TRUE(game().IsInJetpackMode());
}

TEST_F(FlightsTest, QuittingInTheAirLeavesNothingForTheNextRun) {
    for (const char* pickup : {"Jetpack", "Pogo"}) {
        Collect(pickup);
        Run(0.3);
        QuitToMenu();
        Run(1);
        EXPECT_EQ(CoinsShown(), 0) << pickup;
        EXPECT_FALSE(Jetpack::Instance().canActivateLongHeadstart || LandingBox());
        EXPECT_TRUE(runner().characterController->detectCollisions);

        StartRun();
        PlaceAhead("components: {CoinPlaceholder: }", 20);
        Run(0.3);
        // A coin taken on foot after the restart must count as neither a jetpack nor a pogo coin,
        // which would show a flight still going on.
        EXPECT_EQ(stats().coins(), 1);
        EXPECT_EQ(stats().coinsWithJetpack() + stats().coinsWithPogoStick(), 0);
    }
}

}  // namespace
}  // namespace dashmere
