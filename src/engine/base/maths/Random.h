#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

// A small generator whose draws are the same on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next();

    // From `min` up to, but not including, `max`; `min` when there is no such number.
    int Range(int min, int max);

    // From `min` to `max`, both included.
    float Range(float min, float max);

private:
    std::uint64_t _state;
};

// Draws from the running application's generator, which its host seeds.
class Random {
public:
    static RandomGenerator& Generator();
    static void Seed(std::uint64_t seed) { Generator() = RandomGenerator(seed); }

    static int Range(int min, int max) { return Generator().Range(min, max); }
    static float Range(float min, float max) { return Generator().Range(min, max); }
    static float Value() { return Range(0.0f, 1.0f); }

    // One element of a list that is not empty.
    template <class List>
    static auto& Pick(List& list) {
        return list[static_cast<std::size_t>(Range(0, static_cast<int>(std::size(list))))];
    }
};

}  // namespace engine
