#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Component.h"

namespace dashmere {

// A speed that rises evenly from `min` to `max` and stays there.
struct SpeedInfo {
    static void Describe(engine::Fields<SpeedInfo>& fields);

    float min = 110;
    float max = 220;
    float rampUpDuration = 200;
};

// How fast a run is at each moment. A head start raises the ramp's foot for the rest of the run, and a speed board
// lifts the whole ramp, and widens the view, while it is ridden.
class SpeedRamp final : public engine::Component {
public:
    static void Describe(engine::Fields<SpeedRamp>& fields);

    // Back to the ramp that content gives, with no boost left.
    void Restart();

    // The speed `t` seconds into the run.
    float Speed(float t) const;

    // The speed at the ramp's foot, boosts aside.
    float baseSpeed() const { return speed.min; }
    void ChangeCurrentSpeed(float newSpeed) { speed.min = newSpeed; }

    // `type` names the board. One that is no speed board keeps the last choice.
    void ActivateHighSpeed(std::string_view type);
    void DeactivateHighSpeed();

private:
    void BlendBoost(float target);

    SpeedInfo originalSpeed;
    SpeedInfo highSpeedInfo;
    float highSpeedFOV = 10;
    SpeedInfo board21SpeedInfo;
    float board21SpeedFOV = 5;
    float trasitionTime = 1;

    SpeedInfo speed;
    std::optional<SpeedInfo> selectedBoardSpeedInfo;
    float selectedBoardSpeedFOV = 0;

    // From 0, the base ramp, to 1, the selected board's.
    float boost = 0;
};

}  // namespace dashmere
