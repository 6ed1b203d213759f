#pragma once

#include "engine/scene/Component.h"

namespace dashmere {

// Lets a manager that is no component hear of the application's pauses.
class ComponentMessageHelper final : public engine::Component {
public:
    void OnApplicationPause(bool paused) override { OnApplicationPauseEvent(paused); }

    engine::Event<bool> OnApplicationPauseEvent;
};

}  // namespace dashmere
