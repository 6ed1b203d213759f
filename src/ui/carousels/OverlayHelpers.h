#pragma once

#include <optional>

#include "profile/catalogues/Characters.h"
#include "profile/catalogues/Hoverboards.h"
#include "ui/carousels/Carousel.h"

namespace dashmere {

class ActivateItemButton;

// The badges that characters and boards have in common. Each is an object that is active while it shows.
class BadgeOverlay : public CarouselOverlay {
public:
    static void Describe(engine::Fields<BadgeOverlay>& fields);

protected:
    void OnDisable() override;

    engine::Ref<engine::Object> newSprite, limitedSprite, giftSprite, eventSpriteBubble;
    engine::Ref<engine::Object> ownedSprite, selectedSprite;
};

class CharacterOverlayHelper final : public BadgeOverlay {
public:
    static void Describe(engine::Fields<CharacterOverlayHelper>& fields);

    void Init(int index, Characters::CharacterType character, engine::Object& model, bool showBubbles, int outfit);
    Characters::CharacterType GetCharacterType() const { return _cachedType; }
    int GetCharacterThemeIndex() const { return _cachedThemeIndex; }

    // Without bubbles it shows neither "gift" nor "new".
    void enableOverlay(bool showBubbles);

    // Its cell has come to the centre.
    void SelectedInMenu();

private:
    void OnEnable() override;
    void Update() override { UpdateSelected(); }
    void LateUpdate() override;

    void UpdateSelected();
    void EnableEventRelatedElements();

    engine::Ref<engine::Object> headTrack, feetTrack;

    // Factors on the head's height and on the chest's sideways place.
    float yOffset = 1;
    float xOffset = 1;

    Characters::CharacterType _cachedType{};
    int _cachedThemeIndex = 0;
    engine::Ref<engine::Object> _headTransform, _chestTransform;
};

class HoverboardOverlayHelper final : public BadgeOverlay {
public:
    static void Describe(engine::Fields<HoverboardOverlayHelper>& fields);

    void Init(int index, Hoverboards::BoardType board, engine::Object& model, ActivateItemButton& button);
    Hoverboards::BoardType GetBoardType() const { return _cachedType; }

    // Its cell has come to the centre.
    void SelectedInMenu();

private:
    void OnEnable() override;
    void Update() override { UpdateSelected(); }
    void LateUpdate() override;

    void SetSpriteState();
    void DisableAllEventRelatedElements();
    void ShowLimit();
    void UpdateSelected();

    engine::Ref<engine::Object> topOverlay, bottomOverlay;
    engine::Ref<engine::Object> trialSprite, eggHuntSprite;
    Hoverboards::BoardType _cachedType{};
    engine::Ref<engine::Object> _trackerTransform;

    // The running event offers this board, and the player has tried it.
    bool _isOnTrial = false;
};

}  // namespace dashmere
