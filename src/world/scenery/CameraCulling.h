#pragma once

#include "engine/scene/Component.h"

namespace dashmere {

// Lets the camera on its object leave out distant glows.
class CameraCulling final : public engine::Component {
public:
    void SetTransparentFXCullingDistance(float distance);
};

}  // namespace dashmere
