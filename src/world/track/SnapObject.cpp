/*
 * Lists the two grid values as optional fields, so neither has to be given.
 */
#include "world/track/SnapObject.h"

namespace dashmere {

ENGINE_COMPONENT(SnapObject);

void SnapObject::Describe(engine::Fields<SnapObject>& fields) {
    fields.Optional("spacing", &SnapObject::spacing);
    fields.Optional("offset", &SnapObject::offset);
}

}  // namespace dashmere
