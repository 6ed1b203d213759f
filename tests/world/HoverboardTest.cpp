/*
 * Rides hoverboards through their whole life: the start by double tap or as a free mystery ride,
 * the end by time, crash or quitting, and the cooldown after it. The hoverboard acts as one of the
 * game's modifiers, while the visible board hangs under the runner's model, so the tests check
 * both sides. A flight puts the ride on hold: board, boost and clock come back on landing. The
 * steps in the helpers give a ride time to take effect before anything is read.
 */
#include "core/SpeedRamp.h"
#include "presentation/runner/CharacterModel.h"
#include "presentation/runner/CharacterRendering.h"
#include "support/run/WorldTest.h"
#include "world/powerups/SuperSneakers.h"
#include "world/powerups/hoverboard/Hoverboard.h"
#include "world/powerups/hoverboard/HoverboardManager.h"
#include "world/track/Track.h"
#include "world/track/TrackChunk.h"

namespace dashmere {
namespace {

using BoardType = Hoverboards::BoardType;

class HoverboardTest : public WorldTest {
protected:
    HoverboardTest() { StartRun(); }

    void DoubleTap(BoardType selected = BoardType::board00) {
        HoverboardManager::Instance().hoverboard = selected;
        game().characterState->HandleDoubleTap();
        Step(2);
    }

    void StartMysteryRide() {
        // The flag comes before the modifier is added, so that the ride begins as a mystery ride,
        // with its own board and length.
        board().isMysteryPowerup = true;
        game().modifiers.Add(board());
        Step(2);
    }

    // A barrier that belongs to the chunk under the runner.
    static engine::Ref<Object> BlockTheWay(float distance) {
        engine::Ref<Object> barrier = PlaceAhead("use: Obstacles/Roadblock", distance);
        barrier->SetParent(Track::Instance().laidChunks().back()->object());
        return barrier;
    }

    static Hoverboard& board() { return Hoverboard::Instance(); }
    static int Stock() { return player().GetUpgradeAmount(PowerupType::hoverboard); }

    static bool IsBoardShown() {
        const engine::Ref<Object> root = runner().characterModel->GetHoverboardObject();
        // The root can be active with no model under it, so a child is needed too.
        return root->activeSelf() && root->childCount() > 0;
    }

    // Over the ordinary ramp.
    static float Boost() { return game().currentLevelSpeed - engine::Lerp(110, 220, game().GetDuration() / 200); }
};

TEST_F(HoverboardTest, ARideCostsABoardExpiresAndCoolsDown) {
    DoubleTap();
    EXPECT_TRUE(IsBoardShown());
    EXPECT_NEAR(RunUntil([] { return !board().isActive; }), 30, 0.1);
    EXPECT_EQ(reports[MissionTarget::HoverBoardExpire], 1);
    EXPECT_FALSE(IsBoardShown());

    Run(4.9);
    // This tap falls within the cooldown and costs nothing. The next one, about 5.3 seconds after
    // the end, works and takes the second board.
    DoubleTap();
    EXPECT_FALSE(board().isActive);
    EXPECT_EQ(Stock(), 2);
    Run(0.4);
    DoubleTap();
    EXPECT_TRUE(board().isActive);
    EXPECT_EQ(Stock(), 1);
}

TEST_F(HoverboardTest, ACrashTakesTheBoardAndClearsTheWay) {
    DoubleTap();
    BlockTheWay(40);
    const engine::Ref<Object> next = BlockTheWay(200);
    const engine::Ref<Object> beyond = BlockTheWay(400);
    // The cooldown begins with the crash into the first barrier, which the runner survives.
    RunUntil([] { return board().isInCooldown; });
    EXPECT_FALSE(game().isDead || IsBoardShown());
    // The crash also sinks the barrier at 200 out of the way but leaves the one at 400, which ends
    // the run below.
    EXPECT_EQ(next->position().y, -1000);
    // Only a ride that runs out of time counts as expired.
    EXPECT_EQ(reports[MissionTarget::HoverBoardExpire], 0);

    RunUntil([] { return game().isDead; });
    EXPECT_NEAR(runner().z, beyond->position().z, 5);
}

TEST_F(HoverboardTest, AnAbilityLastsAsLongAsTheRideHoweverItEnds) {
    struct Ability {
        BoardType board;
        bool (*isOn)();
    };
    const Ability abilities[] = {
        {BoardType::board01,
         [] { return runner().IsJumpingHigher() || runner().superSneakers->superSneakersSuction.Value(); }},
        {BoardType::board02, [] { return runner().squeezeCollider.Value(); }},
        {BoardType::board11, [] { return Boost() > 20; }},
        {BoardType::board21, [] { return Boost() > 20; }},
    };
    // The three ways to end a ride: its time runs out, a crash takes the board, or the player
    // quits and starts over. The last one captures the test itself, so plain function pointers
    // wouldn't do here.
    const std::function<void()> endings[] = {
        [] { board().Powerup->timeLeft = 0; },
        [] { game().Die(); },
        [this] { QuitToMenu(), StartRun(); },
    };
    // Four boards with three endings take twelve rides, more than the three boards that a player
    // starts with.
    player().IncreaseUpgradeAmount(PowerupType::hoverboard, 20);
    for (const Ability& ability : abilities) {
        for (const auto& end : endings) {
            SCOPED_TRACE(engine::NameOf(ability.board));
            DoubleTap(ability.board);
            Run(1.2);
            EXPECT_TRUE(ability.isOn());
            end();
            // Longer than the cooldown of about five seconds, so the next double tap isn't
            // ignored.
            Run(5.5);
            EXPECT_FALSE(ability.isOn() || IsBoardShown());
        }
    }
}

TEST_F(HoverboardTest, AFlightStowsTheBoardAndItsBoost) {
    DoubleTap(BoardType::board11);
    Collect("Jetpack");
    Run(2);
    EXPECT_FALSE(IsBoardShown());
    EXPECT_NEAR(Boost(), 0, 0.1);

    RunUntil([] { return !game().IsFlying(); });
    Run(1.2);
    EXPECT_TRUE(IsBoardShown());
    // Twenty seconds into a run the ordinary ramp is at 121, so a boost above 60 would mean a
    // speed above 181.
    EXPECT_GT(Boost(), 60);
    // Less than 2 of the 30 seconds are used up, though the flight alone took longer: the clock
    // stands still in the air.
    EXPECT_GT(board().Powerup->timeLeft, 28);
}

TEST_F(HoverboardTest, AMysteryRideIsFreeShortAndOnAnotherBoard) {
    HoverboardManager::Instance().hoverboard = BoardType::board11;
    StartMysteryRide();
    EXPECT_NE(board().GetCurrentActiveHoverboard(), BoardType::board11);
    EXPECT_EQ(messages.size(), 1u);

    // Landing must not start the boost of the board that the player left at home.
    game().StartPogostick();
    RunUntil([] { return !game().IsFlying(); });
    // The full 15 seconds are measured from the landing, as the flight uses up none of them.
    EXPECT_NEAR(RunUntil([] { return !board().isActive; }), 15, 0.1);
    // The same wait is enough for the selected board's boost to appear in the flight test above,
    // so a boost started by mistake would show by now.
    Run(1.2);
    EXPECT_NEAR(Boost(), 0, 0.1);
    EXPECT_EQ(Stock(), 3);
}

// The ride goes on through a flight, so it may end high above the track, on the way down.
TEST_F(HoverboardTest, ARideThatEndsInTheAirHandsTheRunnerItsOwnJump) {
    // Earlier warnings are thrown away, so that the check at the end sees only those from this
    // ride.
    TakeWarnings();
    StartMysteryRide();
    game().StartPogostick();
    RunUntil([] { return !game().IsFlying(); });
    // The rest is cut short so that the ride ends while the runner is still on the way down.
    board().Powerup->timeLeft = 0.1f;
    RunUntil([] { return !board().isActive; });
    ASSERT_TRUE(runner().isFalling);
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(HoverboardTest, ARideGoesOnWithoutItsModel) {
    // With no boards to choose from, the ride must still become active and report the lack as
    // errors, in the order given below.
    const auto modelless = Build("components: {Hoverboard: {hoverboardSelector: []}}")->GetComponent<Hoverboard>();
    CharacterRendering::Instance().CharacterModelInitialized(runner().characterModel->GetHoverboardObject());
    modelless->isMysteryPowerup = true;
    game().modifiers.Add(modelless);
    Step(2);
    EXPECT_TRUE(modelless->isActive);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("No eligible board found"),
                                                   testing::HasSubstr("You need to make a hoverboard")));
}

TEST_F(HoverboardTest, QuittingLeavesNoBoardInTheMenuAndNoCrashInTheNextRun) {
    DoubleTap();
    QuitToMenu();
    EXPECT_FALSE(IsBoardShown());

    StartRun();
    DoubleTap();
    EXPECT_TRUE(IsBoardShown());
    game().Die();
    // The crash is given time to take effect, so the player quits in the middle of its aftermath;
    // neither the modifier nor the cooldown may outlive the run.
    Step(2);
    QuitToMenu();
    EXPECT_FALSE(game().modifiers.IsActive(board()) || board().isInCooldown);
}

}  // namespace
}  // namespace dashmere
