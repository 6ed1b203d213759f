#pragma once

#include "engine/scene/Component.h"

namespace dashmere {

// Matches a run clip's speed to the game's when the clip asks, which is heeded only the first time.
class RunnerAnimation final : public engine::Component {
public:
    static void Describe(engine::Fields<RunnerAnimation>& fields);

    void SetAnimationSpeedEvent();

private:
    float AnimationSpeedUpFactor = 0.5f;
};

}  // namespace dashmere
