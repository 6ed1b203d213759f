#pragma once

#include "engine/scene/Component.h"

namespace dashmere {

class CharacterPickupParticles;

// Raised when the runner collects its object, which is part of a chunk or a coin.
class Pickup final : public engine::Component {
public:
    void NotifyPickup(CharacterPickupParticles& particles) { OnPickup(particles); }

    engine::Event<CharacterPickupParticles&> OnPickup;
};

// The same for an object that the `PickupManager` has placed.
class PickupEvent final : public engine::Component {
public:
    void NotifyPickup(CharacterPickupParticles& particles) { OnPickup(particles); }

    engine::Event<CharacterPickupParticles&> OnPickup;
};

}  // namespace dashmere
