#pragma once

#include <vector>

#include "core/character/CharacterModifier.h"

namespace dashmere {

class CoinMagnet;
class DoubleCoins;
class DoubleJump;
class DoubleScoreMultiplier;
class Hoverboard;
class PlusMultiplier;
class SuperSneakers;
class SwapCharacter;

// The run's timed effects, and which of them are active.
class CharacterModifierCollection {
public:
    // Looks the eight effects up in the scene.
    void FindModifiers();

    // Starts an effect, or starts it again. An effect's own step must not call this.
    void Add(const engine::Ref<CharacterModifier>& modifier);
    bool IsActive(const engine::Ref<CharacterModifier>& modifier) const;

    // One step of every active effect that is not paused.
    void Update();

    // These only signal: each effect ends in its own next steps.
    void Stop();
    void StopWithNoEnding();

    void Pause();
    void PauseInJetpackMode();
    void Resume();

    // Lets paused effects be stepped again without bringing back what their pause took away.
    void ClearPaused();

    void Reset();

    engine::Ref<CoinMagnet> coinMagnet;
    engine::Ref<SuperSneakers> superSneakers;
    engine::Ref<Hoverboard> hoverboard;
    engine::Ref<DoubleScoreMultiplier> doubleScoreMultiplier;
    engine::Ref<SwapCharacter> swapCharacter;
    engine::Ref<DoubleCoins> doubleCoins;
    engine::Ref<DoubleJump> doubleJump;
    engine::Ref<PlusMultiplier> plusMultiplier;

private:
    void Signal(CharacterModifier::StopSignal signal);

    // In the order they began.
    std::vector<engine::Ref<CharacterModifier>> modifiers;
};

}  // namespace dashmere
