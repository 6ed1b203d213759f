#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace dashmere {

// The coins that one layout has out of the pool.
class BorrowedCoins {
public:
    // Takes a coin, puts it there and activates it. Without a parent it stays under the pool.
    void Place(engine::PreciseVec3 position, const engine::Ref<engine::Object>& parent = nullptr);

    // Deactivates them all and gives them back.
    void Return();

    // In the order they were placed.
    const std::vector<engine::Ref<engine::Object>>& all() const { return _coins; }

private:
    std::vector<engine::Ref<engine::Object>> _coins;
};

}  // namespace dashmere
