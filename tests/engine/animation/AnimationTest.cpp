/*
 * Plays three small clips on a hip and its arm and reads the bones' positions to see how clips
 * end, blend, queue, layer and fire events. The clips hold or reach different x values, so a blend
 * shows up as a number between them. Time moves only through Step and Run, and a step is a
 * sixtieth of a second, which is why checks in the middle of a fade need a tolerance.
 */
#include "engine/animation/Animation.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

class EventCounter final : public Component {
public:
    // Animation events find their receiver by this name, so it must match the text given to
    // AddEvent.
    static void Describe(Fields<EventCounter>& fields) { fields.Message("Count", &EventCounter::Count); }
    void Count(int number) { heard.push_back(number); }

    std::vector<int> heard;
};

// Each clip holds the hip and the arm at an x of its own, so a position tells the mix.
class AnimationTest : public EngineTest {
protected:
    float hip() const { return root->Find("Hip")->localPosition().x; }
    float arm() const { return root->Find("Hip/Arm")->localPosition().x; }

    // The YAML aliases give the arm the same keys as the hip in run and jump, while fall keys the
    // hip alone. The positions read are local, so the hip's movement does not add to the arm's.
    Ref<Object> root = Build(R"(
        components:
          Animation:
            clips:
              - {name: run, wrap: loop, tracks: {Hip: &run {position: {0: [10, 0, 0], 0.5: [10, 0, 0]}}, Arm: *run}}
              - {name: jump, tracks: {Hip: &jump {position: {0: [20, 0, 0], 1: [20, 0, 0]}}, Arm: *jump}}
              - {name: fall, wrap: hold, tracks: {Hip: {position: {0: [0, 0, 0], 1: [30, 0, 0]}}}}
        children: {Hip: {children: {Arm: {position: [1, 0, 0]}}}})");
    Ref<Animation> animation = root->GetComponent<Animation>();
};

TEST_F(AnimationTest, ClipsEndAsTheirWrapModeSays) {
    for (const auto& [clip, staysEnabled, lastHip] :
         {std::tuple("run", true, 10), std::tuple("jump", false, 20), std::tuple("fall", true, 30)}) {
        animation->Play(clip);
        EXPECT_TRUE(animation->State(clip)->enabled) << clip;
        // Longer than any of the clips: run has looped, jump has ended and switched itself off
        // with its last pose left in place, and fall stays enabled at its last key.
        Run(1.5);
        EXPECT_EQ(animation->IsPlaying(clip), staysEnabled) << clip;
        EXPECT_FLOAT_EQ(hip(), lastHip) << clip;
    }
    EXPECT_FLOAT_EQ(arm(), 1) << "a bone that the last clip does not key is back at rest";
}

TEST_F(AnimationTest, ACrossFadeBlendsAndThenDisablesWhatItReplaced) {
    animation->Play("run");
    animation->CrossFade("jump", 0.5f);
    Run(0.25);
    // Halfway through the fade the weights are equal: 0.5 * 10 + 0.5 * 20 = 15. One frame shifts
    // the mix by a third of a unit.
    EXPECT_NEAR(hip(), 15, 0.4);
    Run(0.3);
    EXPECT_FLOAT_EQ(hip(), 20);
    EXPECT_FALSE(animation->IsPlaying("run"));
}

TEST_F(AnimationTest, AQueuedClipFadesInBeforeTheEndUnlessTheQueueWasCleared) {
    animation->Play("jump");
    animation->CrossFadeQueued("run", 0.2f);
    // The jump lasts 1 second and the fade 0.2, so run starts at 0.8: not yet at 0.75, and half
    // blended at 0.9.
    Run(0.75);
    EXPECT_FALSE(animation->IsPlaying("run"));
    Run(0.15);
    EXPECT_NEAR(hip(), 15, 1.5);

    animation->Play("jump");
    animation->PlayQueued("run");
    // A plain Play drops what was queued. The 2 seconds go well past the point where run would
    // have followed the jump.
    animation->Play("fall");
    Run(2);
    EXPECT_FALSE(animation->IsPlaying("run"));
}

TEST_F(AnimationTest, AHigherLayerMovesOnlyItsBonesAndLeavesTheLowerPlaying) {
    animation->State("jump")->layer = 2;
    animation->State("jump")->AddMixingTransform(root->Find("Hip/Arm"));
    animation->Play("run");
    // Play stops other clips of its own layer, so run goes on below and still moves the hip.
    animation->Play("jump");
    Step();
    EXPECT_FLOAT_EQ(hip(), 10);
    EXPECT_FLOAT_EQ(arm(), 20);

    animation->State("jump")->weight = 0.25f;
    Step();
    // The higher layer takes its weight and leaves the rest to the lower one: 0.25 * 20 + 0.75 *
    // 10 = 12.5.
    EXPECT_FLOAT_EQ(arm(), 12.5f);
    Run(1);
    EXPECT_FLOAT_EQ(arm(), 10);
}

TEST_F(AnimationTest, EventsFireOnEveryLoopAtAnySpeed) {
    const auto counter = root->AddComponent<EventCounter>();
    // Added out of order on purpose of the check below: events fire by their time in the clip, not
    // by when they were added.
    animation->GetClip("run")->AddEvent({0.25f, "Count", 2});
    animation->GetClip("run")->AddEvent({0, "Count", 1});
    animation->Play("run");
    Step();
    EXPECT_EQ(counter->heard, std::vector{1});

    // One step now covers a whole second, two loops of the half-second clip, and must fire the
    // events of both in order.
    animation->State("run")->speed = 60;
    Step();
    EXPECT_EQ(counter->heard, (std::vector{1, 2, 1, 2, 1}));
}

TEST_F(AnimationTest, MissingClipsAndReceiversAreHarmless) {
    animation->GetClip("run")->AddEvent({0, "Nobody"});
    animation->Play("run");
    animation->Play("swim");
    animation->CrossFadeQueued("jump");
    // The jump is still waiting in the queue when its clip goes. Only the unknown name swim is
    // reported, and run plays on.
    animation->RemoveClip(animation->GetClip("jump"));
    Step();
    EXPECT_TRUE(animation->IsPlaying("run"));
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("swim")));
}

}  // namespace
}  // namespace engine
