/*
 * Draws the modifier that a mystery power-up becomes, and lists the boards open to a mystery ride.
 * The draw is weighted: the hoverboard has a fixed weight and joins only when it is free, while
 * the others take theirs from the upgrade table. Drawing the hoverboard also sets a flag on it, so
 * a draw is not a mere query.
 */
#include "world/pickups/MysteryPowerup.h"

#include <algorithm>

#include "core/character/CharacterModifier.h"
#include "engine/base/maths/Random.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/PowerupType.h"
#include "profile/catalogues/Upgrades.h"
#include "world/powerups/hoverboard/Hoverboard.h"
#include "world/powerups/hoverboard/HoverboardManager.h"
#include "world/powerups/mystery/DoubleCoins.h"
#include "world/powerups/mystery/DoubleJump.h"
#include "world/powerups/mystery/PlusMultiplier.h"

namespace dashmere {
namespace {

struct Candidate {
    CharacterModifier* modifier;
    int weight;
};

// The table must hold an entry for each type that is asked for here.
int WeightOf(PowerupType type) {
    return Upgrades::upgrades.at(type).weight;
}

}  // namespace

CharacterModifier& MysteryPowerup::GetRandomModifier() {
    Hoverboard& hoverboard = Hoverboard::Instance();
    std::vector<Candidate> candidates;
    // With the board in use or cooling down, its 22 also leaves the total, and double coins
    // becomes the first candidate.
    if (!hoverboard.isActive && !hoverboard.isInCooldown) candidates.push_back({&hoverboard, randomBoardWeight});
    candidates.push_back({&DoubleCoins::Instance(), WeightOf(PowerupType::doubleCoinsMysteryPowerup)});
    candidates.push_back({&DoubleJump::Instance(), WeightOf(PowerupType::doubleJump)});
    candidates.push_back({&PlusMultiplier::Instance(), WeightOf(PowerupType::plusMultiplier)});

    int total = 0;
    for (const Candidate& candidate : candidates) total += candidate.weight;

    // The tickets count from 0, which gives the first candidate one more than its weight and the last one fewer.
    int ticket = engine::Random::Range(0, total);
    // A ticket of 22 takes a hoverboard of weight 22; a ticket of 23 passes it and goes on as 1
    // against double coins. As the ticket never exceeds the total, the walk stops at the last
    // candidate at the latest.
    auto chosen = candidates.begin();
    for (; ticket > chosen->weight; ++chosen) ticket -= chosen->weight;

    if (chosen->modifier == &hoverboard) hoverboard.isMysteryPowerup = true;
    return *chosen->modifier;
}

std::vector<Hoverboards::BoardType> MysteryPowerup::GetRandomBoardList() {
    const PlayerInfo& player = PlayerInfo::Instance();
    std::vector<Hoverboards::BoardType> boards;
    // Keeps the catalogue's order. The list is empty when the selected board is the only one
    // obtainable, so a caller must allow for that.
    std::ranges::copy_if(Hoverboards::boardOrder, std::back_inserter(boards), [&](Hoverboards::BoardType board) {
        const bool isObtainable = player.isHoverboardUnlocked(board) || player.isBoardActive(board);
        return isObtainable && board != HoverboardManager::Instance().hoverboard;
    });
    return boards;
}

}  // namespace dashmere
