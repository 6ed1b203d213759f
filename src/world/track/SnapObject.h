#pragma once

#include "engine/scene/Component.h"

namespace dashmere {

// Marks one whole obstacle, which a board crash or a revive clears away.
class SnapObject final : public engine::Component {
public:
    static void Describe(engine::Fields<SnapObject>& fields);

    // The grid that it was placed on. Play does not use it.
    engine::Vec3 spacing{10};
    engine::Vec3 offset{0};
};

}  // namespace dashmere
