/*
 * Raises the runner's jumps and turns on a trigger that gathers what it touches. SwitchOn and
 * SwitchOff set the jump flag directly, but reach the trigger and the shoe mesh through
 * superSneakersSuction, whose changes arrive in OnSuctionChanged. CoinHit then pulls coins to the
 * shoes and reports other finds to the character.
 */
#include "world/powerups/SuperSneakers.h"

#include "core/Game.h"
#include "core/character/Character.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "presentation/runner/CharacterModel.h"
#include "world/coins/Coin.h"
#include "world/pickups/Pickup.h"
#include "world/scenery/OnTriggerObject.h"

namespace dashmere {
namespace {

// With the mesh at height 10, coins are drawn to height 4.
const engine::PreciseVec3 SUCTION_OFFSET{0, -6, 0};

engine::Renderer& SneakerMesh() {
    return *Character::Instance().characterModel->meshSuperSneaker;
}

engine::PreciseVec3 SuctionPoint() {
    return SneakerMesh().object().precisePosition() + SUCTION_OFFSET;
}

}  // namespace

ENGINE_COMPONENT(SuperSneakers);

void SuperSneakers::Describe(engine::Fields<SuperSneakers>& fields) {
    fields.Inherit<TimedPowerup>();
    fields.Optional("pullSpeed", &SuperSneakers::pullSpeed);
}

void SuperSneakers::OnCreate() {
    Game::Instance().IsInGame.OnChange.Add(this, [this](bool isInGame) {
        // A run starts with no holder left over from the last.
        if (isInGame) superSneakersSuction.Clear();
    });
    Character::Instance().coinMagnetLongCollider->OnEnter.Add(this, &SuperSneakers::CoinHit);
    superSneakersSuction.OnChange.Add(this, &SuperSneakers::OnSuctionChanged);
    // No change has been announced yet, so the off state is set by hand.
    OnSuctionChanged(false);
}

void SuperSneakers::SwitchOn() {
    Character& character = Character::Instance();
    character.isJumpingHigher = true;
    if (character.isStumbling) character.StopStumble();
    isActive = true;
    superSneakersSuction.Add(this);
    OnSwitchToSuperSneakers();
}

void SuperSneakers::SwitchOff() {
    // Gives up this holder alone: mesh and trigger stay on while another remains.
    superSneakersSuction.Remove(this);
    isActive = false;
    Character::Instance().isJumpingHigher = false;
    SuperSneakerOnStop();
}

// Leaves the suction, the higher jumps and the running time as they are; the first two wait for
// SwitchOff.
void SuperSneakers::StopHack() {
    isActive = false;
    SneakerMesh().SetEnabled(false);
}

void SuperSneakers::OnSuctionChanged(bool isOn) {
    Character::Instance().coinMagnetLongCollider->GetComponent<engine::Collider>()->SetEnabled(isOn);
    SneakerMesh().SetEnabled(isOn);
}

void SuperSneakers::CoinHit(engine::Collider& collider) {
    if (const auto coin = collider.GetComponent<Coin>()) {
        coin->Pull(pullSpeed, SuctionPoint);
    } else if (const auto pickup = collider.object().GetComponentInChildren<Pickup>()) {
        Character::Instance().NotifyPickup(pickup, nullptr);
    } else {
        Character::Instance().NotifyPickup(nullptr, collider.object().GetComponentInChildren<PickupEvent>());
    }
}

}  // namespace dashmere
