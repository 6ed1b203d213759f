/*
 * Measures the movement and timing of the celebration visuals. A test builds an object from scene
 * text or a prefab, starts an effect on it, and then advances frames with Step or seconds with Run
 * while it reads positions, rotation or tint. Frame counts rest on sixty frames a second, so half
 * a second is 30 frames.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/materials/Material.h"
#include "engine/scene/Object.h"
#include "engine/widgets/touch/TouchArea.h"
#include "runui/celebration/CelebrationTweens.h"
#include "runui/celebration/PrizeButton.h"
#include "runui/celebration/background/CelebrationCircularCloner.h"
#include "runui/celebration/background/HuntStripes.h"
#include "runui/celebration/stage/RewardStage.h"
#include "runui/celebration/stage/SuperMysteryBoxEffect.h"
#include "support/profile/ProfileTest.h"

namespace dashmere {
namespace {

using engine::Vec3;

using CelebrationStagingTest = ProfileTest;

// Places on a circle come from rounded arithmetic, so a distance below a thousandth counts as
// equal.
MATCHER_P(IsNear, expected, "") {
    return glm::length(arg - expected) < 1e-3f;
}

TEST_F(CelebrationStagingTest, TheClonerSpreadsItsCopiesAroundACircleOnTheChosenAxis) {
    struct Case {
        const char* axis;
        std::vector<Vec3> places;
    };
    // Copies stand a quarter turn apart in the plane across the axis. Around Z they go from x
    // towards y, around Y from x towards z, and around X from y towards z.
    for (const Case& test : {Case{"Z", {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}}},
                             Case{"Y", {{2, 0, 0}, {0, 0, 2}, {-2, 0, 0}, {0, 0, -2}}},
                             Case{"X", {{0, 2, 0}, {0, 0, 2}, {0, -2, 0}, {0, 0, -2}}}}) {
        const std::string radius = test.axis[0] == 'Z' ? "1" : "2";
        const auto cloner = Build(std::string("components: {CelebrationCircularCloner: {targetObject: Ray, axis: ") +
                                  test.axis + ", radius: " + radius + "}}\nchildren: {Ray: {scale: 3}}");
        Step();
        std::vector<Vec3> places;
        for (const auto& copy : cloner->children()) {
            places.push_back(copy->localPosition());
            EXPECT_EQ(copy->localScale(), Vec3(3)) << test.axis;
        }
        ASSERT_EQ(places.size(), test.places.size()) << test.axis << ": the original is gone";
        for (std::size_t copy = 0; copy < places.size(); ++copy) EXPECT_THAT(places[copy], IsNear(test.places[copy]));
        cloner->Destroy();
        Step();
    }
}

TEST_F(CelebrationStagingTest, AGlowThatIsTurnedBackFadesFromWhereItWas) {
    const auto effect = Build(R"(
components:
  SuperMysteryBoxEffect: {glowRenderers: [Halo]}
children:
  Halo:
    components:
      MeshRenderer: {mesh: Effects/Stripe, material: {shader: Effect, colors: {_TintColor: "#FFFFFFFF"}}}
)");
    const auto glow = effect->Find("Halo")->GetComponent<engine::Renderer>()->material();
    const auto strength = [&] { return glow->GetColor("_TintColor").a; };
    // The material is built with full alpha, so zero here means that the effect hides its glow
    // before it is started.
    EXPECT_EQ(strength(), 0);

    effect->GetComponent<SuperMysteryBoxEffect>()->StartEffect();
    Run(1);
    // The values fit an ease of (1 - cos(pi * t)) / 2 over two seconds. One second up gives t =
    // 0.5 and a strength of 0.5; half a second back brings t to 0.25 and the strength to 0.146.
    EXPECT_NEAR(strength(), 0.5f, 0.02f);
    effect->GetComponent<SuperMysteryBoxEffect>()->StopEffect();
    Run(0.5);
    EXPECT_NEAR(strength(), 0.146f, 0.02f);
    Run(1);
    EXPECT_EQ(strength(), 0);
}

TEST_F(CelebrationStagingTest, AMoveEndsExactlyWhereItWasSentAndATurnStartsHalfWay) {
    const auto box = Build("position: [3, 1, 0]");
    // At sixty frames a second 0.37 s is 22.2 frames, so the last frame oversteps the end. The
    // exact comparison below holds only if the move finishes on the target itself.
    engine::Routine move = MoveObject(box, 0.37f, {10, -7.3f, 2.9f});
    while (move.Step()) Step();
    EXPECT_EQ(box->localPosition(), Vec3(10, -7.3f, 2.9f));

    engine::Routine turn = RotateObject(box, 3, {0, 0, -90});
    Step();
    turn.Step();
    EXPECT_NEAR(box->rotation().z, engine::Euler(0, 0, -45).z, 0.01f);
    while (turn.Step()) Step();
    // The dot product of two equal unit quaternions is 1, so this compares the whole rotation and
    // not just one component.
    EXPECT_NEAR(glm::dot(box->rotation(), engine::Euler(0, 0, -90)), 1, 1e-5f);
}

TEST_F(CelebrationStagingTest, ABoxThatIsPressedAtTheTopOfItsBobSettlesInHalfASecond) {
    const auto stage = Build("use: Celebration/Stage")->GetComponent<RewardStage>();
    const auto slot = stage->object().Find("Slot");
    const auto height = [&] { return slot->localPosition().y; };
    stage->Present({.origin = CelebrationRewardOrigin::MysteryBox}, false);
    Step();

    // A bob lasts pi seconds.
    float lowest = height();
    float highest = height();
    // 200 frames are about 3.3 seconds, a little more than one bob of pi seconds, so both the top
    // and the bottom are seen. The rest height is the middle between them, 10 below the top.
    for (int frame = 0; frame < 200; ++frame, Step()) {
        lowest = std::min(lowest, height());
        highest = std::max(highest, height());
    }
    EXPECT_NEAR(highest - lowest, 20, 0.1f);
    const float rest = (highest + lowest) / 2;

    while (height() < highest - 0.05f) Step();
    stage->PressBox();
    int frames = 0;
    // The limit of 100 frames ends the loop if the box never settles.
    for (; height() > rest + 0.01f && frames < 100; ++frames) Step();
    EXPECT_NEAR(frames, 30, 1);
    // Ten more frames show that the box stays at rest and does not swing on below it.
    Step(10);
    EXPECT_NEAR(height(), rest, 0.01f);
}

TEST_F(CelebrationStagingTest, APrizeButtonSlidesFromWhereverItIs) {
    const auto button = Build("components: {TouchArea: , PrizeButton: }");
    const Vec3 shown{-90, -46, 0};
    const Vec3 hidden{-90, 46, 0};
    const auto framesUntil = [&](Vec3 place) {
        int frames = 0;
        // Exact equality works as the end condition because the slide finishes on the target
        // itself; the limit ends a slide that never does.
        for (; button->localPosition() != place && frames < 100; ++frames) Step();
        return frames;
    };

    button->GetComponent<PrizeButton>()->SetShown(true);
    const int fullSlide = framesUntil(shown);
    // 60 / 3.1 is about 19.4, so a full slide takes 19 or 20 frames.
    EXPECT_NEAR(fullSlide, 60 / 3.1, 1);
    // Showing a button that is already shown must not start the slide again.
    button->GetComponent<PrizeButton>()->SetShown(true);
    Step();
    EXPECT_EQ(button->localPosition(), shown);

    button->GetComponent<PrizeButton>()->SetShown(false);
    // Touches are off as soon as the button starts to hide, not when it has gone.
    EXPECT_FALSE(button->GetComponent<engine::TouchArea>()->enabled());
    const int halfway = fullSlide / 2;
    Step(halfway);
    button->GetComponent<PrizeButton>()->SetShown(true);
    // After a full slide of 19 frames, halfway is 9. The way back takes about those 9 frames
    // again, because it starts from the current place.
    EXPECT_NEAR(framesUntil(shown), halfway, 1);
}

TEST_F(CelebrationStagingTest, AStripeThatLeavesAtTheTopComesBackAtTheBottom) {
    const auto background = Build(R"(
components:
  HuntStripes:
    {backgroundTexture: Sky, stripePanel: Stripes, normalBackground: CelebrationBackground,
     itemHuntBackground: HuntBackground, itemHuntStripe: Effects/Streak}
children:
  Sky: {components: {Picture: }}
  Stripes:
)");
    const auto stripes = background->Find("Stripes");
    background->GetComponent<HuntStripes>()->AnimateStripes();
    ASSERT_EQ(stripes->children().size(), 12);

    int comebacks = 0;
    for (int frame = 0; frame < 120; ++frame) {
        std::vector<float> before;
        // Heights before and after the step are matched by index, which relies on the stripes
        // keeping their order among the children.
        for (const auto& stripe : stripes->children()) before.push_back(stripe->localPosition().y);
        Step();
        for (std::size_t stripe = 0; stripe < before.size(); ++stripe) {
            const Vec3 now = stripes->children()[stripe]->localPosition();
            EXPECT_LE(std::abs(now.x), 150);
            // A stripe found above 700 is put back to exactly -225 by the next step.
            if (before[stripe] <= 700) continue;
            EXPECT_EQ(now.y, -225);
            ++comebacks;
        }
    }
    // With twelve stripes, more than twelve comebacks mean that at least one stripe went round
    // twice.
    EXPECT_GT(comebacks, 12);

    background->GetComponent<HuntStripes>()->ResetBackgroundToNormal();
    Step();
    EXPECT_TRUE(stripes->children().empty());
}

}  // namespace
}  // namespace dashmere
