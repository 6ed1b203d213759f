#pragma once

#include <string_view>

#include "world/track/TrackObject.h"

namespace dashmere {

// An anchor whose first child comes towards the runner, so that the two meet at the anchor whatever the runner's speed.
class Oncoming : public TrackBehaviour {
public:
    static constexpr float autoPilotActivationDistance = 200;

    static void Describe(engine::Fields<Oncoming>& fields);

    // As a multiple of the runner's.
    float speed = 1;

protected:
    // Takes the first child and parks it. Without one, or without a game, it says no and the anchor stays inert.
    bool TakeChild(std::string_view complaint);

    // If it is near, it goes on by itself instead of waiting for a runner who has stopped.
    void EngageAutoPilot(double frontZ);

    void OnActivate() override;
    void OnDeactivate() override;
    void Update() override;

    engine::Ref<engine::Object> _mover;

private:
    void Follow();

    bool autoPilot = false;
};

}  // namespace dashmere
