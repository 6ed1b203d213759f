/*
 * Adds to glm the interpolation, rotations in degrees and box arithmetic that the engine's
 * conventions need. Directions pass through `Normalized`, whose zero result marks one too short to
 * use.
 */
#include "engine/base/maths/Maths.h"

#include <cmath>

namespace engine {
namespace {

constexpr float TINY = 1e-6f;

float PositiveDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // Turns -90 into 270, but takes a tiny negative left by rounding as 0 rather than almost 360.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    // Returns `to` itself at the end, since the sum could miss it by a rounding error.
    return t >= 1 ? to : from + (to - from) * Clamp01(t);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > TINY ? vector / length : Vec3(0);
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Vec3 EulerAngles(Quat rotation) {
    const Mat3 axes = glm::mat3_cast(rotation);
    // Rounding can push the sine just past 1, where `asin` would give not a number.
    const float sinX = glm::clamp(-axes[2].y, -1.0f, 1.0f);
    const bool looksStraightUpOrDown = std::abs(sinX) > 1 - TINY;
    const float y = looksStraightUpOrDown ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
    // Looking straight up or down, y and z turn about the same line, so y takes the whole turn.
    const float z = looksStraightUpOrDown ? 0 : std::atan2(axes[0].y, axes[1].y);
    return {PositiveDegrees(std::asin(sinX)), PositiveDegrees(y), PositiveDegrees(z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NO_ROTATION;
    Vec3 x = Normalized(glm::cross(up, z));
    // When `forward` lies along `up`, their cross product is zero and gives no sideways axis.
    if (x == Vec3(0)) x = RIGHT;
    return glm::normalize(glm::quat_cast(Mat3(x, glm::cross(z, x), z)));
}

void Bounds::Encapsulate(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.min);
    Encapsulate(other.max);
}

bool Bounds::Contains(Vec3 point) const {
    // The point counts as a box without size, so one on the surface is inside.
    return Intersects({point, point});
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::greaterThanEqual(max, other.min));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Absolute axes add up how far each side reaches: a quarter turn about y makes a size of (2,
    // 4, 6) into (6, 4, 2).
    const Mat3 stretch(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return Around(Vec3(matrix * Vec4(center(), 1)), stretch * size());
}

}  // namespace engine
