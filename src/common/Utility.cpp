/*
 * Counts digits, compares dotted version numbers and logs layer changes; the methods are
 * independent and keep no state.
 */
#include "common/Utility.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "common/TransformUtility.h"
#include "engine/base/Log.h"
#include "engine/base/text/Numbers.h"
#include "engine/base/text/Text.h"

namespace dashmere {

void Utility::SetLayerRecursively(engine::Object& object, int layer) {
    engine::Log::Info("SetLayer:{}", layer);
    TransformUtility::SetLayerRecursively(object, layer);
}

int Utility::NumberOfDigits(int number) {
    // Dividing 409 gives 40, 4 and 0, so two steps count and the result is 3. Nothing is negated,
    // so the lowest int works too.
    int digits = 1;
    while ((number /= 10) != 0) ++digits;
    return digits;
}

int Utility::CompareVersions(std::string_view leftVersion, std::string_view rightVersion) {
    const auto left = engine::Split(leftVersion, '.');
    const auto right = engine::Split(rightVersion, '.');
    // A missing component counts as 0. The wide type holds the difference of any two ints, such as
    // 2147483647 and -1.
    const auto component = [](const auto& components, std::size_t index) -> std::int64_t {
        if (index >= components.size()) return 0;
        const std::optional<int> number = engine::ParseInt(components[index]);
        if (!number) throw std::invalid_argument(fmt::format("\"{}\" is no version number.", components[index]));
        return *number;
    };

    constexpr std::int64_t LIMIT = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
        const std::int64_t difference = component(left, i) - component(right, i);
        // The first difference decides: 1.10 against 1.9 gives 10 - 9 = 1. Clamping keeps the
        // sign, which a plain cast of a large difference could change.
        if (difference != 0) return static_cast<int>(std::clamp(difference, -LIMIT, LIMIT));
    }
    return 0;
}

}  // namespace dashmere
