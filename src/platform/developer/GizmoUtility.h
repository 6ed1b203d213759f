#pragma once

#include <array>

#include "engine/base/maths/Maths.h"

namespace dashmere {

// Figures in the world, drawn as debug lines for the frame in which they are asked for.
class GizmoUtility {
public:
    static void DrawGizmoArrow(engine::Vec3 fromPos, engine::Vec3 toPos);
    static void DrawGizmoArrow(engine::Vec3 fromPos, engine::Vec3 toPos, float arrowHeadSize);

    // It lies flat.
    static void DrawGizmoCircle(engine::Vec3 center, float radius);

    // Where the two strokes of an arrow's head end.
    static std::array<engine::Vec3, 2> ArrowHead(engine::Vec3 fromPos, engine::Vec3 toPos, float arrowHeadSize);
};

}  // namespace dashmere
