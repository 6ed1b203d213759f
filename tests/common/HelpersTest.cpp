/*
 * Tests small shared helpers: variables that report changes, tweens, a damped follower, searches
 * through the object tree, and version and digit arithmetic. Callbacks collect what they hear in
 * vectors, so the tests check how often and in which order values arrive as well as the last one.
 */
#include <climits>

#include "common/TransformUtility.h"
#include "common/Utility.h"
#include "common/Utils.h"
#include "common/Variable.h"
#include "common/VariableBool.h"
#include "common/motion/SmoothDamp.h"
#include "common/motion/pTween.h"
#include "engine/base/time/Time.h"
#include "support/engine/EngineTest.h"

namespace dashmere {
namespace {

using engine::Time;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::FloatNear;

using HelpersTest = engine::EngineTest;

TEST_F(HelpersTest, VariablesTellOnlyOfChanges) {
    std::vector<bool> heard;
    Variable<bool> variable(false);
    variable.OnChange.Add([&](bool value) { heard.push_back(value); });
    for (const bool value : {false, true, true}) variable.SetValue(value);
    // Only the step from false to true is heard. The exchange also empties the list for the second
    // half.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(true));

    VariableBool flag;
    flag.OnChange.Add([&](bool value) { heard.push_back(value); });
    const int a = 0, b = 0;
    // Holders are told apart by address and count once: `a` is added twice, yet one Remove
    // releases it and `b` alone keeps the flag true.
    for (const int* holder : {&a, &a, &b}) flag.Add(holder);
    flag.Remove(&a);
    EXPECT_TRUE(flag.Value());
    flag.Remove(&b);
    flag.Remove(&b);
    EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST_F(HelpersTest, ATweenRunsOnItsOwnClockAndEndsExactly) {
    std::vector<float> game, real, instant;
    engine::Routine inGameTime = pTween::To(1, [&](float value) { game.push_back(value); });
    engine::Routine inRealTime = pTween::RealtimeTo(0.04f, 10, 22, [&](float value) { real.push_back(value); });
    // Stops game time only, so the first tween stays at 0 and unfinished while the second runs on.
    Time::SetScale(0);
    for (int frame = 0; frame < 100; ++frame, Step()) {
        inGameTime.Step();
        inRealTime.Step();
    }
    EXPECT_TRUE(inGameTime);
    EXPECT_THAT(game, Each(0));
    // At 60 frames a second, one frame adds 12 * (1/60) / 0.04 = 5. The third step would reach 25
    // and is held at the end value, 22.
    EXPECT_THAT(real, ElementsAre(10, FloatNear(15, 0.01f), FloatNear(20, 0.01f), 22));

    // With no duration, the first step sends the end value alone and finishes.
    EXPECT_FALSE(pTween::To(0, 3, 7, [&](float value) { instant.push_back(value); }).Step());
    EXPECT_THAT(instant, ElementsAre(7));
}

TEST_F(HelpersTest, AFollowerNeverOvershootsNorLosesItsValue) {
    Step();
    SmoothDampFloat follower(0, 0.1f);
    follower.Target = 10;
    follower.Update();
    EXPECT_NEAR(follower.Value, 0.445f, 0.005f);

    // The follower still moves fast towards 10, so it would shoot past this close target unless
    // stopped on it.
    follower.Target = 0.5f;
    follower.Update();
    EXPECT_EQ(follower.Value, 0.5f);

    follower.Target = 10;
    // A smoothing time of zero must not turn the value into a NaN; it stays where it was.
    follower.SmoothTime = 0;
    follower.Update();
    EXPECT_EQ(follower.Value, 0.5f);
}

TEST_F(HelpersTest, ChildrenAreSearchedDepthFirstIgnoringCase) {
    const auto root = Build("children: {Arm: {children: {Hand: {}}}, hand: {}}");
    // The deeper Hand wins because all of Arm is searched before its sibling `hand`.
    EXPECT_EQ(Utils::GetLongName(TransformUtility::FindChild(*root, "hand")), "/Root/Arm/Hand");
    EXPECT_EQ(TransformUtility::FindChild(*root, "root"), root);
    EXPECT_FALSE(TransformUtility::FindChild(*root, "Foot"));
    EXPECT_EQ(TransformUtility::CountAllChildren(*root), 3);
}

// Declared here so that no other object in the scene can carry it.
struct Lighthouse final : engine::Component {};

TEST_F(HelpersTest, ASceneWithoutItsSingletonOrWithTwoIsReported) {
    EXPECT_THROW(Utils::FindObject<Lighthouse>(), std::runtime_error);
    const auto first = engine::Object::Create("First")->AddComponent<Lighthouse>();
    engine::Object::Create("Second")->AddComponent<Lighthouse>();
    EXPECT_EQ(Utils::FindObject<Lighthouse>(), first);
    EXPECT_THAT(TakeWarnings(), ElementsAre(::testing::StartsWith("Could not find object of type"),
                                            ::testing::StartsWith("More than one instance found of type")));
}

TEST(UtilityTest, VersionsCompareByNumberAndDigitsIgnoreTheSign) {
    // The result is the difference of the first unequal parts, 2 - 10. Missing parts count as
    // zero, so "3" equals "3.0.0".
    EXPECT_EQ(Utility::CompareVersions("2.0", "10.0"), -8);
    EXPECT_EQ(Utility::CompareVersions("1.10", "1.9"), 1);
    EXPECT_EQ(Utility::CompareVersions("3", "3.0.0"), 0);
    // A plain int subtraction would overflow here and could turn the sign round.
    EXPECT_GT(Utility::CompareVersions("2147483647", "-1"), 0);
    EXPECT_THROW(Utility::CompareVersions("1.x", "1.0"), std::invalid_argument);

    // INT_MIN has no positive counterpart in an int, so it cannot simply be negated before
    // counting.
    for (const auto& [number, digits] : {std::pair{0, 1}, {10, 2}, {-505, 3}, {INT_MIN, 10}}) {
        EXPECT_EQ(Utility::NumberOfDigits(number), digits);
    }
}

}  // namespace
}  // namespace dashmere
