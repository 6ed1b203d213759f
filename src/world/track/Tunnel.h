#pragma once

#include "engine/scene/Component.h"

namespace dashmere {

// A trigger as long as its tunnel, which ducks the camera.
class Tunnel final : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void OnCreate() override;

    float tunnelLength = 0;
};

}  // namespace dashmere
