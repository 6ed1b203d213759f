/*
 * Sorts a collision into a side, a height and a stretch of the obstacle. The two boxes are cut
 * down to the part they share, whose centre gives the side and the height, while the runner's own
 * z gives the stretch.
 */
#include "core/character/Impact.h"

namespace dashmere {

using namespace engine;

namespace {

constexpr double THIRD = 0.33;

// Only an obstacle deeper than this has corners of the full tolerance at its far end.
constexpr float LONG_OBSTACLE = 30;

// The outer strips are a third of a lane wide, whatever the obstacle's width. With both at 20 they
// are 6.6, so 5 is Left, 10 Middle and 14 Right.
ImpactX Across(float fromLeft, float width, float trackWidth) {
    const double edge = trackWidth * THIRD;
    if (fromLeft > width - edge) return ImpactX::Right;
    return fromLeft >= edge ? ImpactX::Middle : ImpactX::Left;
}

ImpactY Height(float shareOfRunner) {
    if (shareOfRunner < THIRD) return ImpactY::Lower;
    return shareOfRunner < 2 * THIRD ? ImpactY::Middle : ImpactY::Upper;
}

ImpactZ Along(float z, const Bounds& obstacle, float cornerTolerance) {
    const float depth = obstacle.size().z;
    if (z > obstacle.max.z - (depth > LONG_OBSTACLE ? cornerTolerance : depth / 2)) return ImpactZ::After;
    return z >= obstacle.min.z + cornerTolerance ? ImpactZ::Middle : ImpactZ::Before;
}

}  // namespace

Impact::Impact(const Bounds& runner, float runnerZ, const Bounds& obstacle, float trackWidth, float cornerTolerance) {
    const Vec3 middle = Bounds{glm::max(runner.min, obstacle.min), glm::min(runner.max, obstacle.max)}.center();
    x = Across(middle.x - obstacle.min.x, obstacle.size().x, trackWidth);
    y = Height((middle.y - runner.min.y) / runner.size().y);
    z = Along(runnerZ, obstacle, cornerTolerance);
}

}  // namespace dashmere
