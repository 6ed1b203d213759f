/*
 * Turns a collected pickup into its effect on the run, the statistics or the player's unlocks.
 * ItemPickup calls Grant, which runs the same steps for every item here: ask whether it can be
 * taken, hold the save, give, then play the particles. The concrete classes fill in Give, and
 * where needed CanBeTaken, and hold no state of their own. Whatever they change lives in the game,
 * its statistics and the profile services.
 */
#include "core/Game.h"
#include "core/GameStats.h"
#include "core/character/Character.h"
#include "core/character/CharacterModifier.h"
#include "engine/particles/ParticleSystem.h"
#include "presentation/runner/CharacterPickupParticles.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/PowerupType.h"
#include "profile/ports/Rewards.h"
#include "profile/ports/WeeklyHunt.h"
#include "world/pickups/ItemPickup.h"
#include "world/pickups/MysteryPowerup.h"
#include "world/powerups/CoinMagnet.h"
#include "world/powerups/DoubleScoreMultiplier.h"
#include "world/powerups/SuperSneakers.h"
#include "world/powerups/hoverboard/Hoverboard.h"

namespace dashmere {
namespace {

// Every item but a coin, which has a sound of its own. What an item gives lands in one save with the missions that
// it counts for.
class Item : public ItemPickup {
    // Asked before anything is changed, so an override should only look at the state and leave it
    // as it is.
    virtual bool CanBeTaken() const { return true; }
    virtual void Give(Game& game, GameStats& stats) = 0;

    // Final, so that no item can skip the check, the save hold or the particles. The result goes
    // back to ItemPickup, which disarms the pickup only on true.
    bool Grant(CharacterPickupParticles& particles) final {
        if (!CanBeTaken()) return false;
        // The hold lasts as long as this local does, to the end of Grant. Without a name it would
        // be a temporary that ends on this very line, before Give runs.
        const PlayerInfo::SaveHold oneSave;
        Give(Game::Instance(), GameStats::Instance());
        particles.PickedUpPowerUp();
        return true;
    }
};

// The timed effect belongs to the modifier that is added; this class only starts it and counts the
// pickup.
class CoinMagnetPickup final : public Item {
    void Give(Game& game, GameStats& stats) override {
        game.modifiers.Add(game.modifiers.coinMagnet);
        stats.SetCoinMagnetsPickups(stats.coinMagnetsPickups() + 1);
    }
};

class SuperSneakersPickup final : public Item {
    void Give(Game& game, GameStats& stats) override {
        game.modifiers.Add(game.modifiers.superSneakers);
        stats.SetSuperSneakerPickups(stats.superSneakerPickups() + 1);
    }
};

class DoubleScoreMultiplierPickup final : public Item {
    void Give(Game& game, GameStats& stats) override {
        game.modifiers.Add(game.modifiers.doubleScoreMultiplier);
        stats.SetDoubleMultiplierPickups(stats.doubleMultiplierPickups() + 1);
    }
};

class JetpackPickup final : public Item {
    void Give(Game& game, GameStats&) override { game.PickupJetpack(); }
};

// Refused during a jetpack flight. Grant then returns false before any particles play, and the
// item stays armed.
class PogoStickPickup final : public Item {
    bool CanBeTaken() const override { return !Game::Instance().IsInJetpackMode(); }
    void Give(Game& game, GameStats&) override { game.PickupPogostick(); }
};

class MysteryPowerupPickup final : public Item {
    void Give(Game& game, GameStats&) override {
        // The draw may mark the hoverboard as a mystery ride, so the result has to be added and
        // not drawn again.
        CharacterModifier& modifier = MysteryPowerup::GetRandomModifier();
        game.modifiers.Add(modifier);
        // Compares addresses, as the draw returns the shared instance itself. The other outcomes
        // play no extra effect here.
        if (&modifier == &Hoverboard::Instance()) Character::Instance().mysteryPowerupParticleSystem->Play();
    }
};

// The box is not opened here: it is queued as a reward to unlock, while the count and the score
// change at once.
class MysteryBoxPickup final : public Item {
    void Give(Game&, GameStats& stats) override {
        Rewards::Instance().AddRewardToUnlock(CelebrationRewardOrigin::MysteryBox);
        stats.SetMysteryBoxPickups(stats.mysteryBoxPickups() + 1);
        stats.AddScoreForPickup(PowerupType::mysterybox);
    }
};

// Left open to inheritance for PickupSuperMysteryBox below. Unlike the ordinary box it adds no
// pickup score here.
class SuperMysteryBoxPickup : public Item {
    void Give(Game&, GameStats& stats) override {
        Rewards::Instance().AddRewardToUnlock(CelebrationRewardOrigin::SuperMysteryBox);
        ++stats.superMysteryBoxPickups;
    }
};

// A key.
class SaveMeTokenPickup final : public Item {
    void Give(Game&, GameStats& stats) override {
        PlayerInfo::Instance().AddSaveMeTokenToUnlock();
        stats.SetSaveMeTokenPickup(stats.saveMeTokenPickup() + 1);
        stats.AddScoreForPickup(PowerupType::saveMeToken);
    }
};

// An item of the weekly hunt.
class EasterEggPickup : public Item {
    // All the counting is left to the hunt, so the game statistics are not touched.
    void Give(Game&, GameStats&) override { WeeklyHunt::Instance().ItemPickedUp(); }
};

// The same two as the `PickupManager` places them.
class PickupSuperMysteryBox final : public SuperMysteryBoxPickup {};
// Adds nothing to its base, but being a type of its own it gets its own registration below.
class PickupHuntToken final : public EasterEggPickup {};

}  // namespace

// Each concrete item needs its own line here. Item is abstract and has none.
ENGINE_COMPONENT(CoinMagnetPickup);
ENGINE_COMPONENT(SuperSneakersPickup);
ENGINE_COMPONENT(DoubleScoreMultiplierPickup);
ENGINE_COMPONENT(JetpackPickup);
ENGINE_COMPONENT(PogoStickPickup);
ENGINE_COMPONENT(MysteryPowerupPickup);
ENGINE_COMPONENT(MysteryBoxPickup);
ENGINE_COMPONENT(SuperMysteryBoxPickup);
ENGINE_COMPONENT(SaveMeTokenPickup);
ENGINE_COMPONENT(EasterEggPickup);
ENGINE_COMPONENT(PickupSuperMysteryBox);
ENGINE_COMPONENT(PickupHuntToken);

}  // namespace dashmere
