/*
 * Composes arrows and flat circles out of single `Gui::Line` strokes.
 */
#include "platform/developer/GizmoUtility.h"

#include <cmath>

#include "engine/gui/Gui.h"

namespace dashmere {

using namespace engine;

namespace {

constexpr float HEAD_SHARE = 0.1f;
constexpr float HEAD_ANGLE = 25;
constexpr float TOLERANCE = 1e-6f;
constexpr int CIRCLE_SEGMENTS = 16;

}  // namespace

void GizmoUtility::DrawGizmoArrow(Vec3 fromPos, Vec3 toPos) {
    DrawGizmoArrow(fromPos, toPos, HEAD_SHARE * glm::distance(fromPos, toPos));
}

void GizmoUtility::DrawGizmoArrow(Vec3 fromPos, Vec3 toPos, float arrowHeadSize) {
    Gui::Line(fromPos, toPos);
    for (const Vec3 end : ArrowHead(fromPos, toPos, arrowHeadSize)) Gui::Line(toPos, end);
}

std::array<Vec3, 2> GizmoUtility::ArrowHead(Vec3 fromPos, Vec3 toPos, float arrowHeadSize) {
    const Vec3 back = Normalized(fromPos - toPos);
    const Vec3 side = std::abs(back.x - back.z) < TOLERANCE ? RIGHT : Normalized({back.z, 0, -back.x});
    // For an arrow along +x, `back` is (-1, 0, 0), `side` is (0, 0, 1) and the axis comes out as
    // (0, 1, 0), so the two strokes spread to either side in the flat plane.
    const Vec3 axis = glm::cross(back, side);
    return {toPos + AngleAxis(HEAD_ANGLE, axis) * back * arrowHeadSize,
            toPos + AngleAxis(-HEAD_ANGLE, axis) * back * arrowHeadSize};
}

void GizmoUtility::DrawGizmoCircle(Vec3 center, float radius) {
    const auto corner = [&](int index) {
        const float angle = static_cast<float>(index) * 2 * PI / CIRCLE_SEGMENTS;
        return center + radius * Vec3(std::cos(angle), 0, std::sin(angle));
    };
    // Stroke i joins corners i - 1 and i. Corner 16 lies a full turn from corner 0, so the last
    // stroke closes the ring.
    for (int i = 1; i <= CIRCLE_SEGMENTS; ++i) Gui::Line(corner(i - 1), corner(i));
}

}  // namespace dashmere
