/*
 * Places oncoming trains and tutorial cues on the track ahead of a running game and checks how
 * they behave as the runner comes near, passes or falls. The train tests compare the Cars child
 * with its anchor, which stays where it was placed. The cue tests follow the arrow under the main
 * camera and the tutorial flags on the player and the track.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "support/run/WorldTest.h"
#include "world/powerups/hoverboard/Hoverboard.h"
#include "world/track/Track.h"
#include "world/track/oncoming/MovingTrain.h"

namespace dashmere {
namespace {

using engine::Ref;
using TrackObjectsTest = WorldTest;

constexpr const char* TRAIN =
    "components: {BoxCollider: {size: [17, 29, 180]}, MovingTrain: {speed: 2}}\nchildren: {Cars: {}}";
// One lane to the side, so the runner passes the train and isn't stopped by it.
const engine::Vec3 BESIDE_THE_RUNNER{20, 0, 0};

TEST_F(TrackObjectsTest, AnOncomingTrainMeetsTheRunnerAtItsAnchor) {
    StartRun();
    const Ref<Object> anchor = PlaceAhead(TRAIN, 90, BESIDE_THE_RUNNER);
    // At speed 2 the cars cover two units for each one the runner covers, so with 90 to go they
    // start 180 beyond the anchor.
    EXPECT_NEAR(anchor->child(0).localPosition().z, 180, 0.01);
    // Runner and train close at three times the runner's speed, so 180 units of train go by while
    // the runner covers 60.
    EXPECT_FLOAT_EQ(anchor->GetComponent<engine::BoxCollider>()->size().z, 60);
    EXPECT_FLOAT_EQ(anchor->GetComponent<engine::BoxCollider>()->center().z, 91.0f / 3);

    RunUntil([&] { return runner().z >= anchor->position().z; });
    EXPECT_NEAR(anchor->child(0).localPosition().z, 0, 5);
}

TEST_F(TrackObjectsTest, OnlyTrainsNearAFallenRunnerRollOn) {
    StartRun();
    const Ref<Object> near = PlaceAhead(TRAIN, 150, BESIDE_THE_RUNNER);
    const Ref<Object> far = PlaceAhead(TRAIN, 250, BESIDE_THE_RUNNER);
    game().Die();
    Run(1);
    // The cars start at 2 * 150 = 300 and roll on for one second at twice the game's speed.
    EXPECT_NEAR(near->child(0).localPosition().z, 300 - 2 * game().currentSpeed, 5);
    // The far train's cars stay at 2 * 250 = 500.
    EXPECT_NEAR(far->child(0).localPosition().z, 500, 0.1);
}

TEST_F(TrackObjectsTest, TutorialCuesActAsTheRunnerLeavesThem) {
    StartRun();
    // These flags are set to the opposite of what the second cue should leave, so the checks at
    // the end can't pass by themselves.
    player().SetTutorialCompleted(false);
    Track::Instance().tutorial = Track::Instance().IsRunningOnTutorialTrack = true;
    Hoverboard::Instance().isAllowed = false;
    const Ref<Object> arrow = engine::Camera::Main()->object().Find("arrow");

    PlaceAhead("{use: Track/TutorialCue, with: {text: Roll, direction: 180}}", 20);
    RunUntil([&] { return arrow->activeSelf(); });
    const float startY = arrow->localPosition().y;
    Run(0.5);
    // A direction of 180 makes the arrow travel downwards.
    EXPECT_LT(arrow->localPosition().y, startY - 4);
    Run(0.6);
    EXPECT_FALSE(arrow->activeSelf());
    EXPECT_THAT(messages, testing::ElementsAre("Roll"));
    // The first cue has no TutorialEvent and so must not end the tutorial.
    EXPECT_FALSE(player().tutorialCompleted());

    PlaceAhead(
        "{use: Track/TutorialCue, with: {text: Go}, components: {TutorialEvent: {endTutorial: true, "
        "allowHoverboard: true}}}",
        20);
    Run(0.5);
    EXPECT_TRUE(player().tutorialCompleted() && Hoverboard::Instance().isAllowed);
    EXPECT_FALSE(Track::Instance().tutorial || Track::Instance().IsRunningOnTutorialTrack);
}

// As in the frame that the pause screen comes, which switches the camera off.
TEST_F(TrackObjectsTest, ACueLeftWhileTheCameraIsOffStillTeachesAllOfItsLesson) {
    StartRun();
    player().SetTutorialCompleted(false);
    const Ref<engine::Camera> camera = engine::Camera::Main();
    // Fetched while the camera is still on, so the arrow can be watched after the camera is
    // switched off.
    const Ref<Object> arrow = camera->object().Find("arrow");
    camera->SetEnabled(false);

    PlaceAhead("{use: Track/TutorialCue, with: {text: Go}, components: {TutorialEvent: {endTutorial: true}}}", 20);
    RunUntil([&] { return arrow->activeSelf(); });
    EXPECT_TRUE(player().tutorialCompleted());
    camera->SetEnabled(true);
}

}  // namespace
}  // namespace dashmere
