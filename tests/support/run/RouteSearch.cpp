/*
 * Searches breadth first for a way through a chunk, moving the possible runners forward ten units
 * at a time. The constructor samples floor heights and hazard boxes once, relative to the chunk's
 * position, so later changes to the chunk are not seen. HasRoute then keeps a set of distinct
 * runner states: Choices branches each into carrying on or swiping, and Advance moves a branch one
 * step or drops it when a wall or hazard stops it. A state left near ground level at the end means
 * there is a route.
 */
#include "support/run/RouteSearch.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "common/Layers.h"
#include "engine/physics/Collider.h"

namespace dashmere {
namespace {

using engine::Bounds;
using engine::Vec3;

constexpr float STEP = 10;
constexpr float LANE_WIDTH = 20;
constexpr float GRAVITY = 200;
// With gravity at 200 this peaks at 89.4 * 89.4 / 400, about 20 units up, and comes back to the
// same height after about 0.89 seconds.
constexpr float JUMP_SPEED = 89.4f;
constexpr float HIGHEST_CLIMB = 6.5f;
constexpr float SECONDS_BETWEEN_SWIPES = 0.3f;
constexpr float ROLL_SECONDS = 0.6f;
constexpr int LANE_CHANGE_STEPS = 3;
constexpr float STANDING_HEIGHT = 11;
constexpr float ROLLING_HEIGHT = 6;
constexpr float HALF_WIDTH = 2;
constexpr float ABOVE_THE_ROOFS = 35;

float LaneX(int lane) {
    return static_cast<float>(lane - 1) * LANE_WIDTH;
}

// Rounds up, so that a duration is not cut short: 0.3 seconds at speed 110 covers 33 units, which
// makes 4 steps.
int StepsIn(float seconds, float speed) {
    return static_cast<int>(std::ceil(seconds * speed / STEP));
}

}  // namespace

struct RouteSearch::Runner {
    int lane = 0;
    // While a lane change lasts, the runner is in both lanes.
    int formerLane = 0;
    int changeSteps = 0;
    int rollSteps = 0;
    int restSteps = 0;
    float y = 0;
    float verticalSpeed = 0;
    bool isGrounded = true;

    // The set in HasRoute orders and merges runners by this, so whatever affects later steps has
    // to be a member here.
    auto operator<=>(const Runner&) const = default;
};

RouteSearch::RouteSearch(const engine::Object& chunk, float length) : _length(length) {
    const Vec3 origin = chunk.position();
    // Samples start at 0, so a lane with nothing under it counts as ground level, and surfaces
    // below that are ignored.
    for (auto& floor : _floors) floor.resize(static_cast<std::size_t>(length / STEP) + 1);

    for (const auto& collider : chunk.GetComponentsInChildren<engine::Collider>()) {
        const engine::Object& object = collider->object();
        const bool trips = collider->isTrigger && object.layer() != Layers::Instance().Default;
        if (trips || object.tag() == "HitBarrier") {
            _hazards.push_back({collider->bounds().min - origin, collider->bounds().max - origin});
        } else if (!collider->isTrigger) {
            const engine::Shape shape = collider->shape();
            for (int lane = 0; lane < LANE_COUNT; ++lane) {
                float z = 0;
                for (float& floor : _floors.at(lane)) {
                    const auto distance = shape.Raycast(origin + Vec3(LaneX(lane), ABOVE_THE_ROOFS, z), -engine::UP);
                    if (distance) floor = std::max(floor, ABOVE_THE_ROOFS - static_cast<float>(*distance));
                    z += STEP;
                }
            }
        }
    }
}

bool RouteSearch::HasRoute(int lane, float speed, float start) const {
    std::set<Runner> runners{{.lane = lane, .formerLane = lane}};
    for (float z = start + STEP; z <= _length; z += STEP) {
        std::set<Runner> survivors;
        for (const Runner& runner : runners) {
            for (const Runner& choice : Choices(runner, speed)) {
                if (const auto moved = Advance(choice, z, speed)) survivors.insert(*moved);
            }
        }
        runners = std::move(survivors);
    }
    return std::ranges::any_of(runners, [](const Runner& runner) { return runner.y < 1; });
}

float RouteSearch::FloorAt(int lane, float z) const {
    return _floors.at(lane).at(static_cast<std::size_t>(std::lround(z / STEP)));
}

std::vector<RouteSearch::Runner> RouteSearch::Choices(const Runner& runner, float speed) {
    std::vector<Runner> choices{runner};
    if (runner.restSteps > 0 || !runner.isGrounded) return choices;

    const auto swipe = [&]() -> Runner& {
        // The reference holds only until the next swipe, which may reallocate the vector.
        Runner& swiped = choices.emplace_back(runner);
        swiped.restSteps = StepsIn(SECONDS_BETWEEN_SWIPES, speed);
        return swiped;
    };
    if (runner.rollSteps == 0) {
        swipe().verticalSpeed = JUMP_SPEED;
        swipe().rollSteps = StepsIn(ROLL_SECONDS, speed) - 1;
    }
    for (const int lane : {runner.lane - 1, runner.lane + 1}) {
        if (lane < 0 || lane >= LANE_COUNT) continue;
        Runner& changing = swipe();
        changing.lane = lane;
        changing.changeSteps = LANE_CHANGE_STEPS;
    }
    return choices;
}

std::optional<RouteSearch::Runner> RouteSearch::Advance(Runner runner, float z, float speed) const {
    const float floor = std::max(FloorAt(runner.lane, z), FloorAt(runner.formerLane, z));
    // The wall is judged against the height before the move: from 0, a floor of 6 is stepped onto
    // and one of 7 ends this runner.
    if (floor > runner.y + HIGHEST_CLIMB) return std::nullopt;

    const float seconds = STEP / speed;
    runner.y += (runner.verticalSpeed - GRAVITY * seconds / 2) * seconds;
    runner.verticalSpeed -= GRAVITY * seconds;
    runner.isGrounded = runner.y <= floor;
    if (runner.isGrounded) {
        runner.y = floor;
        runner.verticalSpeed = 0;
    }
    if (HitsHazard(runner, z)) return std::nullopt;

    // The counters drop only after the hazard test, so a roll still lowers the body on its last
    // counted step.
    for (int* steps : {&runner.changeSteps, &runner.rollSteps, &runner.restSteps}) *steps = std::max(*steps - 1, 0);
    if (runner.changeSteps == 0) runner.formerLane = runner.lane;
    return runner;
}

bool RouteSearch::HitsHazard(const Runner& runner, float z) const {
    const auto [left, right] = std::minmax(runner.lane, runner.formerLane);
    const float height = runner.rollSteps > 0 ? ROLLING_HEIGHT : STANDING_HEIGHT;
    // The body is 15 deep while steps are 10 apart, so neighbouring positions overlap by 5 and a
    // thin hazard can't slip between them.
    const Bounds body{{LaneX(left) - HALF_WIDTH, runner.y, z - STEP * 0.75f},
                      {LaneX(right) + HALF_WIDTH, runner.y + height, z + STEP * 0.75f}};
    return std::ranges::any_of(_hazards, [&](const Bounds& hazard) { return hazard.Intersects(body); });
}

}  // namespace dashmere
