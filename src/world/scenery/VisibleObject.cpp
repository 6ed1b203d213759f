/*
 * Registers the component; its header turns both callbacks into one event.
 */
#include "world/scenery/VisibleObject.h"

namespace dashmere {

ENGINE_COMPONENT(VisibleObject);

}  // namespace dashmere
