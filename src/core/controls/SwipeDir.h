/*
 * Gives the four swipe directions, with None for no swipe.
 */
#pragma once

#include "engine/base/Enum.h"

namespace dashmere {

ENGINE_ENUM(SwipeDir, Up, Down, Left, Right, None);

}  // namespace dashmere
