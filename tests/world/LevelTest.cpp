/*
 * Builds the run scene, then measures the chunks found in TrackChunkCollection against layout
 * rules. The helpers filter those chunks, settle their random selections and turn obstacle bounds
 * into chunk coordinates. Where a test asks about routes or floors, it builds a RouteSearch from
 * the chunk's object after any Draw, so the search works on the selection just made. Results are
 * then compared with the constants at the top or with values stored in the chunk.
 */
#include <algorithm>
#include <set>

#include "common/Layers.h"
#include "engine/physics/Collider.h"
#include "support/engine/EngineTest.h"
#include "support/run/RouteSearch.h"
#include "world/coins/CoinLine.h"
#include "world/pickups/Pickup.h"
#include "world/pickups/spawning/SpawnPoint.h"
#include "world/track/SnapObject.h"
#include "world/track/Track.h"
#include "world/track/TrackChunk.h"
#include "world/track/oncoming/MovingTrain.h"
#include "world/track/selection/SelectionPass.h"

namespace dashmere {
namespace {

using engine::Collider;
using engine::Inactive;
using engine::Object;
using engine::Ref;
using Chunks = TrackChunkCollection::Chunks;

constexpr float LOWEST_SPEED = 110;
constexpr float HIGHEST_SPEED = 220;
// The best jetpack, taken at the top speed of the fastest board.
constexpr float LONGEST_FLIGHT = (25 + 1.5f) * 2 * 280;
constexpr float CLEAR_START = 85;
// Takes the place of CLEAR_START for a chunk whose zMinimum is 0, since such a chunk may lie right
// where the run begins.
constexpr float CLEAR_OPENING = 175;
constexpr float CLEAR_END = 55;
// Draw 0 is searched at LOWEST_SPEED and the other five at HIGHEST_SPEED.
constexpr int DRAWS_PER_CHUNK = 6;

// The rules that docs/content.md gives for chunks.
class LevelTest : public engine::EngineTest {
protected:
    void SetUp() override {
        Build(R"(
            children:
              Game: {use: Run/Game}
              Character: {use: Run/Character}
              Guard: {use: Run/Guard}
              CameraMount: {use: Run/Camera}
              Managers: {use: World/Managers}
              Level: {use: Track/Level}
              Sky: {use: Track/Sky})");
        Step(2);
    }

    // Erases from its own list, so the collection keeps its chunks. The test is a plain function
    // pointer, so a lambda passed here can't capture anything.
    static Chunks ChunksWhere(bool (*test)(const TrackChunk&)) {
        Chunks chunks = TrackChunkCollection::trackChunks();
        std::erase_if(chunks, [&](const Ref<TrackChunk>& chunk) { return !test(*chunk); });
        return chunks;
    }

    static Chunks Patterns() {
        return ChunksWhere([](const TrackChunk& chunk) { return chunk.probability > 0; });
    }

    // Lets the chunk's selectors choose afresh.
    static void Draw(const TrackChunk& chunk) {
        engine::Routine pass = PerformRecursiveSelection(chunk.object(), Track::ActiveTruePerFrame);
        // Steps the routine to its end here, so the selection is complete when Draw returns and
        // not spread over later frames.
        while (pass.Step()) {
        }
    }

    static std::vector<Ref<Collider>> Obstacles(const TrackChunk& chunk) {
        // Inactive objects are included, so variants that the current selection has switched off
        // are held to the rules as well.
        auto colliders = chunk.object().GetComponentsInChildren<Collider>(Inactive::Include);
        std::erase_if(colliders, [](const Ref<Collider>& collider) {
            return collider->object().layer() == Layers::Instance().Default;
        });
        return colliders;
    }

    // Subtracts the chunk's position and nothing else: a collider that begins at z 1085 in a chunk
    // at 1000 gets a min.z of 85.
    static engine::Bounds InChunk(const Collider& collider, const TrackChunk& chunk) {
        const engine::Vec3 origin = chunk.object().position();
        return {collider.bounds().min - origin, collider.bounds().max - origin};
    }

    // Lanes are 20 apart with the middle one at x 0, so x of -20, 0 and 20 give 0, 1 and 2.
    // Rounding absorbs small offsets, but nothing clamps the result: x 40 would give 3.
    static int LaneOf(const Object& object) { return static_cast<int>(std::lround(object.position().x / 20)) + 1; }
};

TEST_F(LevelTest, NeverRunsOutOfChunks) {
    const Chunks patterns = Patterns();
    EXPECT_GE(patterns.size(), 40u);

    // The choice is at its narrowest at the start, and just after a window has closed.
    std::set<float> distances{0};
    for (const auto& chunk : patterns) {
        if (chunk->zMaximumActive) distances.insert(chunk->zMaximum + 1);
    }
    const float shortest = std::ranges::min(patterns, {}, [](const auto& chunk) { return chunk->zSize; })->zSize;
    const float laidLength = Track::Instance().cleanUpDistance + Track::Instance().trackAheadDistance;
    for (const float z : distances) {
        const auto candidates = std::ranges::count_if(
            patterns, [&](const auto& chunk) { return chunk->zMinimum <= z && z < chunk->zMaximum; });
        // The quotient plus 1 bounds how many chunks can lie on the track at once. With 1000 laid
        // and a shortest chunk of 300, the bound is 4.33, so at least five candidates are needed
        // for one to be left over.
        EXPECT_GT(candidates, laidLength / shortest + 1) << "at " << z;
    }

    float flightLength = 0;
    for (const auto& chunk : ChunksWhere([](const TrackChunk& chunk) { return chunk.isForFlight(); }))
        flightLength += chunk->zSize;
    // LONGEST_FLIGHT comes to 26.5 * 2 * 280 = 14840. A sum above that means the flight chunks can
    // cover the longest flight without using one twice.
    EXPECT_GT(flightLength, LONGEST_FLIGHT);
}

// With a way from every lane to the ground at the end, any chunk can follow any other.
TEST_F(LevelTest, EveryPatternHasAWayThroughFromEveryLane) {
    for (const auto& chunk : Patterns()) {
        for (int draw = 0; draw < DRAWS_PER_CHUNK; ++draw) {
            // Must come before the search is built, as the routes depend on which variants this
            // draw switched on.
            Draw(*chunk);
            const RouteSearch search(chunk->object(), chunk->zSize);
            const float speed = draw == 0 ? LOWEST_SPEED : HIGHEST_SPEED;
            for (int lane = 0; lane < RouteSearch::LANE_COUNT; ++lane)
                EXPECT_TRUE(search.HasRoute(lane, speed))
                    << chunk->object().name() << ", lane " << lane << " at " << speed;
        }
    }
}

// Guards the other route tests: a search that answered yes to everything would pass those, but it
// fails here, where parked trains fill the three lanes at z 200.
TEST_F(LevelTest, TheSearchFindsNoWayThroughAWallOfTrains) {
    const Ref<Object> wall = Build(R"(
        children:
          Left: {use: Obstacles/Trains/Parked2, position: [-20, 0, 200]}
          Middle: {use: Obstacles/Trains/Parked2, position: [0, 0, 200]}
          Right: {use: Obstacles/Trains/Parked2, position: [20, 0, 200]})");
    EXPECT_FALSE(RouteSearch(*wall, 540).HasRoute(1, HIGHEST_SPEED));
}

TEST_F(LevelTest, PatternsKeepTheirEndsAndTheLanesOfOncomingTrainsClear) {
    for (const auto& chunk : Patterns()) {
        for (const auto& obstacle : Obstacles(*chunk)) {
            SCOPED_TRACE(obstacle->object().Path());
            const engine::Bounds bounds = InChunk(*obstacle, *chunk);
            EXPECT_GE(bounds.min.z, chunk->zMinimum == 0 ? CLEAR_OPENING : CLEAR_START);
            // In a chunk 540 long, for example, the last obstacle has to end by 485.
            EXPECT_LE(bounds.max.z, chunk->zSize - CLEAR_END);

            for (const auto& train : chunk->object().GetComponentsInChildren<MovingTrain>()) {
                const bool sharesLane = std::abs(train->object().position().x - obstacle->object().position().x) < 1;
                // The comparison is strict, so a train's own collider, which has the same z as the
                // train, doesn't count against it. An obstacle in the same lane but nearer the
                // chunk's start is allowed too.
                EXPECT_FALSE(sharesLane && obstacle->object().position().z > train->object().position().z);
            }
        }
    }
}

TEST_F(LevelTest, AReviveCanClearEveryObstacleAndNoPickup) {
    // Goes through the whole collection and not just Patterns(), so chunks with a probability of 0
    // are covered.
    for (const auto& chunk : TrackChunkCollection::trackChunks()) {
        for (const auto& obstacle : Obstacles(*chunk)) {
            // An obstacle needs a SnapObject on itself or above it, on a layer other than
            // KeepOnHoverboard. The null test has to stay first, as the layer is read through the
            // same reference.
            const auto unit = obstacle->object().GetComponentInParents<SnapObject>();
            EXPECT_TRUE(unit && unit->object().layer() != Layers::Instance().KeepOnHoverboard)
                << obstacle->object().Path();
        }
        for (const auto& pickup : chunk->object().GetComponentsInChildren<Pickup>(Inactive::Include)) {
            // The reverse of the rule for obstacles: a SnapObject above a pickup would make it
            // part of a unit that can be cleared.
            EXPECT_FALSE(pickup->object().GetComponentInParents<SnapObject>()) << pickup->object().Path();
            EXPECT_EQ(pickup->object().layer(), Layers::Instance().Default) << pickup->object().Path();
        }
    }
}

TEST_F(LevelTest, CoinsAndPowerUpsAreNotBuriedInTrains) {
    for (const auto& chunk : Patterns()) {
        Draw(*chunk);
        const RouteSearch search(chunk->object(), chunk->zSize);
        const auto expectInTheOpen = [&](const Object& object, float length) {
            const engine::Vec3 start = object.position() - chunk->object().position();
            // Samples the floor every 10 units and stops at the chunk's end. A length of 0 still
            // tests the object's own spot. ASSERT_LE leaves just this lambda, so an object reports
            // its first bad sample and the loops outside go on.
            for (float z = start.z; z <= std::min(start.z + length, chunk->zSize); z += 10)
                ASSERT_LE(search.FloorAt(LaneOf(object), z), start.y + 1) << object.Path() << " at " << z;
        };
        for (const auto& line : chunk->object().GetComponentsInChildren<CoinLine>()) {
            if (line->object().parent()->name() == "Pattern")
                expectInTheOpen(line->object(), line->length - line->coinSpacing);
        }
        for (const auto& point : chunk->object().GetComponentsInChildren<SpawnPoint>())
            expectInTheOpen(point->object(), 0);
    }
}

TEST_F(LevelTest, TheTutorialCanBeFinishedFromEveryCheckpoint) {
    // at(0) throws if no chunk is marked as the tutorial, so the test fails there and doesn't read
    // past the end of an empty list.
    const Ref<TrackChunk> tutorial = ChunksWhere([](const TrackChunk& chunk) { return chunk.isTutorial; }).at(0);
    const RouteSearch search(tutorial->object(), tutorial->zSize);
    // Each checkpoint supplies its own lane and starting z, and the way from there to the end must
    // be open at the lowest speed.
    for (const auto& checkPoint : tutorial->CheckPoints)
        EXPECT_TRUE(search.HasRoute(checkPoint.TrackNumber, LOWEST_SPEED, checkPoint.Z)) << checkPoint.Z;
}

}  // namespace
}  // namespace dashmere
