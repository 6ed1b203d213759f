/*
 * Registers the marker component for boards with the engine.
 */
#include "profile/catalogues/HoverboardType.h"

namespace dashmere {

ENGINE_COMPONENT(HoverboardType);

}  // namespace dashmere
