/*
 * Checks that adding the same event to a clip twice leaves it there once.
 */
#include "engine/animation/Animation.h"
#include "support/profile/ProfileTest.h"

namespace dashmere {
namespace {

using GlobalsTest = ProfileTest;

TEST_F(GlobalsTest, AnAnimationEventIsAddedOnlyOnce) {
    const auto animation = engine::Object::Create("Runner")->AddComponent<engine::Animation>();
    const auto clip = std::make_shared<engine::AnimationClip>();
    animation->AddClip(clip, "run");

    EXPECT_TRUE(Globals::TryAddAnimationEvent(*animation, "run", {0.5f, "Step"}));
    EXPECT_FALSE(Globals::TryAddAnimationEvent(*animation, "run", {0.5f, "Step"}));
    // Only the time differs, 0.75 against 0.5, and that makes it another event, so the clip ends
    // with two.
    EXPECT_TRUE(Globals::TryAddAnimationEvent(*animation, "run", {0.75f, "Step"}));
    EXPECT_THAT(clip->events(), testing::SizeIs(2));
}

}  // namespace
}  // namespace dashmere
