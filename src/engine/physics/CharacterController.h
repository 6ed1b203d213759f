#pragma once

#include <memory>
#include <vector>

#include "engine/physics/CapsuleCollider.h"

namespace engine {

class ContactTracker;

// An upright capsule that is moved by hand and that solids stop. It slides along walls, climbs ramps and small steps
// without losing pace, and keeps `skinWidth` away from everything.
//
// It also makes its object a *body*: itself and the colliders on and below the object. Once a frame, a collider of the
// body and one outside it that have begun or ceased to overlap are told so (`OnTriggerEnter`, `OnTriggerExit`), if
// either is a trigger. The body's whole way since the last frame counts, whether it was moved or positioned, and
// during a callback it stands where the contact happened. A collider that stops being live leaves without a word, and
// enters anew when it is back.
class CharacterController final : public CapsuleCollider {
public:
    static void Describe(Fields<CharacterController>& fields);

    CharacterController();
    ~CharacterController() override;

    // Does nothing while the controller is disabled.
    void Move(PreciseVec3 motion);

    // Puts the object somewhere else without touching what lies between.
    void Teleport(PreciseVec3 position);

    // Whether the last move ended on the ground. A move of zero does not count.
    bool isGrounded() const { return _isGrounded; }

    float skinWidth = 0.1f;
    float stepOffset = 0;
    // The steepest ramp that it climbs, in degrees.
    float slopeLimit = 45;

    // While false, the controller itself has no contacts. The rest of the body still has.
    bool detectCollisions = true;

private:
    void OnCreate() override;
    void ReportContacts();

    bool _isGrounded = false;

    // Where the object has been since contacts were last reported.
    std::vector<PreciseVec3> _way;
    std::unique_ptr<ContactTracker> _contacts;
};

}  // namespace engine
