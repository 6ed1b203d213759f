#pragma once

#include "engine/scene/Component.h"

namespace dashmere {

// Tells whoever subscribes when its object comes into view and leaves it.
class VisibleObject final : public engine::Component {
public:
    void OnBecameVisible() override { OnVisibleChange(true); }
    void OnBecameInvisible() override { OnVisibleChange(false); }

    engine::Event<bool> OnVisibleChange;
};

}  // namespace dashmere
