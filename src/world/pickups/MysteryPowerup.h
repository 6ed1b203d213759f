#pragma once

#include <string_view>
#include <vector>

#include "profile/catalogues/Hoverboards.h"

namespace dashmere {

class CharacterModifier;

// What the mystery power-up turns out to be.
class MysteryPowerup {
public:
    // When it is the hoverboard, the next ride is marked as the mystery one.
    static CharacterModifier& GetRandomModifier();

    // The boards that a mystery ride may use: any that the player could have, but for the selected one.
    static std::vector<Hoverboards::BoardType> GetRandomBoardList();

    static float GetRandomHoverboardDuration() { return randomBoardDuration; }
    static std::string_view GetRandomBoardIconName() { return randomBoardIconName; }

private:
    static constexpr int randomBoardWeight = 22;
    static constexpr float randomBoardDuration = 15;
    static constexpr std::string_view randomBoardIconName = "icon_random_board";
};

}  // namespace dashmere
