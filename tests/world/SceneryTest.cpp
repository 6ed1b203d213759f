/*
 * Checks the scenery components by building small object trees from YAML, or by loading the world,
 * and reading back what a few frames have done to them. Step advances by frames and Run by
 * seconds, so a test picks whichever its rule is stated in. Some tests change the time scale to
 * slow a frame down or to stop the game's clock. Expected values are mostly worked out by hand
 * from the positions, colours and times in the YAML.
 */
#include "engine/base/time/Time.h"
#include "engine/input/InputQueue.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/materials/Texture.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "support/run/WorldTest.h"
#include "world/scenery/ColliderQueues.h"
#include "world/scenery/horizon/EnvironmentBackground.h"
#include "world/scenery/horizon/Weather.h"
#include "world/scenery/motion/CurvePoint.h"
#include "world/scenery/theme/ThemeManager.h"
#include "world/scenery/theme/TwoGradientToTexture.h"

namespace dashmere {
namespace {

using engine::Ref;
using SceneryTest = WorldTest;

TEST_F(SceneryTest, TheThemeDressesCopiesOfTheWorldsMaterials) {
    Load();
    const std::string glow = "components: {MeshRenderer: {mesh: Quad, material: GlowGold}, ThemeShiftTextures: }";
    const auto first = Build(glow)->GetComponent<engine::MeshRenderer>();
    const auto second = Build(glow)->GetComponent<engine::MeshRenderer>();
    Step();

    // The two renderers must share one dressed copy, not own one each.
    EXPECT_EQ(first->sharedMaterial(), second->sharedMaterial());
    const float falloff = first->sharedMaterial()->GetFloat("_Falloff");
    EXPECT_GT(falloff, 0);
    // The loaded material still has a falloff of 0, which shows that the theme wrote to a copy and
    // left the asset alone.
    EXPECT_EQ(engine::Material::Load("GlowGold")->GetFloat("_Falloff"), 0);
    EXPECT_EQ(engine::Camera::Main()->layerCullDistances[1], falloff);
    EXPECT_EQ(engine::RenderSettings::Instance().fogColor, engine::Color::Hex(0xFFE9C7));

    ThemeManager::Instance().SetTheme(nullptr);
    EXPECT_THAT(TakeWarnings(), testing::Contains("cannot change theme to null"));
}

TEST_F(SceneryTest, TheHorizonTravelsWithTheCameraAndNeverRunsOut) {
    StartRun();
    const Object& horizon = engine::Scene::Find<EnvironmentBackground>()->object();
    const int pieces = horizon.childCount();
    ThemeManager::Instance().ForceRefresh();
    // A refresh has to make do with the pieces that exist; the count taken above must not grow.
    EXPECT_EQ(horizon.childCount(), pieces);

    std::set<std::string> seen;
    for (int flight = 0; flight < 8; ++flight) {
        game().StartHeadStart2000();
        RunUntil([] { return !game().IsFlying(); });
        EXPECT_NEAR(horizon.position().z, engine::Camera::Main()->object().position().z, 0.01);

        int shown = 0;
        for (const auto& piece : horizon.children()) {
            // Pieces that aren't in view are switched off and remain children, so they are skipped
            // in the count of what is shown.
            if (!piece->activeSelf()) continue;
            seen.insert(piece->name());
            ++shown;
        }
        EXPECT_GE(shown, 3);
        Run(12);
    }
    // Across the eight flights every piece must have had its turn. The names are collected in a
    // set, so this relies on no two pieces sharing one.
    EXPECT_EQ(std::ssize(seen), pieces);
}

TEST_F(SceneryTest, TwoGradientsShareOneRow) {
    const auto baker = Build(
                           "components: {TwoGradientToTexture: {firstGradient: ['#000000', '#FF0000'], "
                           "secondGradient: ['#000000', '#0000FF']}}")
                           ->GetComponent<TwoGradientToTexture>();
    const engine::Image& row = baker->Initialize()->image();
    ASSERT_EQ(row.pixels.size(), 64u);
    // The values fit a position of x / 63, doubled: pixel 31 gives 62 / 63 of 255, which is 251.
    // Pixel 32 gives 64 / 63, and the 1 / 63 beyond 1 belongs to the second gradient, which makes
    // 4.
    EXPECT_EQ(row.At(31, 0), (engine::PackedColor{251, 0, 0, 255}));
    EXPECT_EQ(row.At(32, 0), (engine::PackedColor{0, 0, 4, 255}));
    EXPECT_EQ(row.At(63, 0), (engine::PackedColor{0, 0, 255, 255}));
}

TEST_F(SceneryTest, FollowersTakeOnlyTheAxesThatTheyAreMeantTo) {
    const Ref<Object> root = Build(R"(
position: [0, 10, 0]
children:
  Lead: {position: [1, 2, 3]}
  Under: {position: [7, 8, 9], components: {PointConstraint: {master: Lead}}}
  Lane: {position: [7, 8, 9], components: {GuardSwitchLane: {character: Lead}}}
  Synced: {position: [7, 8, 9], components: {SyncPositionHelper: {fromObject: Lead, toObject: .}}}
  Unset: {components: {SyncPositionHelper: {fromObject: Lead}}}
)");
    Step(2);
    // With the root at height 10, Lead stands at (1, 12, 3) and the followers start at (7, 18, 9).
    // Under takes x and z from Lead and ends at height 10, which is neither Lead's height nor its
    // own.
    EXPECT_EQ(root->Find("Under")->position(), engine::Vec3(1, 10, 3));
    // GuardSwitchLane takes x and y and keeps its own z of 9.
    EXPECT_EQ(root->Find("Lane")->position(), engine::Vec3(1, 12, 9));
    // SyncPositionHelper takes x alone.
    EXPECT_EQ(root->Find("Synced")->position(), engine::Vec3(1, 18, 9));
    // This is for Unset, which has no toObject. Two frames have passed, so the error must not be
    // repeated in each.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

// Each call finds its queue empty and the drain's first step takes it, so nothing ever waits for a later frame.
TEST_F(SceneryTest, CollidersQueuedOneAtATimeAreSwitchedAtOnce) {
    std::string yaml = "components: {ColliderQueues: }\nchildren:\n";
    for (int i = 0; i < 7; ++i)
        yaml += "  Coin#" + std::to_string(i) + ": {components: {BoxCollider: {enabled: false}}}\n";
    const Ref<Object> root = Build(yaml);
    ColliderQueues& queues = *root->GetComponent<ColliderQueues>();
    const auto colliders = root->GetComponentsInChildren<engine::Collider>(engine::Inactive::Include);
    // Needed before the checks below, since all_of and none_of are both true for an empty list.
    ASSERT_EQ(colliders.size(), 7u);

    for (const auto& collider : colliders) queues.Activate(*collider);
    EXPECT_TRUE(std::ranges::all_of(colliders, [](const auto& collider) { return collider->enabled(); }));
    EXPECT_EQ(queues.activationQueue.switched, 7);

    for (const auto& collider : colliders) queues.Deactivate(*collider);
    EXPECT_TRUE(std::ranges::none_of(colliders, [](const auto& collider) { return collider->enabled(); }));
    EXPECT_EQ(queues.deactivationQueue.queued, 7);
    // Equal counts of queued and switched mean that nothing is left waiting.
    EXPECT_EQ(queues.deactivationQueue.switched, 7);
}

// With a weight of 0 the handles give no slope, and smoothing gives a key the mean of the slopes to its neighbours.
TEST_F(SceneryTest, ACurveLaidOutAsPointsSmoothsEachKeyWhereItWentIn) {
    const Ref<Object> path = Build(R"(
children:
  Start: {components: {CurvePoint: {t: 0, weight: 0, customIn: ., customOut: .}}}
  End: {position: [20, 0, 0], components: {CurvePoint: {t: 2, weight: 0, customIn: ., customOut: .}}}
  Middle: {position: [10, 4, 0], components: {CurvePoint: {t: 1, weight: 0, customIn: ., customOut: .}}}
  Unused: {active: false, position: [99, 99, 99], components: {CurvePoint: {t: 3, customIn: ., customOut: .}}}
)");
    // The last argument is added to each point, so Middle at (10, 4, 0) is passed at (10, 5, 0).
    const Curve curve = CurvePoint::CreateCurve(*path, {0, 1, 0});
    EXPECT_EQ(curve.min, 0);
    // The inactive point at t 3 is left out, so the curve ends at 2.
    EXPECT_EQ(curve.max, 2);
    EXPECT_EQ(curve.Evaluate(1), engine::Vec3(10, 5, 0));
    // Past the last key the curve holds its end value.
    EXPECT_EQ(curve.Evaluate(3), engine::Vec3(20, 1, 0));

    // The middle point came last: smoothed, it is passed at the pace of the whole path, 10 to each unit of t.
    const engine::Vec3 afterMiddle = curve.Evaluate(1.5f);
    EXPECT_NEAR(afterMiddle.x, 15, 1e-4);
    // End was smoothed while Start was its one neighbour, so its slope in y is 0, and Middle's is
    // the mean of 4 and -4, also 0. Halfway between heights 5 and 1 that gives 3. Smoothing End
    // again after Middle went in would give it a slope of -4 and a height of 3.5.
    EXPECT_NEAR(afterMiddle.y, 3, 1e-4);
}

// Both stand still while the game's clock does, as a paused game and the tiled screenshot need.
TEST_F(SceneryTest, OneSpinnerTurnsByTheSecondAndTheOtherByTheFrame) {
    const Ref<Object> root = Build(R"(
children:
  BySecond: {components: {Rotate: {Rotate_Y: 90}}}
  ByFrame: {components: {Rotator: }}
)");
    Step(60);
    // Sixty frames make one second here, and the tolerance of 1.5 degrees is one frame's turn.
    EXPECT_NEAR(root->Find("BySecond")->localEulerAngles().y, 90, 1.5);
    // Half a degree for each frame, whatever a frame's length.
    EXPECT_NEAR(root->Find("ByFrame")->localEulerAngles().x, 30, 0.5);

    const engine::Quat turned = root->Find("ByFrame")->localRotation();
    engine::Time::SetScale(0);
    Step(10);
    // Compared exactly, as a stopped clock must allow no turn at all, however small.
    EXPECT_EQ(root->Find("ByFrame")->localRotation(), turned);
    EXPECT_NEAR(root->Find("BySecond")->localEulerAngles().y, 90, 1.5);
}

TEST_F(SceneryTest, ASharedMeshsBoundsAreGrownOnce) {
    for (int i = 0; i < 2; ++i) Build("components: {MeshRenderer: {mesh: Quad}, GrowMeshBounds: }");
    // Both objects use the same loaded mesh, so the second component meets bounds that the first
    // has already grown and has to leave them as they are.
    EXPECT_EQ(engine::Mesh::Load("Quad")->bounds.size(), engine::Vec3(5, 5, 0));
}

// A device on its side leans the snow 45 degrees, and a frame that goes a tenth of the way turns it by a tenth of that
// and lengthens it by a tenth of the difference. The device's own up and down never count.
TEST_F(SceneryTest, SnowLeansWithTheDeviceInTheMenusAndRestsDuringARun) {
    Load();
    const Ref<SnowEffect> snow = Build("components: {SnowEffect: }")->GetComponent<SnowEffect>();
    engine::InputQueue::Instance().acceleration = {1, 0.5f, 0};
    // The lean expected for the acceleration above: x is taken from the device, while its y of 0.5
    // gives way to a fixed -1.
    const engine::Vec3 sideways(1, -1, 0);
    const auto turnedFromDown = [&] {
        return glm::degrees(std::acos(glm::dot(glm::normalize(snow->currentAccel()), -engine::UP)));
    };

    engine::Time::SetScale(0.06f);  // a tenth of the way in a frame
    Step();
    EXPECT_NEAR(turnedFromDown(), 4.5, 1e-3);
    // The snow starts with length 1 and heads for the square root of 2, so a tenth of the way is
    // about 1.041.
    EXPECT_NEAR(glm::length(snow->currentAccel()), engine::Lerp(1, glm::length(sideways), 0.1f), 1e-5);
    EXPECT_EQ(snow->currentAccel().z, 0);

    engine::Time::SetScale(1);  // more than all of it: it stops at the device's lean
    Step();
    EXPECT_NEAR(glm::distance(snow->currentAccel(), sideways), 0, 1e-5);

    StartRun();
    EXPECT_FALSE(snow->enabled());
    engine::InputQueue::Instance().acceleration = {0, 0, 0.5f};
    Step();
    // The device was turned and a frame has passed, but the disabled effect must keep its old
    // lean.
    EXPECT_NEAR(glm::distance(snow->currentAccel(), sideways), 0, 1e-5);

    QuitToMenu();
    EXPECT_TRUE(snow->enabled());
    // Back in the menus the lean follows the device again: z becomes 0.5 and y stays at -1.
    EXPECT_NEAR(glm::distance(snow->currentAccel(), engine::Vec3(0, -1, 0.5f)), 0, 1e-5);
}

}  // namespace
}  // namespace dashmere
