#pragma once

#include "profile/catalogues/Characters.h"
#include "profile/catalogues/Hoverboards.h"

namespace dashmere {

// What the character menus ask before they show a "new" or a "free" badge.
class CharacterStickerManager {
public:
    using CharacterType = Characters::CharacterType;

    static bool hasCharacterBeenSeen(CharacterType character);
    static bool isCharacterUnlocked(CharacterType character);
    static bool isThemeUnlockedForCharacter(CharacterType character, int index);
    static bool hasThemeBeenSeenForCharacter(CharacterType character, int index);
    static bool shouldShowCharacterThemesStickerFLow();

    // Free and not yet taken; new and not yet seen.
    static bool hasCharacterFreeTheme(CharacterType character);
    static bool hasCharacterNewTheme(CharacterType character);
    static bool isAnyCharacterWithFreeTheme();
    static int getNumberOfNewCharactersOrThemes();
};

// The same for the board menus.
class HoverboardStickerManager {
public:
    static bool shouldShowHoverboardStickerFLow();
    static bool hasHoverboardBeenSeen(Hoverboards::BoardType board);
    static bool isHoverboardUnlocked(Hoverboards::BoardType board);

    // Whether a gift has not been taken yet.
    static bool IsAnyGiftBoard();
    static int getNumberOfNewHoverboards();
};

}  // namespace dashmere
