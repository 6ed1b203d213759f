#pragma once

#include <algorithm>
#include <functional>

#include "engine/base/maths/Random.h"
#include "engine/base/text/Numbers.h"

namespace dashmere {

// Draws one of a list that is not empty, each with the chance of its weight: the first, when nothing weighs anything.
// A list of one uses up no random number.
template <class List, class WeightOf>
auto DrawByWeight(List& list, WeightOf weightOf) {
    if (list.size() == 1) return list.begin();

    int total = 0;
    for (const auto& entry : list) total = engine::SaturatingAdd(total, std::invoke(weightOf, entry));
    const int drawn = engine::Random::Range(0, total);

    int passed = 0;
    for (auto entry = list.begin(); entry != list.end(); ++entry) {
        passed = engine::SaturatingAdd(passed, std::invoke(weightOf, *entry));
        if (passed > drawn) return entry;
    }
    return list.begin();
}

}  // namespace dashmere
