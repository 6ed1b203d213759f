/*
 * Each draw steps one 64-bit state and scrambles a copy of it, so the seed alone fixes the whole
 * sequence.
 */
#include "engine/base/maths/Random.h"

#include <cmath>

#include "engine/base/Services.h"

namespace engine {

// A counter passed through a mixing function, so that neighbouring seeds give unrelated draws.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomGenerator::Range(int min, int max) {
    // Leaves before drawing, so an empty range does not move the sequence, and the count below is
    // never zero.
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomGenerator::Range(float min, float max) {
    // A float holds 24-bit whole numbers exactly, so the largest draw divides to exactly 1 and
    // `max` can come up.
    constexpr std::uint64_t STEPS = (1 << 24) - 1;
    return std::lerp(min, max, static_cast<float>(Next() & STEPS) / STEPS);
}

RandomGenerator& Random::Generator() {
    return Service<RandomGenerator>();
}

}  // namespace engine
