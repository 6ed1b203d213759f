/*
 * Checks how the runner moves and what it runs into, from lane changes, jumps and rolls to trains,
 * ramps and walls. A test places obstacles ahead, plays up to a chosen distance, swipes, and then
 * compares the list of events, which TakeEvents hands over and empties. The order of events is
 * part of most expectations. Several tests repeat at 30, 60 and 120 frames a second, because the
 * outcome must not depend on the length of a step; NextRun separates the rounds.
 */
#include "core/FollowingGuard.h"
#include "core/camera/CharacterCamera.h"
#include "core/character/Running.h"
#include "engine/base/time/Time.h"
#include "support/run/RunnerTest.h"
#include "world/powerups/SuperSneakers.h"
#include "world/powerups/mystery/DoubleJump.h"

namespace dashmere {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class CharacterTest : public RunnerTest {
protected:
    // Plays one frame at a time and keeps the greatest height, as the top of a jump would be
    // missed by looking only at the end. It starts from 0, the height of the ground.
    float HighestPointWithin(double seconds) {
        float highest = 0;
        for (int frame = 0; frame < seconds * framesPerSecond; ++frame) {
            Play(1.0 / framesPerSecond);
            highest = std::max(highest, position().y);
        }
        return highest;
    }
};

TEST_F(CharacterTest, LaneChangesQueueOneDeepAndReverseAtOnce) {
    const double start = runner().z;
    Swipe(SwipeDir::Right);
    RunUntil([] { return runner().trackIndex == 2; });
    EXPECT_NEAR(runner().z - start, 30, 4);
    EXPECT_FLOAT_EQ(position().x, 20);

    // From the right lane the first swipe starts a change and the second waits its turn. The third
    // finds the place taken and is lost; otherwise it would stumble against the wall and leave an
    // event.
    for (int swipe = 0; swipe < 3; ++swipe) Swipe(SwipeDir::Left);
    Play(1);
    EXPECT_FLOAT_EQ(position().x, -20);

    Swipe(SwipeDir::Right);
    // The runner is 8 of the 20 units on its way when it is called back, and 0.15 seconds suffice
    // only if it turns round without finishing the change.
    RunUntil([] { return position().x > -12; });
    Swipe(SwipeDir::Left);
    Play(0.15);
    EXPECT_FLOAT_EQ(position().x, -20);
    // 1 to the right, 2 to the left, then 1 begun and 1 back: a change that is reversed counts as
    // well.
    EXPECT_EQ(stats().trackChanges, 5);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(CharacterTest, TheWallIsOneStumbleHoweverOftenItIsSwipedAt) {
    Swipe(SwipeDir::Left);
    Swipe(SwipeDir::Left);
    Play(0.5);
    Swipe(SwipeDir::Left);
    Play(0.5);
    EXPECT_THAT(TakeEvents(), ElementsAre("stumble side Left Middle"));

    Swipe(SwipeDir::Right);
    Play(0.5);
    EXPECT_FLOAT_EQ(position().x, 0);
    EXPECT_FALSE(game().isDead);
}

TEST_F(CharacterTest, ASwipeUpOnTheWayDownJumpsOnLandingAndOneOnTheWayUpIsLost) {
    Swipe(SwipeDir::Up);
    Play(0.2);
    // Still rising, so this swipe is dropped: one jump and one landing are all that follows.
    Swipe(SwipeDir::Up);
    EXPECT_NEAR(HighestPointWithin(1), 20, 1);
    EXPECT_THAT(TakeEvents(), ElementsAre("jump", "landing"));

    Swipe(SwipeDir::Up);
    Play(0.7);
    Swipe(SwipeDir::Up);
    Play(1.5);
    // 1 from the first part and 2 from here, as the swipe after 0.7 seconds was kept until the
    // landing.
    EXPECT_EQ(stats().jumps(), 3);
}

TEST_F(CharacterTest, ARollInTheAirDivesAndEndsWithItsClip) {
    Swipe(SwipeDir::Up);
    Play(0.45);
    Swipe(SwipeDir::Down);
    EXPECT_LT(RunUntil([] { return runner().IsGrounded.Value(); }), 0.25);
    // This comes while the roll is still going on, so it neither counts as a second one nor keeps
    // the collider squeezed.
    Swipe(SwipeDir::Down);
    Play(0.6);
    EXPECT_FALSE(runner().isRolling);
    EXPECT_FALSE(runner().squeezeCollider.Value());
    EXPECT_EQ(stats().rollsCenterTrack(), 1);
}

TEST_F(CharacterTest, SneakersJumpOverATrainAndADoubleJumpIsGivenOnce) {
    game().modifiers.Add(game().modifiers.superSneakers);
    Place("Trains/Parked1", 42);
    Step();
    Swipe(SwipeDir::Up);
    // Twice the 20 of a plain jump.
    EXPECT_NEAR(HighestPointWithin(1.6), 40, 0.5);
    EXPECT_THAT(TakeEvents(), Contains("over train").Times(1));

    NextRun();
    game().modifiers.Add(game().modifiers.doubleJump);
    // The first swipe jumps, the second uses the double jump, and the third finds nothing left to
    // use.
    for (int swipe = 0; swipe < 3; ++swipe) {
        Play(0.2);
        Swipe(SwipeDir::Up);
    }
    Play(2);
    EXPECT_THAT(TakeEvents(), ElementsAre("jump", "double jump", "landing"));
}

// One that goes high enough passes the train's marker on the way over as well.
TEST_F(CharacterTest, AJumpOverAParkedTrainCountsOnce) {
    game().modifiers.Add(game().modifiers.superSneakers);
    game().modifiers.Add(game().modifiers.doubleJump);
    const double front = Place("Trains/Parked1", 120);
    PlayTo(front - 100);
    Swipe(SwipeDir::Up);
    Play(0.3);
    Swipe(SwipeDir::Up);
    Play(2.5);
    EXPECT_THAT(TakeEvents(), ElementsAre("jump", "double jump", "passed JumpTrain", "landing", "over train"));
    EXPECT_EQ(stats().jumpsOverTrains(), 1);
}

TEST_F(CharacterTest, ARampLeadsOverTheRoofsWithoutALostStepAndItsEdgeForgivesALateJump) {
    for (const int rate : {30, 60, 120}) {
        SCOPED_TRACE(rate);
        framesPerSecond = rate;
        game().ChangeCurrentSpeed(220);
        const double ramp = Place("Ramp", 50);
        Place("Trains/Parked2", 110);
        Place("Trains/Parked2", 230);

        const double start = engine::Time::Now(), startZ = runner().z;
        PlayTo(ramp + 280);
        // Any step lost on the ramp, or at the joint between the roofs, would leave the runner
        // short of speed times time.
        EXPECT_NEAR(runner().z - startZ, 220 * (engine::Time::Now() - start), 0.1);
        EXPECT_NEAR(position().y, 29.1, 0.01);

        // The second train begins 230 - 50 = 180 after the ramp, so this is 128 behind its front,
        // where a swipe must still give a jump and not just a fall.
        PlayTo(ramp + 308);
        Swipe(SwipeDir::Up);
        Play(2);
        EXPECT_THAT(TakeEvents(), ElementsAre("jump", "landing"));
        NextRun();
    }
}

TEST_F(CharacterTest, EachWayOfMeetingAnObstacleEndsTheSameAtEveryFrameRate) {
    // One way of meeting an obstacle: where it stands across the track, the swipe made at it, and
    // the exact events in their order. The runner starts in the middle lane, so an x of 20 or -20
    // puts the obstacle beside it.
    struct Meeting {
        std::string obstacle;
        float x;
        // The swipe, and how far before the obstacle's front it is made.
        SwipeDir swipe;
        float lead;
        std::vector<std::string> events;
        bool isDeadly;
    };
    using enum SwipeDir;
    const Meeting meetings[] = {
        {"Trains/Parked2", 0, None, 0, {"stumble Placed Center Middle", "critical Train"}, true},
        {"Trains/Oncoming2", 0, None, 0, {"hit by train", "critical MovingTrain"}, true},
        {"Trains/Parked2", 20, Right, -30, {"stumble Placed Left Middle"}, false},
        {"Trains/Parked2", -20, Left, 18, {"stumble Placed RightCorner Middle"}, false},
        {"Ramp", 20, Right, -15, {"stumble collider stumble Left Middle"}, false},
        {"Hurdle", 0, Up, 50, {"jump", "passed JumpBarrier", "landing"}, false},
        {"Hurdle", 0, Down, 30, {"passed RollBarrier"}, false},
        {"Roadblock", 0, Down, 30, {"stumble blocker_jump Center Middle", "critical Barrier"}, true},
        {"Roadblock", 0, Up, 9, {"jump", "stumble blocker_jump Center Lower", "passed JumpBarrier", "landing"}, false},
        {"LowBridge", 0, None, 0, {"stumble blocker_roll Center Upper", "critical Barrier"}, true},
        {"Bush", 0, None, 0, {"stumble bush Center Lower"}, false},
        {"Signal", 10, Right, 15, {"stumble lightSignal Center Middle"}, false},
    };
    for (const int rate : {30, 60, 120}) {
        for (const Meeting& meeting : meetings) {
            SCOPED_TRACE(meeting.obstacle + " " + std::string(engine::NameOf(meeting.swipe)) + " " +
                         std::to_string(rate));
            framesPerSecond = rate;
            const double front = Place(meeting.obstacle, 60, meeting.x);
            if (meeting.swipe != None) {
                // A negative lead means that the obstacle's front has been passed: -30 swipes 29
                // behind it, into the side of a train, which is a stumble and not a crash.
                PlayTo(front - meeting.lead - 1);
                Swipe(meeting.swipe);
            }
            Play(1.5);
            EXPECT_THAT(TakeEvents(), ElementsAreArray(meeting.events));
            EXPECT_EQ(game().isDead, meeting.isDeadly);
            NextRun();
        }
    }
}

// Their clips throw them against the screen, which works only from that very spot.
TEST_F(CharacterTest, AnOncomingTrainLeavesRunnerAndGuardSquareInFrontOfTheCamera) {
    for (const int rate : {30, 60, 120}) {
        SCOPED_TRACE(rate);
        framesPerSecond = rate;
        Swipe(SwipeDir::Right);
        Play(0.5);
        // The right lane is reached already, so this stumbles against the wall and brings the
        // guard close enough to be hit along with the runner.
        Swipe(SwipeDir::Right);
        Place("Trains/Oncoming2", 110, 20);
        while (!game().isDead) Play(1.0 / rate);
        Play(0.55);

        // Straight ahead of the camera's own position, 33 lower and 33 further on.
        const engine::Vec3 spot = engine::Vec3(game().characterCamera->position) + engine::Vec3(0, -33, 33);
        EXPECT_LT(glm::distance(position(), spot), 0.3) << "the runner";
        EXPECT_LT(glm::distance(game().enemies->object().Find("Man")->position(), spot), 0.3) << "the guard";
        NextRun();
    }
}

TEST_F(CharacterTest, ARunnerWedgedAtACornerHasCrashed) {
    const double front = Place("Trains/Parked2", 60);
    // The box reaches from 10.5 to 27.5 across, which shuts the right lane, while the train shuts
    // the middle one. The swerve below therefore ends stuck at the corner, and that has to count
    // as a crash.
    PlaceAhead("components: {BoxCollider: {size: [17, 60, 200]}}", 60, {19, 0, 0});
    PlayTo(front - 18);
    Swipe(SwipeDir::Right);
    Play(1);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("stumble Placed RightCorner Middle", "stumble Placed Center Middle", "critical Train"));
}

// A wall of the scenery's own layer is no obstacle, so a runner held up by it has run into nothing.
TEST_F(CharacterTest, ARunnerHeldUpByAWallIsNotChargedForATrainThatItLeftBehind) {
    const auto holdUp = [this] {
        // 60 wide, so it closes the lanes at -20, 0 and 20 alike.
        PlaceAhead("components: {BoxCollider: {size: [60, 60, 4]}}", 40);
        Play(1.5);
    };
    const double front = Place("Trains/Parked2", 60, 20);
    // 29 behind the front the runner is alongside the train, so the swipe grazes its side. That
    // touch must not be remembered as the cause when the wall stops the runner later.
    PlayTo(front + 29);
    Swipe(SwipeDir::Right);
    Play(1);
    ASSERT_THAT(TakeEvents(), ElementsAre("stumble Placed Left Middle"));
    holdUp();
    EXPECT_THAT(TakeEvents(), ElementsAre("critical None"));

    // The track keeps its trains, so this one is still there when the next run begins.
    NextRun();
    PlaceAhead("use: Obstacles/Trains/Parked2", 60);
    Play(1.5);
    ASSERT_THAT(TakeEvents(), Contains("critical Train"));
    NextRun();
    // The crash into a train belongs to the run before, and neither its cause nor its count may
    // carry over.
    holdUp();
    EXPECT_THAT(TakeEvents(), ElementsAre("critical None"));
    EXPECT_EQ(stats().trainHit(), 0);
}

TEST_F(CharacterTest, APickupAcrossTheFlightLineIsLeftAlone) {
    runner().object().SetPosition({0, 66, position().z});
    PlaceAhead("use: Pickups/Magnet", 3, {0, 70, 0});
    PlaceAhead("use: Pickups/Multiplier", 3, {0, 69, 0});
    Step(3);
    EXPECT_EQ(stats().coinMagnetsPickups(), 0);
    // The magnet hangs 4 above the runner and stays, the multiplier 3 above and is taken, which
    // also shows that the runner did come past.
    EXPECT_EQ(stats().doubleMultiplierPickups(), 1);
}

}  // namespace
}  // namespace dashmere
