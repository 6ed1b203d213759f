#pragma once

#include <string_view>

namespace engine {
class Object;
}

namespace dashmere {

class Utility {
public:
    // `TransformUtility::SetLayerRecursively`, with a line in the log.
    static void SetLayerRecursively(engine::Object& object, int layer);

    // The sign does not count, and 0 has one digit.
    static int NumberOfDigits(int number);

    // Negative when the left is older, positive when it is newer: 1.10 is above 1.9, and 1.2 equals 1.2.0.
    // Throws `std::invalid_argument` on reaching a component that is no integer.
    static int CompareVersions(std::string_view leftVersion, std::string_view rightVersion);
};

}  // namespace dashmere
