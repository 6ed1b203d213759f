/*
 * Checks the lengths of shipped animation clips against what is timed to them: the events keyed
 * inside them and the camera's opening move.
 */
#include "engine/animation/Animation.h"
#include "engine/assets/Model.h"
#include "support/engine/EngineTest.h"

namespace dashmere {
namespace {

using namespace engine;

class ClipTimingTest : public EngineTest {
protected:
    static float Seconds(std::string_view file, std::string_view name) {
        const auto clip = Model::Load(file).FindClip(name);
        return clip ? clip->length : -1;
    }
};

// A sound keyed past the end of its clip would be lost without a word.
TEST_F(ClipTimingTest, EveryKeyedSoundAndSprayFallsWithinItsClip) {
    const Ref<Object> runner = Build("use: Runner/RunModel");
    Step();

    int keys = 0;
    for (const Ref<AnimationState>& state : runner->GetComponentInChildren<Animation>()->states()) {
        for (const AnimationEvent& event : state->clip()->events()) {
            EXPECT_LE(event.time, state->length()) << state->name();
            ++keys;
        }
    }
    // Without this, a model that loaded no events would pass the loop above untested.
    EXPECT_GT(keys, 100);
}

// A missing clip counts as -1 seconds, which fails one bound or the other: without the run the
// difference is negative, and without the camera's clip it exceeds 0.1.
TEST_F(ClipTimingTest, TheCameraArrivesJustBeforeTheRunBegins) {
    const float spare = Seconds("Clips/Opening", "introRun") - Seconds("Clips/Camera", "startPan");
    EXPECT_GT(spare, 0);
    EXPECT_LT(spare, 0.1f);
}

}  // namespace
}  // namespace dashmere
