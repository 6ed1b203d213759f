/*
 * Registers the two components that pass a collection on to their listeners.
 */
#include "world/pickups/Pickup.h"

namespace dashmere {

ENGINE_COMPONENT(Pickup);
ENGINE_COMPONENT(PickupEvent);

}  // namespace dashmere
