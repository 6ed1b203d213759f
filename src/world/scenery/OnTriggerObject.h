#pragma once

#include "engine/scene/Component.h"

namespace dashmere {

// Passes its trigger's contacts on to whoever subscribes.
class OnTriggerObject final : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override { OnEnter(other); }
    void OnTriggerExit(engine::Collider& other) override { OnExit(other); }

    engine::Event<engine::Collider&> OnEnter;
    engine::Event<engine::Collider&> OnExit;
};

}  // namespace dashmere
