/*
 * Sets how far the camera on this object draws the TransparentFX layer; other layers keep their
 * distances.
 */
#include "world/scenery/CameraCulling.h"

#include "engine/render/Camera.h"
#include "engine/scene/LayerMask.h"

namespace dashmere {

ENGINE_COMPONENT(CameraCulling);

void CameraCulling::SetTransparentFXCullingDistance(float distance) {
    GetComponent<engine::Camera>()->layerCullDistances.at(
        static_cast<std::size_t>(engine::LayerNumber("TransparentFX"))) = distance;
}

}  // namespace dashmere
