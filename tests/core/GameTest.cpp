/*
 * Plays whole runs through the game object and checks what binds them together: touches and keys,
 * pausing, the speed ramp and its boosts, the guard, death and revival, and the camera. Input goes
 * in through the queue or as ready-made swipes, time passes by Step, Play and RunUntil, and the
 * results are read from the runner, the camera, the reported missions and a recorder that stands
 * in for the screens. Many waits are chosen to fall just before or after a time limit, so their
 * lengths matter as much as their order.
 */
#include <cmath>

#include "core/FollowingGuard.h"
#include "core/ReviveState.h"
#include "core/RunScreens.h"
#include "core/camera/CharacterCamera.h"
#include "core/character/Running.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Screen.h"
#include "engine/input/InputQueue.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "support/run/RunnerTest.h"
#include "world/powerups/SuperSneakers.h"
#include "world/powerups/hoverboard/Hoverboard.h"

namespace dashmere {
namespace {

using engine::InputQueue;
using engine::Vec2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Records what the game asks to be shown, in order. A game over counts as "over" only if the game
// is already in the top menu when it is announced, so a wrong order of the two shows up as
// "early".
class Screens final : public RunScreens {
public:
    bool IsSaveMePopupEnabled() override { return offersRevive; }
    void QueuePopup(const std::string& name) override { shown.push_back(name); }
    void GameOverTriggered() override { shown.emplace_back(Game::Instance().IsInTopMenu.Value() ? "over" : "early"); }

    bool offersRevive = false;
    std::vector<std::string> shown;
};

class GameTest : public RunnerTest {
protected:
    // The finger is down for two frames and moves in the second.
    void Touch(Vec2 offset = {0, 0}) {
        const Vec2 start(200, 400);
        InputQueue::Instance().FingerDown(0, start);
        Step();
        InputQueue::Instance().FingerMove(0, start + offset);
        Step();
        // Read before the finger lifts, so a swipe that acted only on release would leave the old
        // place here.
        xWhileDown = position().x;
        InputQueue::Instance().FingerUp(0, start + offset);
        Step();
    }

    void Crash() {
        Place("Roadblock", 20);
        RunUntil([] { return game().isDead; });
    }

    static FollowingGuard& guard() { return *game().enemies; }
    static float fieldOfView() { return game().characterCamera->camera().fieldOfView; }
    // 110 at the start and 110 more over 200 seconds: after 100 seconds it gives 165. It has no
    // upper limit, so it holds only while the ramp still rises.
    static float PlainSpeed() { return 110 + 110 * game().GetDuration() / 200; }

    Screens& screens = engine::ProvideNew<RunScreens, Screens>();
    float xWhileDown = 0;
};

TEST_F(GameTest, ASwipeActsInTheFrameInWhichItIsLongEnough) {
    // 12 across is too short for a swipe, while 60 is enough and its larger part gives the
    // direction.
    Touch({-12, 0});
    EXPECT_EQ(position().x, 0);
    Touch({-60, 20});
    EXPECT_LT(xWhileDown, -0.5);

    Play(0.5);
    // On an exact diagonal the vertical part wins: these two roll and jump, and the count of lane
    // changes stays at 1.
    Touch({60, -60});
    EXPECT_TRUE(runner().isRolling);
    Touch({-60, 60});
    EXPECT_TRUE(runner().isJumping);
    EXPECT_EQ(stats().trackChanges, 1);
}

TEST_F(GameTest, OnlyTwoQuickTapsOffTheButtonsStartABoard) {
    player().IncreaseUpgradeAmount(PowerupType::hoverboard, 1);
    Touch();
    Play(0.3);
    Touch();
    // The second tap came too late after the first. This third one is quick enough, but the click
    // on a button keeps it from starting a board; the fourth then completes a pair.
    game().wasButtonClicked = true;
    Touch();
    EXPECT_FALSE(runner().hoverboard->isActive);
    Touch();
    EXPECT_TRUE(runner().hoverboard->isActive);
}

TEST_F(GameTest, APauseHoldsEverythingAndHearsNoInput) {
    Swipe(SwipeDir::Left);
    // The runner is already in the left lane, so this one stumbles against the wall and brings the
    // barking guard.
    Swipe(SwipeDir::Left);
    Play(0.5);
    const engine::AudioSource& barking = *guard().GetComponent<engine::AudioSource>();
    ASSERT_TRUE(barking.isPlaying());

    game().TriggerPause(true);
    const engine::Vec3 before = position();
    const float speed = game().currentSpeed;
    // Were the swipe or the key below kept for later, a jump or a change of lane would follow the
    // resumption and spoil the events and the -20 expected there.
    Touch({0, 100});
    InputQueue::Instance().KeyDown(engine::Key::RightArrow);
    Play(10);
    EXPECT_EQ(position(), before);
    EXPECT_EQ(game().characterCamera->speed, 0);
    EXPECT_FALSE(barking.isPlaying());

    game().TriggerPause(false);
    Play(0.5);
    EXPECT_THAT(TakeEvents(), ElementsAre("stumble side Left Middle"));
    EXPECT_EQ(position().x, -20);
    // Half a second of ramp adds about 0.3, whereas counting the 10 paused seconds would add 5.5
    // and fail.
    EXPECT_NEAR(game().currentSpeed, speed, 0.5);
    EXPECT_TRUE(barking.isPlaying());
}

TEST_F(GameTest, TheRampRisesEvenlyWaitsForAPurchaseAndLevelsOut) {
    framesPerSecond = 10;
    Play(100 - game().GetDuration());
    EXPECT_NEAR(game().currentSpeed, 165, 0.1);
    ReviveState::Instance().IS_PURCHASE_RUNNING_INGAME = true;
    Play(20);
    ReviveState::Instance().IS_PURCHASE_RUNNING_INGAME = false;
    Play(20);
    // Only 120 of the 140 seconds count, since the ramp stood still during the purchase: 110 + 110
    // * 120 / 200 = 176.
    EXPECT_NEAR(game().currentSpeed, 176, 0.1);
    Play(100);
    EXPECT_EQ(game().currentSpeed, 220);
    EXPECT_EQ(stats().meters, std::round(position().z / 8));
}

TEST_F(GameTest, ABoostEndsThroughDeathAndReviveAndNeverOutlivesItsRun) {
    const float plainView = fieldOfView();
    // No boost is active yet, so ending one here must leave nothing behind that disturbs the next.
    game().DeactivateHighSpeed();
    game().ActivateHighSpeed("board11");
    Play(1.1);
    EXPECT_GT(game().currentSpeed, PlainSpeed() + 50);
    EXPECT_GT(fieldOfView(), plainView);

    game().DeactivateHighSpeed();
    game().Die();
    Play(0.3);
    game().Revive();
    Play(1);
    EXPECT_NEAR(game().currentSpeed, PlainSpeed(), 0.01);
    EXPECT_FLOAT_EQ(fieldOfView(), plainView);

    game().ChangeCurrentSpeed(150);
    game().ActivateHighSpeed("board21");
    Play(0.3);
    // The boost is still blending in after 0.3 seconds, and the new run must drop both its speed
    // and its wider view.
    NextRun();
    EXPECT_NEAR(game().currentSpeed, PlainSpeed(), 0.01);
    EXPECT_FLOAT_EQ(fieldOfView(), plainView);
}

TEST_F(GameTest, QuittingInFlightEndsThePausedEffects) {
    game().modifiers.Add(game().modifiers.superSneakers);
    Step();
    game().PickupJetpack();
    Play(1);
    QuitToMenu();
    EXPECT_FALSE(game().modifiers.IsActive(game().modifiers.superSneakers));
}

TEST_F(GameTest, TheGuardComesAtAStumbleAndGoesAfterFiveSeconds) {
    Play(3);
    EXPECT_FALSE(guard().isShowing);
    Place("Bush", 5);
    Play(1);
    EXPECT_TRUE(guard().isShowing);
    EXPECT_NEAR(position().z - guard().object().position().z, 10, 0.01);
    Swipe(SwipeDir::Up);
    Swipe(SwipeDir::Left);
    // The bush was hit almost at once and a little under one second has passed since, so about
    // 4.05 of the 5 seconds remain.
    EXPECT_NEAR(RunUntil([] { return !runner().isStumbling; }), 4.05, 0.1);

    Play(3.1);
    // The guard has left by now, so this jump is not reported and the count of GuardJump stays at
    // the one made in front of him.
    Swipe(SwipeDir::Up);
    EXPECT_FALSE(guard().isShowing);
    EXPECT_EQ(reports[MissionTarget::GuardJump], 1);
    EXPECT_EQ(reports[MissionTarget::BumpBush], 1);
}

TEST_F(GameTest, AStumbleInAnOpenWindowIsTheCatchAndEveryRunOpensWithOne) {
    int catches = 0;
    guard().OnCatchPlayer.Add([&](auto&&...) { ++catches; });
    QuitToMenu();
    game().StartNewRun(false);
    RunUntil([] { return !game().isInIntro(); });

    // Before the run's first step the runner has no speed yet.
    game().currentSpeed = 0;
    Swipe(SwipeDir::Right);
    Play(0.4);
    EXPECT_EQ(runner().trackIndex, 2);

    // The runner is in the right lane, so this swipe runs into the wall while the opening window
    // still lasts.
    Swipe(SwipeDir::Right);
    EXPECT_NEAR(RunUntil([] { return game().isDead; }), 0.2, 0.03);
    EXPECT_EQ(catches, 1);
    EXPECT_NEAR(RunUntil([&] { return !screens.shown.empty(); }), 7, 0.1);
    EXPECT_THAT(screens.shown, ElementsAre("over"));
}

TEST_F(GameTest, ATapCutsADeathShortButNotItsFirstHalfSecond) {
    Crash();
    // This tap falls within the first half second and must be forgotten, not held back: a second
    // later still nothing is shown.
    Touch();
    Play(1);
    EXPECT_THAT(screens.shown, IsEmpty());
    EXPECT_EQ(reports[MissionTarget::CrashBarriers], 1);
    EXPECT_EQ(reports[MissionTarget::TimeDeath], static_cast<int>(std::lround(stats().duration)));
    Touch();
    Step(2);
    EXPECT_THAT(screens.shown, ElementsAre("over"));
}

TEST_F(GameTest, AnOfferedReviveWaitsForItsAnswer) {
    screens.offersRevive = true;
    game().Die();
    Play(10);
    EXPECT_THAT(screens.shown, ElementsAre("SaveMePopup"));

    const float z = position().z;
    game().Revive();
    Play(1);
    EXPECT_GT(position().z, z + 100);
    EXPECT_FALSE(game().isDead || guard().isShowing);

    Crash();
    Play(1);
    // SkipRevive yields the steps that follow a refusal, and the guard is the object that runs
    // them.
    guard().Start(game().SkipRevive());
    Play(0.2);
    EXPECT_THAT(screens.shown, ElementsAre("SaveMePopup", "SaveMePopup", "over"));
}

TEST_F(GameTest, AShakeAndAWideningLeaveTheCameraAsTheyFoundIt) {
    CharacterCamera& camera = *game().characterCamera;
    const float fieldOfViewBefore = fieldOfView();
    camera.Shake();
    camera.FOVGip(1, 1.2f);
    Play(0.1);
    EXPECT_NE(camera.object().precisePosition(), camera.position);
    // The widening lasts 1 second and peaks halfway: 0.25 seconds in it is at 1.1 times, at 0.5
    // seconds at 1.2 times, and then it goes back.
    Play(0.15);
    EXPECT_NEAR(fieldOfView(), 1.1f * fieldOfViewBefore, 0.05);
    Play(0.25);
    EXPECT_NEAR(fieldOfView(), 1.2f * fieldOfViewBefore, 0.05);
    EXPECT_EQ(camera.object().precisePosition(), camera.position);
    Play(0.6);
    EXPECT_FLOAT_EQ(fieldOfView(), fieldOfViewBefore);
}

// A window that changes shape keeps the width of the track in view, also in the middle of a boost's blend.
TEST_F(GameTest, AScreenOfAnotherShapeShowsTheTrackAsWideAcross) {
    // The angle times the aspect measures the width in view: a narrower window needs a larger
    // angle to keep the product.
    const auto breadth = [] { return fieldOfView() * game().characterCamera->camera().aspect(); };
    const float plainBreadth = breadth();
    engine::Screen::SetSize(450, 1000);
    EXPECT_FLOAT_EQ(breadth(), plainBreadth);

    game().ActivateHighSpeed("board11");
    Play(1.1);
    const float boostedBreadth = breadth();
    EXPECT_GT(boostedBreadth, plainBreadth);
    game().DeactivateHighSpeed();
    Play(0.1);
    engine::Screen::SetSize(640, 960);
    EXPECT_LT(breadth(), boostedBreadth);
    Play(1);
    EXPECT_FLOAT_EQ(breadth(), plainBreadth);
}

TEST_F(GameTest, TheCameraHoldsThroughAJumpAndComesDownFromAnyFlight) {
    const CharacterCamera& camera = *game().characterCamera;
    const double rest = camera.position.y;
    Swipe(SwipeDir::Up);
    Play(0.45);
    EXPECT_NEAR(camera.position.y, rest, 0.01);

    // On a floor this high the landing comes at once, and one long frame takes the transition's length below zero.
    PlaceAhead("components: {BoxCollider: {size: [20, 2, 300]}}", 100, {0, 79, 0});
    // The floor is 2 thick around a height of 79, so its top is at 80 and the runner starts 0.1
    // above it.
    runner().characterController->Teleport({0, 80.1, runner().z});
    game().ChangeState(game().running);
    framesPerSecond = 10;
    Play(1.5);
    EXPECT_NEAR(camera.position.y, rest + 80, 0.1);
}

}  // namespace
}  // namespace dashmere
