/*
 * Answers what the menus' stickers need to know: what is new, unseen or free to take. The
 * catalogues supply the fixed facts and PlayerInfo the player's progress; nothing is stored here,
 * so each call works out its answer afresh. Outfit questions share one counting loop that takes
 * the condition as a function.
 */
#include "profile/catalogues/StickerManagers.h"

#include <algorithm>

#include "profile/PlayerInfo.h"
#include "profile/catalogues/CharacterThemes.h"

namespace dashmere {
namespace {

using CharacterType = Characters::CharacterType;

int CountOutfits(CharacterType character, auto counts) {
    int count = 0;
    // Starts at 1, since outfit 0 is the character's own look, and ends at the first number
    // without an entry. A character without outfits gives 0.
    for (int index = 1; const auto outfit = CharacterThemes::GetThemeForCharacter(character, index); ++index) {
        if (counts(*outfit, index)) ++count;
    }
    return count;
}

int CountNewOutfits(CharacterType character) {
    return CountOutfits(character, [&](const CharacterTheme& outfit, int index) {
        return outfit.isNewInThisUpdate && !PlayerInfo::Instance().IsThemeSeenForCharacter(character, index);
    });
}

}  // namespace

bool CharacterStickerManager::hasCharacterBeenSeen(CharacterType character) {
    return PlayerInfo::Instance().HasCharacterBeenSeen(character);
}

bool CharacterStickerManager::isCharacterUnlocked(CharacterType character) {
    return PlayerInfo::Instance().IsCollectionComplete(character);
}

bool CharacterStickerManager::isThemeUnlockedForCharacter(CharacterType character, int index) {
    return PlayerInfo::Instance().IsThemeUnlockedForCharacter(character, index);
}

bool CharacterStickerManager::hasThemeBeenSeenForCharacter(CharacterType character, int index) {
    return PlayerInfo::Instance().IsThemeSeenForCharacter(character, index);
}

bool CharacterStickerManager::shouldShowCharacterThemesStickerFLow() {
    return PlayerInfo::Instance().ShouldShowStickersForCharacterThemes();
}

bool CharacterStickerManager::hasCharacterFreeTheme(CharacterType character) {
    const auto isFreeToTake = [&](const CharacterTheme& outfit, int index) {
        // An outfit already unlocked no longer counts. In the present table only runner00's outfit
        // 1 costs 0.
        return outfit.price == 0 && !isThemeUnlockedForCharacter(character, index);
    };
    return CountOutfits(character, isFreeToTake) > 0;
}

bool CharacterStickerManager::hasCharacterNewTheme(CharacterType character) {
    return CountNewOutfits(character) > 0;
}

bool CharacterStickerManager::isAnyCharacterWithFreeTheme() {
    return std::ranges::any_of(Characters::characterOrder, hasCharacterFreeTheme);
}

int CharacterStickerManager::getNumberOfNewCharactersOrThemes() {
    int count = 0;
    for (const CharacterType character : Characters::characterOrder) {
        const bool isNew = Characters::characterData.at(character).isNewInThisUpdate;
        // A new character that is not active is skipped together with its outfits.
        if (isNew && !PlayerInfo::Instance().isCharacterActive(character)) continue;
        if (!hasCharacterBeenSeen(character)) ++count;
        // Added to the character's own count: if only active runner17 is unseen and both new
        // outfits, runner07's second and runner17's first, are unseen too, the total is 3. With
        // these stickers off it is 1.
        if (shouldShowCharacterThemesStickerFLow()) count += CountNewOutfits(character);
    }
    return count;
}

bool HoverboardStickerManager::shouldShowHoverboardStickerFLow() {
    return PlayerInfo::Instance().ShouldShowStickersForHoverboars();
}

bool HoverboardStickerManager::hasHoverboardBeenSeen(Hoverboards::BoardType board) {
    return PlayerInfo::Instance().HasHoverboardBeenSeen(board);
}

bool HoverboardStickerManager::isHoverboardUnlocked(Hoverboards::BoardType board) {
    return PlayerInfo::Instance().isHoverboardUnlocked(board);
}

bool HoverboardStickerManager::IsAnyGiftBoard() {
    return std::ranges::any_of(Hoverboards::boardOrder, [](Hoverboards::BoardType board) {
        // The type decides, not the price: board00 also costs 0 but is always unlocked and so is
        // no gift. Board06 is the one `free` row.
        return Hoverboards::boardData.at(board).unlockType == Hoverboards::UnlockType::free &&
               !isHoverboardUnlocked(board);
    });
}

int HoverboardStickerManager::getNumberOfNewHoverboards() {
    return static_cast<int>(std::ranges::count_if(Hoverboards::boardOrder, [](Hoverboards::BoardType board) {
        // Unseen boards count only while active, whether or not they are marked as new in this
        // update.
        return !hasHoverboardBeenSeen(board) && PlayerInfo::Instance().isBoardActive(board);
    }));
}

}  // namespace dashmere
