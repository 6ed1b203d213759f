/*
 * Decides what a player owns, has collected and has seen: character tokens, outfits, hoverboards
 * and trophies, all kept in `_saved`. Questions combine the saved value with the catalogue data,
 * so a free character or a board that is unlocked from the start needs no saved entry. Where an
 * outfit map is edited directly, the writer sets `_dirty` itself, as `Change` and `Store` do for
 * single values. Outfit 0 counts as unlocked without being listed.
 */
#include <algorithm>

#include "engine/base/text/Numbers.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/CharacterThemes.h"

namespace dashmere {
namespace {

using CharacterType = Characters::CharacterType;

constexpr float BOARD_COOL_DOWN_SECONDS = 5;

// A negative value becomes a huge index here, which `at` on the saved arrays then rejects with an
// exception.
std::size_t IndexOf(auto value) {
    return static_cast<std::size_t>(value);
}

bool ListsOutfit(const engine::OrderedMap<CharacterType, std::vector<int>>& lists, CharacterType character, int index) {
    const std::vector<int>* outfits = lists.Find(character);
    return outfits && std::ranges::count(*outfits, index) > 0;
}

// The character's entry moves to the end, which is the order in which they are saved.
void AppendOutfit(engine::OrderedMap<CharacterType, std::vector<int>>& lists, CharacterType character, int index) {
    // A copy is needed, because the erase below destroys the stored list. A character without an
    // entry starts from an empty one.
    std::vector<int> outfits = lists.ValueOr(character, {});
    outfits.push_back(index);
    lists.erase(character);
    lists[character] = std::move(outfits);
}

}  // namespace

int PlayerInfo::GetCollectedTokens(CharacterType character) const {
    return _saved.collectedTokens.at(IndexOf(character));
}

void PlayerInfo::CollectToken(CharacterType character, int amount) {
    // The count goes up before the callback, so `OnTokenCollected` can judge by the new total.
    Increase(_saved.collectedTokens.at(IndexOf(character)), amount);
    OnTokenCollected(character);
}

void PlayerInfo::DecreaseToken(CharacterType character, int amount) {
    int& tokens = _saved.collectedTokens.at(IndexOf(character));
    // The count stops at 0: with 2 tokens and an amount of 5 the difference is -3, and 0 is
    // stored.
    Change(tokens, std::max(engine::SaturatingSubtract(tokens, amount), 0));
}

bool PlayerInfo::IsCollectionComplete(CharacterType character) const {
    // Free characters are complete with no tokens at all. For others the count must have reached
    // the price: at a price of 30, 29 is incomplete and 30 is complete.
    return Characters::characterData.at(character).unlockType == Characters::UnlockType::free ||
           !IsTokenUseful(character);
}

bool PlayerInfo::IsTokenUseful(CharacterType character) const {
    return GetCollectedTokens(character) < Characters::characterData.at(character).Price;
}

// Characters that are not marked as new count as seen without an entry.
bool PlayerInfo::HasCharacterBeenSeen(CharacterType character) const {
    return !Characters::characterData.at(character).isNewInThisUpdate ||
           _saved.charactersSeen.ValueOr(character, false);
}

void PlayerInfo::MarkCharacterAsSeen(CharacterType character) {
    Store(_saved.charactersSeen[character], true);
}

// The range check includes both ends and relies on the order of the enumerators.
bool PlayerInfo::IsCharacterNew(CharacterType character) const {
    return Characters::characterData.at(character).isNewInThisUpdate && character >= CharacterType::runner11 &&
           character <= CharacterType::runner14;
}

int PlayerInfo::GetIndexForLastSelectedTheme(CharacterType character) const {
    // A saved index whose theme is not in the catalogue falls back to 0, as does a missing entry.
    const int index = _saved.themesSelected.ValueOr(character, 0);
    return CharacterThemes::GetThemeForCharacter(character, index) ? index : 0;
}

void PlayerInfo::SetLastSelectedTheme(CharacterType character, int themeIndex) {
    // Index 0 is stored as no entry, which is what the getter's default reads back.
    _saved.themesSelected.erase(character);
    if (themeIndex > 0) _saved.themesSelected[character] = themeIndex;
    _dirty = true;
}

void PlayerInfo::UnlockTheme(CharacterType character, int index) {
    // Keeps an outfit from being listed twice and leaves the profile unmarked when nothing
    // changes.
    if (ListsOutfit(_saved.themesUnlocked, character, index)) return;
    AppendOutfit(_saved.themesUnlocked, character, index);
    _dirty = true;
}

bool PlayerInfo::IsThemeUnlockedForCharacter(CharacterType character, int index) const {
    return index == 0 || ListsOutfit(_saved.themesUnlocked, character, index);
}

void PlayerInfo::ThemeSeen(CharacterType character, int index) {
    AppendOutfit(_saved.themesSeen, character, index);
    _dirty = true;
}

bool PlayerInfo::IsThemeSeenForCharacter(CharacterType character, int index) const {
    return index != 0 && ListsOutfit(_saved.themesSeen, character, index);
}

void PlayerInfo::UnlockHoverboard(BoardType board) {
    Store(_saved.boardsUnlocked[board], true);
}

void PlayerInfo::LockHoverboard(BoardType board) {
    // A board without an entry is not unlocked by the save, so nothing is added for it.
    if (bool* isUnlocked = _saved.boardsUnlocked.Find(board)) Store(*isUnlocked, false);
}

bool PlayerInfo::isHoverboardUnlocked(BoardType board) const {
    return Hoverboards::boardData.at(board).unlockType == Hoverboards::UnlockType::alwaysUnlocked ||
           _saved.boardsUnlocked.ValueOr(board, false);
}

bool PlayerInfo::HasHoverboardBeenSeen(BoardType board) const {
    return !Hoverboards::boardData.at(board).isNewInThisUpdate || _saved.boardsSeen.ValueOr(board, false);
}

void PlayerInfo::MarkHoverboardAsSeen(BoardType board) {
    Store(_saved.boardsSeen[board], true);
}

float PlayerInfo::GetHoverBoardCoolDown() const {
    return BOARD_COOL_DOWN_SECONDS;
}

void PlayerInfo::UnlockTrophy(Trophies::Trophy trophy) {
    // `Change` is true only when the flag was false before, so unlocking a trophy again does not
    // repeat the callback.
    if (Change(_saved.unlockedTrophies.at(IndexOf(trophy)), true)) OnTrophyUnlocked(trophy);
}

bool PlayerInfo::isTrophyUnlocked(Trophies::Trophy trophy) const {
    return _saved.unlockedTrophies.at(IndexOf(trophy));
}

int PlayerInfo::NumberOfUnlockedTrophyForFirstAchievement() const {
    // Only the leading trophies count, so their position in the enum decides which ones belong to
    // the achievement.
    const auto first = _saved.unlockedTrophies.begin();
    return static_cast<int>(std::count(first, first + Trophies::NUMBER_OF_TROPHIES_FOR_FIRST_ACHIEVEMENT, true));
}

}  // namespace dashmere
