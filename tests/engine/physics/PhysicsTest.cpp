/*
 * Drives a character controller and its trigger capsule through worlds of boxes, checking
 * movement, contact callbacks and rays. Controller moves are resolved at once, while triggers are
 * reported during Step, which sweeps the body from where it last stood unless it was teleported.
 * ContactLog writes down the callbacks as "+name" and "-name" for the tests to compare. Expected
 * positions follow from the capsule's size and the skin.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The gap the controller keeps from what it touches: on a floor at 0 it rests at 0.1.
constexpr float SKIN = 0.1f;

class ContactLog final : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        lines.push_back("+" + other.name());
        enteredAt = object().position();
    }
    void OnTriggerExit(Collider& other) override { lines.push_back("-" + other.name()); }

    // Empties the log as it hands it over, so the next check sees only later contacts.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
    Vec3 enteredAt{0};
};

class PhysicsTest : public EngineTest {
protected:
    // Takes two opposite corners, in doubles so that boxes far from the origin keep their place.
    // Corners at y -1 and 0 give a centre at -0.5 and a height of 1.
    static Ref<Object> Box(const std::string& name, PreciseVec3 min, PreciseVec3 max, bool isTrigger = false) {
        Ref<Object> box = Object::Create(name);
        box->SetPrecisePosition((min + max) / 2.0);
        box->AddComponent<BoxCollider>([&](BoxCollider& collider) {
            collider.SetSize(max - min);
            collider.isTrigger = isTrigger;
        });
        return box;
    }

    // Runs forward under a little gravity, and counts the moves that ended off the ground.
    int RunForward(double distance, double stride) {
        int airborne = 0;
        // The small allowance keeps rounding in the sum from adding a stride too many.
        for (double run = 0; run < distance - 1e-6; run += stride) {
            controller->Move({0, -0.01, stride});
            airborne += !controller->isGrounded();
        }
        return airborne;
    }

    // The controller's capsule has its foot at the body's origin. The feeler reaches from 2 to 11
    // in height and 3 ahead (1 + 2), so it touches things before the body, which reaches 1.5.
    Ref<Object> body = Build(R"(
        components:
          CharacterController: {radius: 1.5, height: 10, center: [0, 5, 0], stepOffset: 2.5}
        children:
          Feeler:
            components:
              CapsuleCollider: {radius: 2, height: 9, center: [0, 6.5, 1], isTrigger: true}
    )",
                             "Body");
    Ref<CharacterController> controller = body->GetComponent<CharacterController>();
    Ref<ContactLog> felt = body->Find("Feeler")->AddComponent<ContactLog>();
};

TEST_F(PhysicsTest, GroundContactSurvivesTinyAndZeroMoves) {
    Box("Floor", {-50, -1, -50}, {50, 0, 50});
    controller->Teleport({0, 5, 0});
    controller->Move({0, -1, 0});
    EXPECT_FALSE(controller->isGrounded());

    for (const double fall : {-500.0, -1e-7, 0.0}) {
        controller->Move({0, fall, 0});
        EXPECT_TRUE(controller->isGrounded()) << fall;
        EXPECT_NEAR(body->position().y, SKIN, 0.002) << fall;
    }
    controller->Move({0, 0.005, 0});
    EXPECT_FALSE(controller->isGrounded());

    // Starts inside the skin: the move down must end with the body raised to 0.1.
    controller->Teleport({0, 0, 0});
    controller->Move({0, -2, 0});
    EXPECT_NEAR(body->position().y, SKIN, 0.002);
}

TEST_F(PhysicsTest, SeamsStepsAndRampsCostNoPaceAtAnyStrideOrDistance) {
    // At 800000 neighbouring floats lie 0.0625 apart, too coarse for the 0.01 asked below, so that
    // check reads the precise position.
    for (const double start : {0.0, 800000.0}) {
        Box("Floor", {-50, -1, start - 50}, {50, 0, start + 30});
        Box("Floor", {-50, -1, start + 30}, {50, 0, start + 400});
        Box("Kerb", {-50, 0, start + 50}, {50, 2, start + 400});
        // A slope 58 long at 30 degrees rises 29 and runs 50.23, so it ends where the roof begins,
        // at the roof's height.
        const Ref<Object> ramp = Build(
            "{rotation: [-30, 0, 0], components: {BoxCollider: "
            "{size: [17, 1, 58], center: [0, -0.5, 29]}}}");
        ramp->SetPrecisePosition({0, 0, start + 100});
        Box("Roof", {-8.5, 0, start + 150.23}, {8.5, 29, start + 400});

        for (const double stride : {0.5, 1.75, 7.0, 21.0}) {
            controller->Teleport({0, SKIN, start});
            EXPECT_EQ(RunForward(210, stride), 0) << stride;
            EXPECT_NEAR(body->precisePosition().z, start + 210, 0.01) << stride;
            EXPECT_NEAR(body->position().y, 29 + SKIN, 0.01) << stride;
        }
    }
}

TEST_F(PhysicsTest, WallsAndSteepSlopesStopItButLetItSlideAlong) {
    Box("Floor", {-500, -1, -500}, {500, 0, 500});
    Box("Wall", {10, 0, -50}, {11, 30, 100});
    Box("Pane", {-50, 0, 60}, {50, 6, 60.1});
    Build("{position: [-100, 0, 20], rotation: [-70, 0, 0], components: {BoxCollider: {size: [17, 1, 100]}}}");

    controller->Move({30, -1, 30});
    // The wall at 10, less the radius 1.5 and the skin 0.1, leaves 8.4, while the way along z is
    // kept whole.
    EXPECT_NEAR(body->position().x, 8.4, 0.01);
    EXPECT_NEAR(body->position().z, 30, 0.01);
    // One move far longer than the pane is thick must still stop at it: 60 - 1.5 - 0.1 = 58.4.
    controller->Move({0, -1, 300});
    EXPECT_NEAR(body->position().z, 58.4, 0.01);

    controller->Teleport({-100, SKIN, 0});
    RunForward(100, 1);
    EXPECT_LT(body->position().y, 1);
}

TEST_F(PhysicsTest, TheBodysWholeWayIsSweptAndCallbacksSeeWhereItTouched) {
    const Ref<ContactLog> coinLog = Box("Coin", {-1, 4, 50}, {1, 6, 50.2}, true)->AddComponent<ContactLog>();
    Box("Gate", {-9, 0, 20}, {9, 20, 21}, true);
    Box("Aside", {3, 0, 0}, {9, 20, 100}, true);

    body->SetPosition({0, 0, 100});
    Step();
    EXPECT_THAT(felt->Take(), ElementsAre("+Gate", "-Gate", "+Coin", "-Coin"));
    // The feeler reaches 3 ahead, so it meets the coin's face at 50 when the body is at 47. The
    // callback sees that place, though the body ends at 100.
    EXPECT_NEAR(felt->enteredAt.z, 47, 0.51);
    EXPECT_EQ(body->position().z, 100);
    EXPECT_THAT(coinLog->Take(), ElementsAre("+Feeler", "+Body", "-Feeler", "-Body"));

    // A teleport is not swept: the gate is entered because the body now stands in it, and the coin
    // on the way is not felt.
    controller->Teleport({0, 0, 20});
    Step(2);
    EXPECT_THAT(felt->Take(), ElementsAre("+Gate"));
    controller->Teleport({0, 0, 100});
    Step();
    EXPECT_THAT(felt->Take(), ElementsAre("-Gate"));
    EXPECT_THAT(coinLog->Take(), IsEmpty());
}

TEST_F(PhysicsTest, CollidersThatAreMovedOrEnabledAgainEnterAgain) {
    const Ref<Object> coin = Box("Coin", {-1, 4, -301}, {1, 6, -299}, true);
    Step();
    // The coin jumps right across the body in one frame. Its own way is not swept, so nothing is
    // felt.
    coin->SetPosition({0, 5, 300});
    Step();
    EXPECT_THAT(felt->Take(), IsEmpty());

    coin->SetPosition({0, 5, 0});
    Step();
    // Off and on within one frame counts as a new entry, and neither this nor the destruction
    // reports an exit.
    coin->SetActive(false);
    coin->SetActive(true);
    Step();
    coin->Destroy();
    Step(2);
    EXPECT_THAT(felt->Take(), ElementsAre("+Coin", "+Coin"));
}

TEST_F(PhysicsTest, ASolidThatStopsTheControllerIsFeltOnce) {
    Box("Train", {-8, 0, 20}, {8, 29, 80});
    for (int frame = 0; frame < 10; ++frame) {
        controller->Move({0, 0, 7});
        Step();
    }
    EXPECT_THAT(felt->Take(), ElementsAre("+Train"));
}

TEST_F(PhysicsTest, RaysSkipTriggersAndWhatSurroundsTheirOrigin) {
    Box("Floor", {-50, -1, -1e6}, {50, 0, 1e6});
    Box("Roof", {-8, 0, -30}, {8, 29, 30});
    Box("Marker", {-8, 29, -30}, {8, 35, 30}, true);
    controller->Teleport({0, 40, 0});

    const auto below = [](Vec3 origin) { return Physics::Raycast({origin, -UP}); };
    EXPECT_EQ(below({0, 40, 0})->collider->name(), "Roof");
    // From 40 down to the roof's top at 29 is 11; the marker above it is a trigger and does not
    // count.
    EXPECT_FLOAT_EQ(below({0, 40, 0})->distance, 11);
    // This ray starts inside the roof, so it passes through to the floor.
    EXPECT_EQ(below({0, 20, 0})->collider->name(), "Floor");
    EXPECT_EQ(below({0, 40, 900000})->collider->name(), "Floor");
    EXPECT_FALSE(below({60, 40, 0}));
}

}  // namespace
}  // namespace engine
