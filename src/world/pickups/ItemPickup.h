#pragma once

#include "engine/scene/Component.h"

namespace dashmere {

class CharacterPickupParticles;

// Gives what a pickup stands for, once for each time that it is laid. It serves both kinds of pickup: one with a
// `Pickup` in a chunk, and one with a `PickupEvent` and a `PickupController`.
class ItemPickup : public engine::Component {
protected:
    // A subclass that overrides these calls them.
    void OnCreate() override;
    virtual void OnActivate() { canPickup = true; }

    // Says whether the item was taken.
    virtual bool Grant(CharacterPickupParticles& particles) = 0;

private:
    void OnPickup(CharacterPickupParticles& particles);

    bool canPickup = false;
};

}  // namespace dashmere
