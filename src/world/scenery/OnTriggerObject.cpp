/*
 * Registers the component; its header passes trigger contacts to two events.
 */
#include "world/scenery/OnTriggerObject.h"

namespace dashmere {

ENGINE_COMPONENT(OnTriggerObject);

}  // namespace dashmere
