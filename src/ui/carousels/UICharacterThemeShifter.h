/*
 * Declares the row of outfit buttons and the component that holds it. A button carries the number
 * of one outfit and an event that passes an int; the row has an event of its own, so a listener
 * can follow the choice without knowing the buttons. Outfits travel as plain ints throughout, and
 * both the button's number and the row's active theme start at 0.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "profile/catalogues/CharacterThemes.h"

namespace engine {
class Sprite;
}

namespace dashmere {

// The button of one outfit, in its two colours.
class CharacterThemeButton final : public engine::Component {
public:
    static void Describe(engine::Fields<CharacterThemeButton>& fields);

    void SetColors(engine::Color background, engine::Color icon, int outfit);
    void setActiveBubles(bool isGift, bool isNew);
    void ButtonPressed();
    int index() const { return _index; }

    // The `auto` parameters make these templates, so their bodies have to stay in the header.
    // Removal takes the same owner and method as adding did.
    void AddOnPressListener(auto* owner, auto method) { _onPress.Add(owner, method); }
    void RemoveOnPressListener(auto* owner, auto method) { _onPress.Remove(owner, method); }

private:
    engine::Ref<engine::Sprite> _background, _icon;
    engine::Ref<engine::Object> giftBuble, newBuble;
    int _index = 0;
    engine::Event<int> _onPress;
};

// The row of outfit buttons: the character's own look, and up to three others.
class UICharacterThemeShifter final : public engine::Component {
public:
    // Does not count the character's own look, which has a button field of its own below.
    static constexpr std::size_t MAX_NUMBER_OF_CUSTOM_THEMES = 3;

    static void Describe(engine::Fields<UICharacterThemeShifter>& fields);

    // Lays the buttons out for the character that the menu shows.
    void MakeCustomThemesAvailable(const std::vector<CharacterTheme>& outfits);
    void SelectTheme(int outfit);
    void DisableCharacterCustomizator() { object().SetActive(false); }

    void AddOnChangeThemeListener(auto* owner, auto method) { _onChangedTheme.Add(owner, method); }
    void RemoveOnChangeThemeListener(auto* owner, auto method) { _onChangedTheme.Remove(owner, method); }

private:
    void OnCreate() override;
    CharacterThemeButton& CustomButton(std::size_t slot);
    void MoveMarkerTo(int outfit);

    engine::Ref<CharacterThemeButton> _defaultCharacterThemeButton;
    engine::Ref<CharacterThemeButton> _customCharacterThemeButton;
    engine::Ref<engine::Sprite> _selectedMarker;
    std::vector<engine::Ref<CharacterThemeButton>> _customButtons;
    engine::Event<int> _onChangedTheme;
    int _activeTheme = 0;
    // The braces give it a defined value even before any character has been shown.
    Characters::CharacterType _cachedCharacter{};
};

}  // namespace dashmere
