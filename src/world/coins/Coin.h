#pragma once

#include <functional>

#include "world/pickups/ItemPickup.h"

namespace dashmere {

// One coin. Its first child, the pivot, is what the player sees.
class Coin final : public ItemPickup {
public:
    using Target = std::function<engine::PreciseVec3()>;

    engine::Object& PivotTransform() const { return *pivot; }

    // Takes the coin out of the runner's way and draws it to a moving target, where it is collected. `pullSpeed` grows
    // with the game's speed.
    void Pull(float pullSpeed, Target target, std::function<void()> onCollected = {});

private:
    void OnCreate() override;
    void OnActivate() override;
    bool Grant(CharacterPickupParticles& particles) override;

    engine::Routine FlyTo(Target target, float seconds, std::function<void()> onCollected);

    engine::Ref<engine::Object> pivot;
    engine::Vec3 initialPivotPosition{0};
    engine::Ref<engine::Object> glow;
    engine::Vec3 initialGlowPosition{0};
};

}  // namespace dashmere
