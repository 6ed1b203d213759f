/*
 * Names the two kinds of mystery box, normal and super.
 */
#pragma once

#include "engine/base/Enum.h"

namespace dashmere {

ENGINE_ENUM(MysteryBoxType, Normal, Super);

}  // namespace dashmere
