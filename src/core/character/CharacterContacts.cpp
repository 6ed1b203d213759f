/*
 * Sorts what the runner's capsule touches and tells `Character` what follows. Contacts arrive at
 * `OnEnter` and `OnExit` through the relay on the capsule's object. Entering tests for a tunnel
 * first, then a pickup, then a marker or an obstacle; a solid is measured by `Impact` and goes to
 * the side, corner or front case, which may bounce the runner, make it stumble or report a deadly
 * hit. `lastSolid` is kept after the contact event so that `Update` can charge a stuck runner with
 * it. `lastHitTag` has to be set before `NotifyCriticalHit`, which takes the kind of hit from it.
 */
#include "core/character/CharacterContacts.h"

#include "common/Layers.h"
#include "core/Game.h"
#include "core/Tags.h"
#include "core/character/Impact.h"
#include "engine/base/time/Time.h"
#include "engine/physics/CharacterController.h"
#include "world/pickups/Pickup.h"
#include "world/powerups/hoverboard/Hoverboard.h"
#include "world/scenery/OnTriggerObject.h"
#include "world/track/Track.h"

namespace dashmere {

using namespace engine;

namespace {

using Horizontal = Character::StumbleHorizontalHit;
using Vertical = Character::StumbleVerticalHit;
using ObstacleType = Character::ObstacleType;

// Pickups at flight height are only for a runner up there, and the others only for one below.
constexpr float HIGH_BAND = 70;

constexpr float BOUNCE_SECONDS = 0.5f;
constexpr float TUTORIAL_BOUNCE_SECONDS = 0.2f;
constexpr float TRIP_HEIGHT = 8;

// Being thrown back from a corner holds the runner up for less than this.
constexpr float LONGEST_HOLD_UP = 0.35f;

bool IsHigh(const Object& object) {
    return object.position().y >= HIGH_BAND;
}

// The tag has to spell the name of an `ObstacleType`, such as `JumpBarrier`; any other tag gives
// `None`.
ObstacleType ObstacleTypeOf(const Collider& marker) {
    return EnumByName<ObstacleType>(marker.object().tag()).value_or(ObstacleType::None);
}

}  // namespace

ENGINE_COMPONENT(CharacterContacts);

void CharacterContacts::Describe(Fields<CharacterContacts>& fields) {
    fields.Optional("ColliderTrackWidth", &CharacterContacts::ColliderTrackWidth);
    fields.Optional("stumbleCornerTolerance", &CharacterContacts::stumbleCornerTolerance);
}

void CharacterContacts::OnCreate() {
    character = GetComponent<Character>();
    if (character->currentMoveType == Character::CharacterMoveType::Freely) return;

    OnTriggerObject& relay = *character->characterCollider->GetComponent<OnTriggerObject>();
    relay.OnEnter.Add(this, &CharacterContacts::OnEnter);
    relay.OnExit.Add(this, &CharacterContacts::OnExit);
    Game::Instance().OnGameStarted.Add(this, &CharacterContacts::ForgetSolid);
}

// A runner can get wedged at a corner, between an obstacle and its neighbour, with no new contact to come. That counts
// as having run into the obstacle that it still touches, if any. One whose board has just crashed only waits for the
// way to be cleared.
void CharacterContacts::Update() {
    const Game& game = Game::Instance();
    // A crashing board is still among the active modifiers, though its own `isActive` is already
    // false.
    const bool isBoardCrashing = game.modifiers.IsActive(character->hoverboard) && !character->hoverboard->isActive;
    // The exchange runs every frame, even when no time is being counted, so `lastZ` is the z of
    // the frame before. A single step of more than 0.01 puts the count back to zero.
    const bool hasAdvanced = character->z > std::exchange(lastZ, character->z) + 0.01;
    const bool isHeldUp = game.characterState && !hasAdvanced && !isBoardCrashing;
    // Only unbroken time adds up: at 0.02 s a frame, 17 frames make 0.34 and are let go, while the
    // 18th makes 0.36 and counts as a hit.
    heldUpSeconds = isHeldUp ? heldUpSeconds + Time::Delta() : 0;
    if (heldUpSeconds < LONGEST_HOLD_UP) return;

    heldUpSeconds = 0;
    // With no solid in touch the tag is empty and no stumble is raised, but the hit is still
    // reported as deadly.
    character->lastHitTag = lastSolid ? lastSolid->tag() : "";
    if (lastSolid) Stumble(*lastSolid, Horizontal::Center);
    character->NotifyCriticalHit();
}

void CharacterContacts::ForgetSolid() {
    lastSolid = nullptr;
    character->lastHitTag.clear();
}

void CharacterContacts::OnEnter(Collider& other) {
    if (!Game::Instance().IsInGame.Value()) return;

    const Object& thing = other.object();
    // Tested before `stopColliding`, so that tunnels are followed even while other contacts are
    // ignored.
    if (thing.tag() == Tags::TUNNEL_VOLUME) return character->EnterTunnel(other);

    const Layers& layers = Layers::Instance();
    // `TryPickUp` has to stay last in this chain: it collects as it tests, so the two conditions
    // before it also keep the item from being taken.
    if (character->stopColliding || thing.layer() == layers.KeepOnHoverboard || TryPickUp(thing)) return;

    if (thing.layer() == layers.Default) {
        if (other.isTrigger) EnterMarker(other);
    } else if (!other.isTrigger) {
        HitSolid(other);
    } else if (thing.name() == "bush") {
        character->Stumble(Character::StumbleType::Bush, Horizontal::Center, Vertical::Lower, thing.name());
    } else {
        Stumble(thing, Horizontal::Center);
    }
}

void CharacterContacts::OnExit(Collider& other) {
    if (other.object().tag() == Tags::TUNNEL_VOLUME) return character->LeaveTunnel(other);
    if (lastSolid == other.object()) ForgetSolid();

    const ObstacleType type = ObstacleTypeOf(other);
    // An obstacle counts as passed only when its marker is left in the lane where it was entered.
    // `trackIndex` moves on when a lane change completes, so leaving halfway through a change from
    // lane 1 to 2 still counts, and leaving after it does not.
    if (type == lastObstacleTriggerType && lastObstacleTriggerTrackIndex == character->trackIndex) {
        character->OnPassedObstacle(type);
    }
    if (type == ObstacleType::RollBarrier) character->OnRollGuard();
}

bool CharacterContacts::TryPickUp(const Object& item) const {
    // Both have to be in the same height band: a runner at y 69 cannot take an item at 70, nor one
    // at 70 an item at 69. A missing component is never in reach.
    const auto isInReach = [&](const auto& relay) { return relay && IsHigh(relay->object()) == IsHigh(object()); };

    if (const Ref<Pickup> pickup = item.GetComponentInChildren<Pickup>(); isInReach(pickup)) {
        character->NotifyPickup(pickup, nullptr);
        return true;
    }
    if (const Ref<PickupEvent> pickupEvent = item.GetComponent<PickupEvent>(); isInReach(pickupEvent)) {
        character->NotifyPickup(nullptr, pickupEvent);
        return true;
    }
    return false;
}

void CharacterContacts::EnterMarker(const Collider& marker) {
    if (character->characterController->isGrounded()) character->IsGrounded.SetValue(true);

    const ObstacleType type = ObstacleTypeOf(marker);
    // A trigger without an obstacle tag leaves the remembered marker alone, so touching one in
    // between does not upset the comparison in `OnExit`.
    if (type == ObstacleType::None) return;
    lastObstacleTriggerType = type;
    lastObstacleTriggerTrackIndex = character->trackIndex;
}

void CharacterContacts::HitSolid(const Collider& solid) {
    const Object& obstacle = solid.object();
    lastSolid = solid.object();
    character->lastHitTag = obstacle.tag();

    const Vec3 position = object().position();
    const Bounds capsule = character->characterCollider->bounds();
    const Bounds bounds = solid.bounds();
    const Impact impact(capsule, position.z, bounds, ColliderTrackWidth, stumbleCornerTolerance);

    const int movement = character->trackMovement;
    const float toCenter = bounds.center().x - position.x;
    // The signs agree when the runner moves towards the obstacle: with its centre 20 to the right,
    // movement 1 gives 20 and is heading for it, -1 gives -20 and is not. Without a lane change
    // only an exactly centred obstacle qualifies.
    const bool isHeadingForIt = toCenter == 0 || toCenter * static_cast<float>(movement) > 0;
    const bool isFrontal = isHeadingForIt && impact.z == ImpactZ::Before;

    // A frontal hit turns into a side hit once the capsule's centre is level with the near face:
    // with the face at z 100, a centre at 100.5 is a side hit and one at 99 goes on to the cases
    // below.
    if (impact.z == ImpactZ::Middle || (isFrontal && capsule.center().z >= bounds.min.z)) {
        HitSide(obstacle, impact);
    } else if (impact.x != ImpactX::Middle && movement != 0) {
        HitCorner(obstacle, impact, isFrontal);
    } else if (impact.z == ImpactZ::Before) {
        HitFront(obstacle, impact);
    }
}

void CharacterContacts::HitSide(const Object& obstacle, const Impact& impact) const {
    if (character->trackMovement != 0) {
        const bool isTutorial = Track::Instance().IsRunningOnTutorialTrack;
        // Sends the runner back the way it came: a change to the right, 1, becomes -1. A hit in
        // the middle across the track bounces like this without a stumble.
        character->ChangeTrack(-character->trackMovement, isTutorial ? TUTORIAL_BOUNCE_SECONDS : BOUNCE_SECONDS);
    }
    if (impact.x != ImpactX::Middle)
        Stumble(obstacle, impact.x == ImpactX::Left ? Horizontal::Left : Horizontal::Right);
}

void CharacterContacts::HitCorner(const Object& obstacle, const Impact& impact, bool isFrontal) const {
    const bool onlyBounces = obstacle.layer() == Layers::Instance().HitBounceOnly;
    if (isFrontal && obstacle.tag() == Tags::MOVING_TRAIN) {
        HitMovingTrain();
    } else if (isFrontal && onlyBounces) {
        // Frontal and bounce-only together are taken out here, so the next branch throws the
        // runner back when just one of the two holds. When neither does, the corner stumble below
        // is all that happens.
        Stumble(obstacle, Horizontal::Center, Vertical::Lower);
    } else if (isFrontal || onlyBounces) {
        character->ForceChangeTrack(-character->trackMovement, BOUNCE_SECONDS);
    }
    Stumble(obstacle, impact.x == ImpactX::Left ? Horizontal::LeftCorner : Horizontal::RightCorner);
}

void CharacterContacts::HitFront(const Object& obstacle, const Impact& impact) const {
    // Height is tested before the tag, so a low hit on a moving train is also a trip: the runner
    // hops 8 units up and stumbles, with no deadly hit.
    if (impact.y == ImpactY::Lower) {
        character->verticalSpeed = character->CalculateJumpVerticalSpeed(TRIP_HEIGHT);
        Stumble(obstacle, Horizontal::Center, Vertical::Lower);
    } else if (obstacle.tag() == Tags::MOVING_TRAIN) {
        HitMovingTrain();
    } else {
        Stumble(obstacle, Horizontal::Center, impact.y == ImpactY::Middle ? Vertical::Middle : Vertical::Upper);
        character->NotifyCriticalHit();
    }
}

void CharacterContacts::HitMovingTrain() const {
    // The event goes out before the deadly hit is reported, and differs for a runner on an active
    // board.
    character->hoverboard->isActive ? character->OnJumpIfHitByTrain() : character->OnHitByTrain();
    character->NotifyCriticalHit();
}

void CharacterContacts::Stumble(const Object& obstacle, Horizontal horizontal, Vertical vertical) const {
    character->Stumble(Character::StumbleType::Normal, horizontal, vertical, obstacle.name());
}

}  // namespace dashmere
