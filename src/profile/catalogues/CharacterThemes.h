#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/maths/Maths.h"
#include "profile/catalogues/Characters.h"

namespace dashmere {

// One alternative outfit of a character.
struct CharacterTheme {
    int price = 0;
    Characters::UnlockType unlockType = Characters::UnlockType::keys;
    engine::Color buttonBgColor;
    engine::Color buttonIconColor;
    bool isNewInThisUpdate = false;
    StringID themeDescription = StringID::Null;
    StringID unlockDescription = StringID::Null;
    StringID title = StringID::Null;
    std::string description;

    // Orders the outfit buttons.
    int uiPriority = 0;
};

// Outfit 0 is a character's own look and has no entry, so a list's first entry is outfit 1.
class CharacterThemes {
public:
    static const engine::OrderedMap<Characters::CharacterType, std::vector<CharacterTheme>> characterCustomThemes;

    // Null for a character without outfits.
    static const std::vector<CharacterTheme>* TryGetCustomThemesForChar(Characters::CharacterType character);
    static std::optional<CharacterTheme> GetThemeForCharacter(Characters::CharacterType character, int index);
};

}  // namespace dashmere
