/*
 * Searches for moves that bring the runner through a course unhurt, by playing turns ahead on
 * copies of the runner. Plan clears the search and Extend goes depth first: PlayTurn tries a move,
 * Swipe changes the runner's state, and Advance moves the runner and tests for harm, with Climb
 * for the height. _route is the branch under trial and _furthest the longest so far, which Plan
 * returns even when no branch reaches the last turn.
 */
#include "playtest/players/RoutePlanner.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Walk.h"

namespace dashmere::playtest {

using engine::PreciseVec3;
using engine::Shape;

namespace {

// What a player learns of the runner by playing, on the cautious side.
constexpr double LANE_CHANGE_SLOPE = 20.0 / 30;
// A roll counts as low for its first 0.5 s and as standing until it is over at 0.7 s, so a plan
// does not lean on its last part.
constexpr double ROLL_SAFE_SECONDS = 0.5;
constexpr double ROLL_OVER_SECONDS = 0.7;
constexpr double DIVE_HEIGHT = 20;
constexpr engine::Walk::Limits ON_FOOT{.stepHeight = 2.5, .slope = 50};
constexpr engine::Walk::Limits IN_THE_AIR{.stepHeight = 0, .slope = 35};

constexpr int STEPS_PER_TURN = 3;
constexpr std::size_t MOST_SITUATIONS = 6000;

// The height includes the round ends: a standing body of 10.2 with a radius of 1.6 has a straight
// half of 5.1 - 1.6 = 3.5.
Shape Capsule(PreciseVec3 center, double radius, double height) {
    return {.center = center, .halfSize = {0, std::max(height / 2 - radius, 0.0), 0}, .radius = radius};
}

// The runner's two capsules: the one that solids stop, with its skin, and the one that feels hazards.
Shape Body(PreciseVec3 feet, bool isLow) {
    const double height = isLow ? 4 : 10;
    return Capsule(feet + PreciseVec3(0, height / 2, 0), 1.6, height + 0.2);
}

// Spans 1.9 to 11.1 above the feet when standing and 1.9 to 6.1 when low, so a roll passes under a
// hazard that starts higher than that.
Shape Feeler(PreciseVec3 feet, bool isLow) {
    const double height = isLow ? 4 : 9;
    return Capsule(feet + PreciseVec3(0, 2 + height / 2, 1), 2.1, height + 0.2);
}

// A cheap sieve along z alone. What passes, in whatever lane, still gets the exact test.
std::vector<Shape> Near(const std::vector<Shape>& shapes, PreciseVec3 point, double reach) {
    std::vector<Shape> near;
    for (const Shape& shape : shapes) {
        const double bound = shape.halfSize.y + shape.halfSize.z + reach;
        if (std::abs(shape.center.z - point.z) < bound) near.push_back(shape);
    }
    return near;
}

}  // namespace

RoutePlanner::RoutePlanner(Course course) : _course(std::move(course)) {}

// The first entry of the earlier route is tried for the first turn from this runner, so turns
// already played have to be dropped from it.
RoutePlanner::Route RoutePlanner::Plan(const Runner& runner, const Route& earlier, std::size_t turns) {
    _earlier = earlier;
    _turns = turns;
    _route.clear();
    _furthest.clear();
    _tried.clear();
    Extend(runner);
    return _furthest;
}

bool RoutePlanner::Extend(const Runner& runner) {
    const std::size_t turn = _route.size();
    if (turn > _furthest.size()) _furthest = _route;
    if (turn == _turns) return true;

    // Rounding makes near-equal states count as one: x of 3 and of 5 both give 1. The distance run
    // is left out because unhurt runners cover nearly the same in the same number of turns.
    const Situation situation{turn,
                              runner.lane,
                              std::lround(runner.position.x / 4),
                              std::lround(runner.position.y / 2),
                              std::lround(runner.verticalSpeed / 15),
                              std::lround(runner.rollTime.value_or(-1) * 10),
                              runner.rise.has_value()};
    // A situation met before has already failed, as success ends the search. The limit bounds the
    // work, and past it the longest route found has to do.
    if (_tried.size() > MOST_SITUATIONS || !_tried.insert(situation).second) return false;

    std::array<Move, 5> moves{std::nullopt, Direction::left, Direction::right, Direction::up, Direction::down};
    if (turn < _earlier.size()) {
        const auto planned = std::ranges::find(moves, _earlier[turn]);
        // Puts the earlier plan's move first and keeps the others in order: if it was right, they
        // become right, none, left, up, down. A plan that still works is thus kept.
        std::rotate(moves.begin(), planned, planned + 1);
    }
    for (const Move& move : moves) {
        Runner next = runner;
        if (!PlayTurn(next, move)) continue;
        _route.push_back(move);
        if (Extend(next)) return true;
        _route.pop_back();
    }
    return false;
}

bool RoutePlanner::CanSwipe(const Runner& runner, Direction direction) const {
    // A change of lane has to be nearly over before the next may start. A jump needs ground, but a
    // roll may start in the air.
    const bool isInLane = std::abs(runner.position.x - _course.lanes[runner.lane]) < 1;
    switch (direction) {
        case Direction::up: return runner.isGrounded;
        case Direction::down: return !runner.rollTime;
        case Direction::left: return isInLane && runner.lane > 0;
        default: return isInLane && runner.lane + 1 < std::ssize(_course.lanes);
    }
}

// The game hears of a swipe in the turn's second frame.
bool RoutePlanner::PlayTurn(Runner& runner, Move move) const {
    double seconds = _course.turnSeconds;
    bool isUnhurt = true;
    if (move) {
        isUnhurt = Advance(runner, _course.frameSeconds) && CanSwipe(runner, *move);
        seconds -= _course.frameSeconds;
        // Runs even after a failed check and may then set a lane that does not exist. The loop
        // below takes no step in that case, and Extend drops the copy.
        Swipe(runner, *move);
    }
    for (int step = 0; step < STEPS_PER_TURN && isUnhurt; ++step) isUnhurt = Advance(runner, seconds / STEPS_PER_TURN);
    return isUnhurt;
}

void RoutePlanner::Swipe(Runner& runner, Direction direction) const {
    // The speed that just reaches a height: 20 high under a gravity of 90 needs the root of 3600,
    // which is 60.
    const auto takeOff = [&](double height) { return std::sqrt(2 * height * _course.gravity); };
    if (direction == Direction::down) {
        runner.rollTime = 0;
        runner.rise.reset();
        runner.verticalSpeed = -takeOff(DIVE_HEIGHT);
    } else if (direction != Direction::up) {
        runner.lane += direction == Direction::left ? -1 : 1;
    } else if (runner.position.z < _course.highJumpsEnd) {
        // The length is the ground covered while such a jump would climb: at speed 100, with a
        // take-off of 100 and a gravity of 200, that is 0.5 s or 50.
        runner.rise = Runner::Rise{runner.position, _course.speed * takeOff(_course.highJumpHeight) / _course.gravity};
    } else {
        runner.verticalSpeed = takeOff(_course.jumpHeight);
    }
}

bool RoutePlanner::Advance(Runner& runner, double seconds) const {
    if (runner.rollTime && (*runner.rollTime += seconds) > ROLL_OVER_SECONDS) runner.rollTime.reset();
    const bool isLow = runner.rollTime && *runner.rollTime < ROLL_SAFE_SECONDS;

    const double stride = _course.speed * seconds;
    const double sideways = stride * LANE_CHANGE_SLOPE;
    const PreciseVec3 motion(std::clamp(_course.lanes[runner.lane] - runner.position.x, -sideways, sideways),
                             Climb(runner, seconds), stride);

    const std::vector<Shape> solids = Near(_course.solids, runner.position, stride + 4);
    engine::Walk walk(Body(runner.position, isLow), solids, runner.isGrounded ? ON_FOOT : IN_THE_AIR);
    walk.Go(motion);
    runner.position += walk.offset();
    runner.isGrounded = walk.isGrounded();
    // Without this, gravity would add up while the runner is on the ground, and the next fall
    // would start too fast.
    if (runner.isGrounded && runner.verticalSpeed < 0) runner.verticalSpeed = 0;

    // Being stopped or pushed aside by a solid counts as harm, just as touching a hazard does.
    // Height is left out, since the ground changes it all the time.
    const bool isHeldUp = std::abs(walk.offset().x - motion.x) + std::abs(walk.offset().z - motion.z) > 0.1;
    const Shape feeler = Feeler(runner.position, isLow);
    const auto isTouched = [&](const Shape& hazard) { return feeler.Overlaps(hazard); };
    return !isHeldUp && std::ranges::none_of(Near(_course.hazards, runner.position, 4), isTouched);
}

// The game applies a whole frame's gravity before each move, which costs a jump a little height.
double RoutePlanner::Climb(Runner& runner, double seconds) const {
    if (runner.rise) {
        const auto [start, length] = *runner.rise;
        // The share of the rise still to come, from 1 down to 0. Halfway, the runner is at 1 -
        // 0.25 = 0.75 of the height. At 0 the rise ends, and the fall starts from a vertical speed
        // of 0.
        const double left = std::max(1 - (runner.position.z + _course.speed * seconds - start.z) / length, 0.0);
        if (left == 0) runner.rise.reset();
        runner.verticalSpeed = 0;
        return start.y + (1 - left * left) * _course.highJumpHeight - runner.position.y;
    }
    // Sums the game's frames in one formula: at speed 60 and gravity 90, 0.1 s in frames of 0.01 s
    // climbs (60 - 90 * 0.11 / 2) * 0.1 = 5.505, where smooth motion would give 5.55.
    const double climb = (runner.verticalSpeed - _course.gravity * (seconds + _course.frameSeconds) / 2) * seconds;
    runner.verticalSpeed -= _course.gravity * seconds;
    return climb;
}

}  // namespace dashmere::playtest
