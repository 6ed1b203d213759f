#pragma once

#include "engine/base/Enum.h"

namespace dashmere {

// The bundles of the store, which are bought in this order.
ENGINE_ENUM(BundleTier, None, BundleTier1, BundleTier2, BundleTier3, BundleTier4, BundleTier5);

}  // namespace dashmere
