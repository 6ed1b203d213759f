#pragma once

#include "engine/scene/Component.h"

namespace dashmere {

// Marks an object as a board. It does nothing itself.
class HoverboardType final : public engine::Component {};

}  // namespace dashmere
