#pragma once

#include <string>

namespace dashmere {

// Reports a product that has been granted. `itemRequested` is what the player was short for, if that is why they
// bought.
void LogFlurry(const std::string& productId, const std::string& itemRequested);

}  // namespace dashmere
