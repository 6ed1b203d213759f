/*
 * Keeps a pickup's looks and its collider in step, so that it can be collected just while it is
 * shown. Both kinds start hidden, are switched on by an activation and go off on collection or
 * deactivation. PickupDefault follows the events of its track object, while PickupController is
 * driven by calls to Activate and Deactivate.
 */
#include "world/pickups/PickupVisuals.h"

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "presentation/runner/CharacterPickupParticles.h"
#include "world/pickups/Glow.h"
#include "world/pickups/Pickup.h"
#include "world/track/TrackObject.h"

namespace dashmere {

ENGINE_COMPONENT(PickupDefault);
ENGINE_COMPONENT(PickupController);

void PickupVisual::Describe(engine::Fields<PickupVisual>& fields) {
    // The renderer is used without a null check and so is required; the glow is checked at each
    // use.
    fields.Required("meshRenderer", &PickupVisual::meshRenderer);
    fields.Optional("glow", &PickupVisual::glow);
    fields.Optional("ShouldSpawnParticles", &PickupVisual::ShouldSpawnParticles);
}

void PickupVisual::OnCreate() {
    parentCollider = object().GetComponentInParents<engine::Collider>();
    // Without a collider the pickup still shows and hides, but SetCollectable has nothing to
    // switch for collection.
    if (!parentCollider) engine::Log::Error("Error: No collider for PickupDefault.");
    SetCollectable(false);
}

void PickupVisual::SetCollectable(bool collectable) {
    if (parentCollider) parentCollider->SetEnabled(collectable);
    // Virtual, so the rings of a PickupDefault follow too, even when called from the base class's
    // OnCreate.
    SetVisible(collectable);
}

void PickupVisual::SetVisible(bool visible) {
    meshRenderer->SetEnabled(visible);
    if (glow) glow->SetVisible(visible);
}

void PickupVisual::OnPickup(CharacterPickupParticles& particles) {
    // Turns the collider off at once, not at the later deactivation.
    SetCollectable(false);
    if (ShouldSpawnParticles) particles.PickedUpDefaultPowerUp();
}

void PickupDefault::Describe(engine::Fields<PickupDefault>& fields) {
    fields.Inherit<PickupVisual>();
    fields.Optional("rings", &PickupDefault::rings);
}

void PickupDefault::OnCreate() {
    // Finds the collider and hides the pickup before any event can switch it on.
    PickupVisual::OnCreate();
    GetComponent<Pickup>()->OnPickup.Add(this, &PickupDefault::OnPickup);
    TrackObject& hooks = TrackObject::Of(object());
    hooks.OnActivate.Add(this, [this] { SetCollectable(true); });
    hooks.OnDeactivate.Add(this, [this] { SetCollectable(false); });
}

void PickupDefault::SetVisible(bool visible) {
    PickupVisual::SetVisible(visible);
    for (const auto& ring : rings) ring->SetEnabled(visible);
}

void PickupController::OnCreate() {
    PickupVisual::OnCreate();
    GetComponent<PickupEvent>()->OnPickup.Add(this, &PickupController::OnPickup);
}

void PickupController::Activate() {
    // Comes before the event, so listeners find the pickup already shown. They rearm its item and
    // read its position for the spin, so it must be placed before Activate is called.
    SetCollectable(true);
    OnActivate();
}

}  // namespace dashmere
