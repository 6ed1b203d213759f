/*
 * Keeps the effects that are running and drives their routines. `Add` puts an effect in the list
 * and gives it a fresh routine, `Update` steps it each frame, and the effect leaves the list once
 * that routine has finished. Stopping only sets a flag that the routine reads for itself, whereas
 * `Reset` empties the list at once.
 */
#include "core/character/CharacterModifierCollection.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "world/powerups/CoinMagnet.h"
#include "world/powerups/DoubleScoreMultiplier.h"
#include "world/powerups/SuperSneakers.h"
#include "world/powerups/hoverboard/Hoverboard.h"
#include "world/powerups/mystery/DoubleCoins.h"
#include "world/powerups/mystery/DoubleJump.h"
#include "world/powerups/mystery/PlusMultiplier.h"
#include "world/powerups/mystery/SwapCharacter.h"

namespace dashmere {

using namespace engine;

void CharacterModifierCollection::FindModifiers() {
    coinMagnet = Scene::Find<CoinMagnet>();
    superSneakers = Scene::Find<SuperSneakers>();
    hoverboard = Hoverboard::Instance();
    doubleScoreMultiplier = Scene::Find<DoubleScoreMultiplier>();
    swapCharacter = Scene::Find<SwapCharacter>();
    doubleCoins = Scene::Find<DoubleCoins>();
    doubleJump = Scene::Find<DoubleJump>();
    plusMultiplier = Scene::Find<PlusMultiplier>();
}

void CharacterModifierCollection::Add(const Ref<CharacterModifier>& modifier) {
    if (IsActive(modifier)) {
        modifier->Reset();
    } else {
        modifiers.push_back(modifier);
    }
    // Replaces any routine under way, so an effect added twice keeps its one place in the list.
    // Doing this from the effect's own step would destroy the routine while it runs.
    modifier->current = modifier->Begin();
}

bool CharacterModifierCollection::IsActive(const Ref<CharacterModifier>& modifier) const {
    return std::ranges::find(modifiers, modifier) != modifiers.end();
}

void CharacterModifierCollection::Update() {
    for (const auto& modifier : modifiers) {
        if (!modifier->Paused) modifier->current.Step();
    }
    // Finished effects are removed after the loop, since erasing inside it would invalidate its
    // iterators.
    std::erase_if(modifiers, [](const auto& modifier) { return !modifier->current; });
}

void CharacterModifierCollection::Stop() {
    Signal(CharacterModifier::StopSignal::STOP);
}

void CharacterModifierCollection::StopWithNoEnding() {
    Signal(CharacterModifier::StopSignal::STOP_NO_ENDING);
}

void CharacterModifierCollection::Signal(CharacterModifier::StopSignal signal) {
    // A paused effect is not stepped, so it acts on the signal only after it is resumed.
    for (const auto& modifier : modifiers) modifier->stop = signal;
}

void CharacterModifierCollection::Pause() {
    for (const auto& modifier : modifiers) modifier->Pause();
}

void CharacterModifierCollection::PauseInJetpackMode() {
    for (const auto& modifier : modifiers) {
        if (modifier->ShouldPauseInJetpack()) modifier->Pause();
    }
}

void CharacterModifierCollection::Resume() {
    for (const auto& modifier : modifiers) modifier->Resume();
}

void CharacterModifierCollection::ClearPaused() {
    for (const auto& modifier : modifiers) modifier->Paused = false;
}

void CharacterModifierCollection::Reset() {
    // The list is emptied first, so `IsActive` is already false for every effect while they are
    // being reset.
    for (const auto& modifier : std::exchange(modifiers, {})) modifier->Reset();
}

}  // namespace dashmere
