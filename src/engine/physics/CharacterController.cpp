/*
 * Moves a capsule among solids and reports what its body met on the way. `Move` collects the
 * solids in reach, lets `Walk` work out the path and adds its corners to `_way`. In the Contacts
 * phase `ReportContacts` hands that path to the tracker, then sets the object at each contact in
 * turn while both sides are told.
 */
#include "engine/physics/CharacterController.h"

#include "engine/physics/ContactTracker.h"
#include "engine/physics/Walk.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

void Tell(Collider& listener, Collider& other, bool isEnter) {
    listener.object().ForEachComponent(
        [&](Component& component) { isEnter ? component.OnTriggerEnter(other) : component.OnTriggerExit(other); });
}

}  // namespace

ENGINE_COMPONENT(CharacterController);

void CharacterController::Describe(Fields<CharacterController>& fields) {
    fields.Inherit<CapsuleCollider>();
    fields.Optional("skinWidth", &CharacterController::skinWidth);
    fields.Optional("stepOffset", &CharacterController::stepOffset);
    fields.Optional("slopeLimit", &CharacterController::slopeLimit);
}

CharacterController::CharacterController() : _contacts(std::make_unique<ContactTracker>()) {}
CharacterController::~CharacterController() = default;

void CharacterController::OnCreate() {
    _way = {object().precisePosition()};
    Application::Current().On(FramePhase::Contacts).Add(this, &CharacterController::ReportContacts);
}

void CharacterController::Move(PreciseVec3 motion) {
    if (!isLive() || motion == PreciseVec3(0)) return;

    Shape capsule = shape();
    // The walk stops the thicker capsule at a solid, which leaves the real one `skinWidth` away.
    capsule.radius += skinWidth;

    // Sliding only shortens the motion, but a ramp adds height to it.
    const PreciseVec3 reach = capsule.extents() + 2 * glm::length(motion) + static_cast<double>(stepOffset) + 1.0;
    std::vector<Shape> solids;
    for (const auto& entry : ColliderGrid::Instance().Within(capsule.center - reach, capsule.center + reach)) {
        // The body's own colliders are left out, or it would be stopped by itself.
        if (!entry.collider->isTrigger && !entry.collider->object().IsInside(object())) solids.push_back(entry.shape);
    }

    Walk walk(capsule, solids, {stepOffset, slopeLimit});
    walk.Go(motion);
    _isGrounded = walk.isGrounded();

    const PreciseVec3 start = object().precisePosition();
    // Corners are relative to where the walk began.
    for (const PreciseVec3& corner : walk.way()) _way.push_back(start + corner);
    object().SetPrecisePosition(_way.back());
}

void CharacterController::Teleport(PreciseVec3 position) {
    object().SetPrecisePosition(position);
    // Forgets the way so far, so the jump is not taken for a path through what lies between.
    _way = {position};
}

void CharacterController::ReportContacts() {
    const PreciseVec3 end = object().precisePosition();
    // `_way` starts afresh before the callbacks, so a move made in one of them counts for the next
    // report. `end` is added because the object may have been positioned without `Move`.
    std::vector<PreciseVec3> way = std::exchange(_way, {end});
    way.push_back(end);
    if (!object().activeInHierarchy()) return;

    for (const auto& [contact, isEnter, position] :
         _contacts->Follow(object(), way, detectCollisions ? nullptr : this)) {
        // An earlier callback in this loop may have put the contact out of date.
        if (!contact.isCurrent()) continue;
        object().SetPrecisePosition(position);
        Tell(*contact.own, *contact.other, isEnter);
        Tell(*contact.other, *contact.own, isEnter);
    }

    // That is `end`, unless a callback has moved the body.
    object().SetPrecisePosition(_way.back());
}

}  // namespace engine
