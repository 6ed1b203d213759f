#include "core/character/Running.h"
#include "engine/physics/CharacterController.h"
#include "support/run/RunnerTest.h"
#include "world/powerups/hoverboard/Hoverboard.h"

namespace dashmere {
namespace {

class RunningTest : public RunnerTest {
protected:
    RunningTest() {
        runner().OnLanding.Add([this](auto&&) { ++landings; });
    }

    // Drops the runner from above onto the roof of a train, wherever that stands.
    void DropOn(const engine::Ref<engine::Object>& train) {
        runner().z = train->position().z - 10;
        runner().characterController->Teleport({0, 40, runner().z});
        const int before = landings;
        RunUntil([&] { return landings > before; });
    }

    static engine::Ref<engine::Object> TrainAhead() { return PlaceAhead("use: Obstacles/Trains/Parked1", 110); }

    int landings = 0;
};

// A board counts a roof once while it is among the last six that it has landed on.
TEST_F(RunningTest, ABoardGrindsEachOfTheLastSixTrainsOnce) {
    game().modifiers.Add(game().modifiers.hoverboard);
    Play(0.2);
    ASSERT_TRUE(runner().hoverboard->enabled());

    std::vector<engine::Ref<engine::Object>> trains;
    for (int train = 0; train < 7; ++train) {
        trains.push_back(TrainAhead());
        DropOn(trains.back());
        EXPECT_EQ(Running::Instance().currentRunPosition, Running::RunPositions::train);
    }
    EXPECT_EQ(stats().grindedTrains, 7);

    DropOn(trains[1]);
    EXPECT_EQ(stats().grindedTrains, 7);
    DropOn(trains[0]);
    EXPECT_EQ(stats().grindedTrains, 8);
    EXPECT_EQ(reports[MissionTarget::LandOnTrainInRow], 9);
}

}  // namespace
}  // namespace dashmere
