/*
 * Declares a carousel screen that keeps its list of characters, the character and outfit last
 * shown, and the requests for its next showing in step. The overrides are its entry points, and
 * most of the private methods either rebuild cells or answer to events while the screen is up.
 */
#pragma once

#include "ui/carousels/CarouselScreen.h"

namespace dashmere {

class CharacterOverlayHelper;
class UICharacterThemeShifter;

// Browses the characters and their outfits.
class CharacterScreen final : public CarouselScreen {
public:
    using CharacterType = Characters::CharacterType;

    // Wishes for the next time that it is shown.
    struct Requests {
        bool forceRefreshOnCharacterScreen = false;
        bool forceCenterOnEventCharacter = false;
    };

    static void Describe(engine::Fields<CharacterScreen>& fields);
    static Requests& NextShow();

    void Init() override;
    void Show() override;
    void Hide() override;

private:
    void Update() override;
    bool SelectByTap() override;
    void RefreshOffers() override;

    void Subscribe();
    void Unsubscribe();
    // Tells of the event as it was when InitCharacters last ran, not of the one running now.
    bool IsCharacterEventOn() const { return _currentActiveEventType == DZEventType::ExpiredLimitedCharacter; }

    void InitCharacters();
    void RefreshAllCharacters();
    void RefreshCharacter(CharacterType character, int outfit);
    void CenterOnLimitedCharacter();
    std::optional<int> IndexOf(CharacterType character) const;
    CharacterOverlayHelper& HelperAt(int index) const;

    void ChangeCharacter(CharacterType character, int outfit);
    void ChangeCharacterTheme(int outfit);
    void CurrentCharacterSelected();
    void OnCharacterPurchased(CharacterType character, int outfit);
    void DressInBoughtOutfit();

    void OnChangedCurrentlyShownModel();
    void updateCharacterSticker(CharacterType character, int outfit);
    void ActivateEventRibbon();

    void LimitedCharacterEventStarted();
    void LimitedCharacterEventFinished();
    void RefreshUIOnAppResume();
    void RebuildAround(CharacterType character);

    engine::Ref<UICharacterThemeShifter> _characterThemeShifter;
    // In the same order as the carousel's cells, so a position here is also a cell's index.
    std::vector<CharacterType> _characterList;
    // While this is false, _cachedModelType does not yet stand for a centred character.
    bool _hasShownModel = false;
    CharacterType _cachedModelType{};
    // 0 is the base look, and n is the theme at position n - 1.
    int _cachedThemeIndex = 0;

    // A bought outfit goes onto the carousel's model once the celebration is over.
    bool _queueRefreshCharacter = false;
};

}  // namespace dashmere
