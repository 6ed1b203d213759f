#pragma once

#include "engine/scene/Component.h"

namespace dashmere {

class CoinPool;

// Spins a pickup while it is in view, a little out of step with its neighbours, so that a row of coins ripples.
class PickupRotate final : public engine::Component {
public:
    static void Describe(engine::Fields<PickupRotate>& fields);

    void PhasedRotate();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnActivate();

    engine::Ref<engine::Object> target;

    // In degrees a second, and degrees for each unit along the track.
    float speed = 180;
    float rotatePhase = 0.9f;

    double z = 0;
    engine::Ref<CoinPool> _pool;
};

}  // namespace dashmere
