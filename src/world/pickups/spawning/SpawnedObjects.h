#pragma once

#include <string_view>

namespace dashmere {

// Tallies of what has been spawned, for a developer who is tuning the odds.
class SpawnedObjects {
public:
    // By the name of the pickup's object, or "meter" for distance.
    static void Add(std::string_view name, int amount = 1);

    // Logs the tallies and begins again.
    static void Print();
};

}  // namespace dashmere
