/*
 * Holds the fixed table of alternative outfits and looks them up by character and outfit number.
 * The number is the entry's place in its character's list, counted from 1, and the same number is
 * used to ask PlayerInfo whether an outfit is seen or unlocked. Moving an entry or inserting one
 * before it therefore changes which outfit a number means, so the order on screen is set by
 * `uiPriority` instead.
 */
#include "profile/catalogues/CharacterThemes.h"

namespace dashmere {
namespace {

using enum Characters::CharacterType;
using enum StringID;

// Builds one row priced in keys, because `unlockType` keeps its default. The title comes before
// the unlock description here but after it in the struct; both are of the same type, so swapped
// arguments would still compile. The priority is independent of the outfit number: runner02's
// first entry is outfit 1 with priority 1, and its second is outfit 2 with priority 0.
CharacterTheme Outfit(StringID title, StringID unlockDescription, int keys, std::uint32_t buttonFill,
                      std::uint32_t buttonIcon, int uiPriority) {
    return {.price = keys,
            .buttonBgColor = engine::Color::Hex(buttonFill),
            .buttonIconColor = engine::Color::Hex(buttonIcon),
            .unlockDescription = unlockDescription,
            .title = title,
            .uiPriority = uiPriority};
}

// Works on its own copy of the row, so it can wrap an `Outfit` call inside the table.
CharacterTheme New(CharacterTheme outfit) {
    outfit.isNewInThisUpdate = true;
    return outfit;
}

}  // namespace

// clang-format off
const engine::OrderedMap<Characters::CharacterType, std::vector<CharacterTheme>> CharacterThemes::characterCustomThemes = {
    {runner01, {Outfit(RUNNER01_ARMY_THEME_TITLE, RUNNER01_ARMY_THEME_UNLOCK_DESCRIPTION, 25, 0xDDC185, 0x919102, 0),
                Outfit(RUNNER01_COOL_THEME_TITLE, RUNNER01_COOL_THEME_UNLOCK_DESCRIPTION, 40, 0x973BBC, 0xF7345F, 1)}},
    {runner00, {Outfit(RUNNER00_DARK_THEME_TITLE, Null, 0, 0x38456B, 0xAFA692, 0),
                Outfit(RUNNER00_KID_THEME_TITLE, Null, 30, 0xDB1600, 0xF5CE00, 1)}},
    {runner10, {Outfit(RUNNER10_CHROME_THEME_TITLE, RUNNER10_THEME_UNLOCK_DESCRIPTION, 15, 0xC9B699, 0x104B9C, 0),
                Outfit(RUNNER10_RED_THEME_TITLE, RUNNER10_THEME_UNLOCK_DESCRIPTION, 30, 0x7AA731, 0xB50707, 1)}},
    {runner03, {Outfit(RUNNER03_DARK_THEME_TITLE, RUNNER03_THEME_UNLOCK_DESCRIPTION, 25, 0x2E507B, 0x141010, 0),
                Outfit(RUNNER03_STAR_THEME_TITLE, RUNNER03_THEME_UNLOCK_DESCRIPTION, 40, 0x141010, 0xB52113, 1)}},
    {runner02, {Outfit(RUNNER02_BASKET_THEME_TITLE, RUNNER02_THEME_UNLOCK_DESCRIPTION, 40, 0x72150D, 0xECD4BA, 1),
                Outfit(RUNNER02_SMOOTH_THEME_TITLE, RUNNER02_THEME_UNLOCK_DESCRIPTION, 25, 0x578D00, 0xB1EA00, 0)}},
    {runner08, {Outfit(RUNNER08_THEME1_THEME_TITLE, RUNNER08_THEME_UNLOCK_DESCRIPTION, 15, 0x000000, 0xF40000, 0),
                Outfit(RUNNER08_THEME2_THEME_TITLE, RUNNER08_THEME_UNLOCK_DESCRIPTION, 30, 0x5A2F00, 0x83A606, 1)}},
    {runner07, {Outfit(RUNNER07_THEME1_THEME_TITLE, RUNNER07_THEME_UNLOCK_DESCRIPTION, 15, 0x000000, 0xC11A0D, 0),
                New(Outfit(RUNNER07_THEME2_THEME_TITLE, RUNNER07_THEME_UNLOCK_DESCRIPTION, 30, 0x5A1713, 0xFDB406, 1))}},
    {runner05, {Outfit(RUNNER05_THEME1_THEME_TITLE, RUNNER05_THEME_UNLOCK_DESCRIPTION, 15, 0x9C0D01, 0xDCC18F, 0),
                Outfit(RUNNER05_THEME2_THEME_TITLE, RUNNER05_THEME_UNLOCK_DESCRIPTION, 30, 0x1E1713, 0xE77218, 1)}},
    {runner06, {Outfit(RUNNER06_THEME1_THEME_TITLE, RUNNER06_THEME_UNLOCK_DESCRIPTION, 15, 0xFB9C0E, 0x057F21, 0),
                Outfit(RUNNER06_THEME2_THEME_TITLE, RUNNER06_THEME_UNLOCK_DESCRIPTION, 30, 0x68382D, 0xF1BA12, 1)}},
    {runner11, {Outfit(RUNNER11_THEME1_THEME_TITLE, RUNNER11_THEME_UNLOCK_DESCRIPTION, 15, 0x45356E, 0xDB4ADF, 0),
                Outfit(RUNNER11_THEME2_THEME_TITLE, RUNNER11_THEME_UNLOCK_DESCRIPTION, 30, 0x39384F, 0xE74E4A, 1)}},
    {runner22, {Outfit(RUNNER22_THEME1_THEME_TITLE, RUNNER22_THEME_UNLOCK_DESCRIPTION, 15, 0x2F018D, 0xDB4ADF, 0)}},
    {runner29, {Outfit(RUNNER29_THEME1_THEME_TITLE, RUNNER29_THEME_UNLOCK_DESCRIPTION, 15, 0x000000, 0x00F6FF, 0)}},
    {runner13, {Outfit(RUNNER13_THEME1_THEME_TITLE, RUNNER13_THEME_UNLOCK_DESCRIPTION, 35, 0x040708, 0x73483E, 0)}},
    {runner17, {New(Outfit(RUNNER17_THEME1_THEME_TITLE, RUNNER17_THEME_UNLOCK_DESCRIPTION, 15, 0xCD9C21, 0x0E1012, 0))}},
};
// clang-format on

const std::vector<CharacterTheme>* CharacterThemes::TryGetCustomThemesForChar(Characters::CharacterType character) {
    // The pointer leads into the static table, which keeps ownership. Characters such as runner04
    // have no row there.
    return characterCustomThemes.Find(character);
}

std::optional<CharacterTheme> CharacterThemes::GetThemeForCharacter(Characters::CharacterType character, int index) {
    const std::vector<CharacterTheme>* themes = TryGetCustomThemesForChar(character);
    // The pointer is tested before it is followed. Outfit 0 and numbers past the end give an empty
    // result, which loops over the outfits use as their stop: runner22 has one entry, so 1 is
    // found and 2 is not.
    if (!themes || index < 1 || index > std::ssize(*themes)) return std::nullopt;
    // The check above keeps `index - 1` from being negative before the cast. The caller gets a
    // copy of the entry.
    return (*themes)[static_cast<std::size_t>(index - 1)];
}

}  // namespace dashmere
