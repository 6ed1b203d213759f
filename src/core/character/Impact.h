#pragma once

#include "engine/base/maths/Maths.h"

namespace dashmere {

// Which edge of the obstacle was struck, how high on the runner, and how far along the obstacle.
enum class ImpactX { Left, Middle, Right };
enum class ImpactY { Upper, Middle, Lower };
enum class ImpactZ { Before, Middle, After };

// Where the runner has met a solid obstacle.
struct Impact {
    // `runner` is the box around its trigger capsule, and `runnerZ` where it stands.
    Impact(const engine::Bounds& runner, float runnerZ, const engine::Bounds& obstacle, float trackWidth,
           float cornerTolerance);

    ImpactX x;
    ImpactY y;
    ImpactZ z;
};

}  // namespace dashmere
