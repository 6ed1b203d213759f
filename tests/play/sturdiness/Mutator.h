#pragma once

#include <cstdint>
#include <string>

#include "engine/base/maths/Random.h"

namespace dashmere {

// 0, unless `--gtest_random_seed` gives another for a longer search.
std::uint64_t TestSeed();

// Damages bytes as a bad disk, a bad line or a bad server might, in the same way for the same seed.
class Mutator {
public:
    // One to three edits: a flipped bit, a cut, a piece lost or repeated, a stray separator or an extreme number.
    std::string Mutate(std::string bytes);

    bool OneIn(int chances) { return _luck.Range(0, chances) == 0; }

private:
    void Edit(std::string& bytes);
    void ReplaceNextNumber(std::string& bytes, std::size_t from);
    std::size_t Below(std::size_t limit) { return static_cast<std::size_t>(_luck.Range(0, static_cast<int>(limit))); }

    engine::RandomGenerator _luck{TestSeed()};
};

}  // namespace dashmere
