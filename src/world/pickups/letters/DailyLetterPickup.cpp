/*
 * Shows the letter the player needs next and credits it when collected. The manager supplies the
 * letter through SetLetter, and activation shows the pickup only if there is one. Collecting hides
 * it, records the letter and asks the manager for the next, which comes back through SetLetter
 * after a pause.
 */
#include "world/pickups/letters/DailyLetterPickup.h"

#include "core/GameStats.h"
#include "engine/physics/Collider.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "presentation/runner/CharacterPickupParticles.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/PowerupType.h"
#include "world/pickups/Glow.h"
#include "world/pickups/Pickup.h"
#include "world/pickups/letters/DailyLetterPickupManager.h"

namespace dashmere {

ENGINE_COMPONENT(DailyLetterPickup);

void DailyLetterPickup::Describe(engine::Fields<DailyLetterPickup>& fields) {
    fields.Required("pickupCollider", &DailyLetterPickup::pickupCollider);
    fields.Required("LetterMesh", &DailyLetterPickup::LetterMesh);
    fields.Required("Letters", &DailyLetterPickup::Letters);
    fields.Optional("glow", &DailyLetterPickup::glow);
}

void DailyLetterPickup::OnCreate() {
    TrackBehaviour::OnCreate();
    GetComponent<Pickup>()->OnPickup.Add(this, &DailyLetterPickup::OnPickup);
    // Hands over the current letter straight away, so the mesh and collider references must be set
    // by now.
    DailyLetterPickupManager::Instance().InitializePickup(*this);
}

void DailyLetterPickup::SetLetter(char newLetter) {
    letter = newLetter;
    const int index = letter - 'A';
    // 'A' gives 0 and 'C' gives 2. NO_LETTER gives a negative index, so the old mesh stays but is
    // hidden.
    if (index >= 0 && index < std::ssize(Letters)) LetterMesh->mesh = Letters[static_cast<std::size_t>(index)];
    // An inactive pickup only stores the letter; OnActivate shows it later.
    if (object().activeInHierarchy()) SetVisible(HasDailyLetter());
}

bool DailyLetterPickup::HasDailyLetter() const {
    return letter != DailyLetterPickupManager::NO_LETTER;
}

void DailyLetterPickup::OnPickup(CharacterPickupParticles& particles) {
    // Also turns the collider off, so the same letter is not collected again during the pause.
    SetVisible(false);
    GameStats& stats = GameStats::Instance();
    stats.AddScoreForPickup(PowerupType::letters);
    PlayerInfo::Instance().PickedupLetter(letter);
    particles.PickedUpPowerUp();
    stats.SetLetterPickups(stats.letterPickups() + 1);
    // Comes after the letter is recorded, so that the next one is chosen with it counted.
    DailyLetterPickupManager::Instance().OfferNextLetter();
}

void DailyLetterPickup::SetVisible(bool visible) {
    pickupCollider->SetEnabled(visible);
    LetterMesh->SetEnabled(visible);
    if (glow) glow->SetVisible(visible);
}

}  // namespace dashmere
