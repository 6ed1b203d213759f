#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/Object.h"

namespace dashmere {

// Looks for a way through a chunk as it stands, for a runner who never stumbles and who needs a moment between swipes.
class RouteSearch {
public:
    static constexpr int LANE_COUNT = 3;

    RouteSearch(const engine::Object& chunk, float length);

    // Whether a runner on the ground in `lane`, `start` into the chunk, can be back on the ground at its end.
    bool HasRoute(int lane, float speed, float start = 0) const;

    // The height of what a runner would stand on there.
    float FloorAt(int lane, float z) const;

private:
    struct Runner;

    static std::vector<Runner> Choices(const Runner& runner, float speed);
    std::optional<Runner> Advance(Runner runner, float z, float speed) const;
    bool HitsHazard(const Runner& runner, float z) const;

    // Everything in the chunk's own space.
    std::array<std::vector<float>, LANE_COUNT> _floors;
    std::vector<engine::Bounds> _hazards;
    float _length;
};

}  // namespace dashmere
