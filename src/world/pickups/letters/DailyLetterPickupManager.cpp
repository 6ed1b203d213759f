/*
 * Keeps one current letter and passes it to every registered pickup. A change in the profile
 * updates it at once, a collection after a pause.
 */
#include "world/pickups/letters/DailyLetterPickupManager.h"

#include "engine/scene/Scene.h"
#include "profile/PlayerInfo.h"
#include "world/pickups/letters/DailyLetterPickup.h"

namespace dashmere {

ENGINE_COMPONENT(DailyLetterPickupManager);

DailyLetterPickupManager& DailyLetterPickupManager::Instance() {
    if (const auto existing = engine::SceneInstance<DailyLetterPickupManager>()) return *existing;
    return *engine::Object::Create("DailyLetterPickupManager")->AddComponent<DailyLetterPickupManager>();
}

void DailyLetterPickupManager::OnCreate() {
    PlayerInfo::Instance().OnDailyLetterChanged.Add(this, &DailyLetterPickupManager::UpdateLetter);
    UpdateLetter();
}

void DailyLetterPickupManager::InitializePickup(DailyLetterPickup& pickup) {
    pickups.emplace_back(pickup);
    // A late pickup gets the current letter here, as it missed earlier updates.
    pickup.SetLetter(letter);
}

void DailyLetterPickupManager::UpdateLetter() {
    letter = PlayerInfo::Instance().GetNewDailyLetter();
    for (const auto& pickup : pickups) {
        // Pickups are never taken off the list, so a reference may have outlived its object.
        if (pickup) pickup->SetLetter(letter);
    }
}

engine::Routine DailyLetterPickupManager::UpdateLetterAfterPause() {
    co_await engine::Seconds(SECONDS_BETWEEN_LETTERS);
    // Reads the letter after the wait, so a change made meanwhile is respected.
    UpdateLetter();
}

}  // namespace dashmere
