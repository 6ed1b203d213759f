/*
 * Ties activation and collection to a single grant: an activation arms the item, and the first
 * pickup event that Grant accepts disarms it.
 */
#include "world/pickups/ItemPickup.h"

#include "presentation/runner/CharacterPickupParticles.h"
#include "world/pickups/Pickup.h"
#include "world/pickups/PickupVisuals.h"
#include "world/track/TrackObject.h"

namespace dashmere {

void ItemPickup::OnCreate() {
    if (const auto controller = GetComponent<PickupController>()) {
        controller->OnActivate.Add(this, &ItemPickup::OnActivate);
        GetComponent<PickupEvent>()->OnPickup.Add(this, &ItemPickup::OnPickup);
    } else {
        TrackObject::Of(object()).OnActivate.Add(this, &ItemPickup::OnActivate);
        GetComponent<Pickup>()->OnPickup.Add(this, &ItemPickup::OnPickup);
    }
}

void ItemPickup::OnPickup(CharacterPickupParticles& particles) {
    // A refused grant leaves the item armed, so a later pickup event in the same activation can
    // still take it.
    if (canPickup && Grant(particles)) canPickup = false;
}

}  // namespace dashmere
