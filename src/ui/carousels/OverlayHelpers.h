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

    void Init(Characters::CharacterType character, engine::Object& model, bool showBubbles);
    Characters::CharacterType GetCharacterType() const { return _cachedType; }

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
    Characters::CharacterType _cachedType{};
    engine::Ref<engine::Object> _headTransform, _chestTransform;
};

class HoverboardOverlayHelper final : public BadgeOverlay {
public:
    static void Describe(engine::Fields<HoverboardOverlayHelper>& fields);

    void Init(Hoverboards::BoardType board, engine::Object& model, ActivateItemButton& button);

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
