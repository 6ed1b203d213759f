#pragma once

#include <cmath>

#include "engine/base/maths/Maths.h"
#include "engine/base/text/Numbers.h"

namespace dashmere {

// The numbers that a label shows while it counts. They are exact at both ends, however large.
struct CountUp {
    // `progress` runs from 0 to 1; the count eases in and out.
    int At(float progress) const {
        const double eased = engine::SmoothStep(0, 1, progress);
        return engine::RoundToInt(std::lerp(from, to, eased));
    }

    int from = 0;
    int to = 0;
};

}  // namespace dashmere
