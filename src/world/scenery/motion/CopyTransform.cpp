/*
 * Takes over another object's local position and rotation, keeping its own scale. LateUpdate lets
 * it follow moves made in Update.
 */
#include "world/scenery/motion/CopyTransform.h"

namespace dashmere {

ENGINE_COMPONENT(CopyTransform);

void CopyTransform::Describe(engine::Fields<CopyTransform>& fields) {
    fields.Required("transformToCopy", &CopyTransform::transformToCopy);
}

void CopyTransform::LateUpdate() {
    object().SetLocalPose(transformToCopy->localPosition(), transformToCopy->localRotation(), object().localScale());
}

}  // namespace dashmere
