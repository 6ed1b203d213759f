/*
 * Spins a pickup by working out its angle from the clock and its place on the track. Activation
 * stores the place and enables the component; enabling and disabling enter it in and take it off
 * the coin pool's list of rotating pickups. Since no angle is accumulated, a pickup that comes
 * back into view is in step at once.
 */
#include "world/pickups/PickupRotate.h"

#include <cmath>

#include "engine/base/time/Time.h"
#include "world/coins/CoinPool.h"
#include "world/pickups/PickupVisuals.h"
#include "world/scenery/VisibleObject.h"
#include "world/track/TrackObject.h"

namespace dashmere {

ENGINE_COMPONENT(PickupRotate);

void PickupRotate::Describe(engine::Fields<PickupRotate>& fields) {
    fields.Required("target", &PickupRotate::target);
    fields.Optional("speed", &PickupRotate::speed);
    fields.Optional("rotatePhase", &PickupRotate::rotatePhase);
}

void PickupRotate::OnCreate() {
    if (const auto hooks = GetComponent<TrackObject>()) hooks->OnActivate.Add(this, &PickupRotate::OnActivate);
    if (const auto controller = GetComponent<PickupController>()) {
        controller->OnActivate.Add(this, &PickupRotate::OnActivate);
    }
    // Visibility switches the component itself, and so its place in the pool's list.
    if (const auto visible = object().GetComponentInChildren<VisibleObject>()) {
        visible->OnVisibleChange.Add(this, &PickupRotate::SetEnabled);
    }
    // Off until the first activation, which supplies z.
    SetEnabled(false);
}

void PickupRotate::OnActivate() {
    // Read once for each activation, so the object must already stand in its place by then.
    z = object().precisePosition().z;
    SetEnabled(true);
}

void PickupRotate::OnEnable() {
    _pool = CoinPool::Instance();
    _pool->activeRotatePickups.emplace_back(this);
}

void PickupRotate::OnDisable() {
    // The pool may be unset or gone by now, hence the check.
    if (_pool) std::erase(_pool->activeRotatePickups, this);
}

void PickupRotate::PhasedRotate() {
    // At the default 180 and 0.9, 2.5 seconds and z = 100 give 450 + 90 = 540, which wraps to 180.
    // A neighbour 10 units on is 9 degrees ahead. Wrapping in double before the cast keeps the
    // angle fine when time and z grow large.
    const double degrees = std::fmod(engine::Time::Now() * speed + rotatePhase * z, 360);
    target->SetLocalRotation(engine::AngleAxis(static_cast<float>(degrees), engine::UP));
}

}  // namespace dashmere
