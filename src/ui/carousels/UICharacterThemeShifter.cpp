/*
 * Offers a character's outfits as a row of coloured buttons, with a marker on the active one.
 * MakeCustomThemesAvailable fills the row, making further buttons as they are needed and reusing
 * them for the next character. A press or a call from outside ends in SelectTheme, which records
 * the outfit as seen, moves the marker and tells the listeners. UIModelController must already
 * show the character in question, since the code here asks it whose outfits these are.
 */
#include "ui/carousels/UICharacterThemeShifter.h"

#include <algorithm>
#include <numeric>

#include "engine/widgets/Sprite.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/StickerManagers.h"
#include "ui/models/UIModelController.h"
#include "ui/widgets/GlobalColors.h"

namespace dashmere {
namespace {

void ShowOutfit(CharacterThemeButton& button, const CharacterTheme& theme, int outfit) {
    const Characters::CharacterType character = UIModelController::Instance().currentlyShownModel();
    const bool isFree = theme.price == 0;
    // A free outfit is announced by the gift bubble and so is not marked as new as well.
    const bool isNew = theme.isNewInThisUpdate && !isFree && !PlayerInfo::Instance().isFreshInstall() &&
                       !CharacterStickerManager::hasThemeBeenSeenForCharacter(character, outfit);
    button.setActiveBubles(isFree && !CharacterStickerManager::isThemeUnlockedForCharacter(character, outfit), isNew);
    button.SetColors(theme.buttonBgColor, theme.buttonIconColor, outfit);
    button.object().SetActive(true);
}

}  // namespace

ENGINE_COMPONENT(CharacterThemeButton);
ENGINE_COMPONENT(UICharacterThemeShifter);

void CharacterThemeButton::Describe(engine::Fields<CharacterThemeButton>& fields) {
    fields.Required("background", &CharacterThemeButton::_background);
    fields.Required("icon", &CharacterThemeButton::_icon);
    fields.Optional("giftBuble", &CharacterThemeButton::giftBuble);
    fields.Optional("newBuble", &CharacterThemeButton::newBuble);
    fields.Message("OnClick", &CharacterThemeButton::ButtonPressed);
}

void CharacterThemeButton::SetColors(engine::Color background, engine::Color icon, int outfit) {
    _background->SetColor(background);
    _icon->SetColor(icon);
    // The number is kept with the colours because a button is reused for other outfits, and a
    // press reports whatever number it holds then.
    _index = outfit;
}

void CharacterThemeButton::setActiveBubles(bool isGift, bool isNew) {
    // The bubbles are optional fields, so a button may have neither.
    if (giftBuble) giftBuble->SetActive(isGift);
    if (newBuble) newBuble->SetActive(isNew);
}

void CharacterThemeButton::ButtonPressed() {
    if (newBuble) newBuble->SetActive(false);
    _onPress(_index);
}

void UICharacterThemeShifter::Describe(engine::Fields<UICharacterThemeShifter>& fields) {
    fields.Required("defaultCharacterThemeButton", &UICharacterThemeShifter::_defaultCharacterThemeButton);
    fields.Required("customCharacterThemeButton", &UICharacterThemeShifter::_customCharacterThemeButton);
    fields.Required("selectedMarker", &UICharacterThemeShifter::_selectedMarker);
}

void UICharacterThemeShifter::OnCreate() {
    // The button from the layout is slot 0 of the pool and the pattern that CustomButton copies
    // for later slots.
    _customButtons.push_back(_customCharacterThemeButton);
    _selectedMarker->SetColor(GlobalColors::CHARACTERS_CUSTOMIZATION_BASE_SKIN_ICON);
    _defaultCharacterThemeButton->AddOnPressListener(this, &UICharacterThemeShifter::SelectTheme);
    _customCharacterThemeButton->AddOnPressListener(this, &UICharacterThemeShifter::SelectTheme);
    MoveMarkerTo(0);
}

void UICharacterThemeShifter::MakeCustomThemesAvailable(const std::vector<CharacterTheme>& outfits) {
    // The previous character may have had more outfits, whose buttons would otherwise stay in
    // view.
    for (const auto& button : _customButtons) button->object().SetActive(false);
    _defaultCharacterThemeButton->SetColors(GlobalColors::CHARACTERS_CUSTOMIZATION_BASE_SKIN_FILL,
                                            GlobalColors::CHARACTERS_CUSTOMIZATION_BASE_SKIN_ICON, 0);

    // Positions are sorted and not the outfits, because an outfit's number is its place in the
    // catalogue plus one. Priorities 3, 1, 2 give the order 1, 2, 0, so the buttons carry outfits
    // 2, 3 and 1. Equal priorities keep the catalogue's order.
    std::vector<std::size_t> order(outfits.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](std::size_t listed) { return outfits[listed].uiPriority; });
    // Outfits beyond the maximum get no button, and those are the ones with the highest uiPriority
    // values.
    for (std::size_t slot = 0; slot < std::min(order.size(), MAX_NUMBER_OF_CUSTOM_THEMES); ++slot) {
        ShowOutfit(CustomButton(slot), outfits[order[slot]], static_cast<int>(order[slot]) + 1);
    }
}

// Slots have to be asked for in rising order, as a new button is put at the end of the pool and
// must land at its own slot.
CharacterThemeButton& UICharacterThemeShifter::CustomButton(std::size_t slot) {
    if (slot < _customButtons.size()) return *_customButtons[slot];

    const engine::Object& first = _customCharacterThemeButton->object();
    const engine::Vec3 distance = first.localPosition() - _defaultCharacterThemeButton->object().localPosition();
    const auto copy = first.Instantiate(object());
    copy->SetName("CharThemeBtn" + std::to_string(slot + 1));
    // The gap between the default button and the first custom one is repeated. With those at x = 0
    // and x = 80, slot 2 lands at 80 + 2 * 80 = 240.
    copy->SetLocalPosition(first.localPosition() + distance * static_cast<float>(slot));
    const auto& button = _customButtons.emplace_back(copy->GetComponent<CharacterThemeButton>());
    button->AddOnPressListener(this, &UICharacterThemeShifter::SelectTheme);
    return *button;
}

void UICharacterThemeShifter::SelectTheme(int outfit) {
    const Characters::CharacterType character = UIModelController::Instance().currentlyShownModel();
    // The character is compared too, since outfit 1 of another character is a different choice.
    // The early return also means that pressing the active button again tells the listeners
    // nothing.
    if (outfit == _activeTheme && character == _cachedCharacter) return;
    _activeTheme = outfit;
    _cachedCharacter = character;
    PlayerInfo::Instance().ThemeSeen(character, outfit);
    MoveMarkerTo(outfit);
    _onChangedTheme(outfit);
}

void UICharacterThemeShifter::MoveMarkerTo(int outfit) {
    const auto custom = std::ranges::find_if(_customButtons, [&](const auto& button) {
        // A hidden button keeps the number of an earlier character's outfit, so only active ones
        // count. Outfit 0, or one without a button, puts the marker on the default button.
        return outfit != 0 && button->object().activeSelf() && button->index() == outfit;
    });
    const auto& button = custom == _customButtons.end() ? _defaultCharacterThemeButton : *custom;
    _selectedMarker->object().SetPosition(button->object().position());
}

}  // namespace dashmere
