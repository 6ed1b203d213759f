#pragma once

#include <optional>

#include "engine/base/time/DateTime.h"
#include "engine/scene/Component.h"
#include "monetisation/store/PurchaseSender.h"
#include "profile/catalogues/Characters.h"
#include "ui/widgets/buttons/UIButtonOverlayOff.h"

namespace engine {
class Anchor;
class Label;
}  // namespace engine

namespace dashmere {

struct CharacterTheme;

// The one button of a carousel. Whenever another item is shown it becomes what the player can do with that item:
// select it, try it, or buy it with coins, keys or money.
class ActivateItemButton final : public engine::Component, public PurchaseSender {
public:
    ENGINE_NESTED_ENUM(ButtonStates, buy, select, trial, buyWithInapp);
    ENGINE_NESTED_ENUM(OriginStates, characters, boards);

    static void Describe(engine::Fields<ActivateItemButton>& fields);

    // "26:05:00 left" for an event, and "2 days 03:04:05" for an offer.
    static std::string ExpireTimeLabelFormat(bool eventActive, engine::TimeSpan timeLeft);

    // Which carousel it serves; to be said before it starts.
    void SetOriginState(OriginStates origin) { _activeOrigin = origin; }
    void SetButtonState(ButtonStates state);

    // Follows the item on show from now on, until the button is disabled.
    void SetupButton();
    void ResetAfterEventFinished() { Evaluate(); }

    bool CurrentlyShownCharacterMatchesEventItem() const;
    bool CurrentlyShownBoardMatchesEventItem() const;

    // Notes the board that the player gets back when a trial is over.
    void SetPreviousBoard() const;

    void PurchaseSuccessful() override;
    void PurchaseFailure() override { _purchaseInProgress = false; }

    // A character has been selected, or a board is being tried.
    void AddOnClickSelectedBtnListener(auto* owner, auto method) { _onClickSelectedButton.Add(owner, method); }
    void RemoveOnClickSelectedBtnListener(auto* owner, auto method) { _onClickSelectedButton.Remove(owner, method); }

private:
    void OnEnable() override;
    void OnStart() override;
    void Update() override { UpdateCountdown(); }
    void OnDisable() override;

    bool ServesBoards() const { return _activeOrigin == OriginStates::boards; }
    void Evaluate();
    void EvaluateCharacter();
    void EvaluateBoard();

    void BuyCharacterWithInapp();
    void SelectCharacter(const std::optional<CharacterTheme>& theme, bool isOwned, bool isThemeOwned);
    void SelectHoverboard(bool isAvailable);
    void TryHoverboard();
    void ShowPrice(int price, Characters::UnlockType currency, bool isLimited);
    void ShowLockedTheme(const CharacterTheme& theme);

    void SetLook(UIButtonOverlayOff::ButtonType type, engine::Color fill, StringID text);
    void SetToSelectGreenState();
    void SetToSelectedBlueState();
    void SetToSelectUnavailableState();
    void ShowProgress(int collected, int needed, const std::string& tokenSpriteName);

    void EnableLimitedOffer(const engine::Ref<engine::Widget>& beside, engine::Vec2 relativeOffset);
    engine::TimeSpan TimeLeft() const;
    void UpdateCountdown();

    void OnClick();
    void StartPurchase();
    void StartTrial();
    void CharacterPurchaseSuccessful() const;
    void BoardPurchaseSuccessful() const;

    engine::Ref<engine::Object> buy, select, trial, buyWithInapp;
    engine::Ref<engine::Label> labelSelected, labelTry, labelBuyWithInapp;
    engine::Ref<engine::Label> priceLabel, expirePriceLabel, expireTimeLabel;
    engine::Ref<engine::Object> _coinSprite, _keySprite, _giftSprite;
    engine::Ref<engine::Anchor> _timeLeftAnchor;

    // For what is collected and cannot be bought.
    engine::Ref<engine::Object> lockedGraphics;
    engine::Ref<engine::Label> progressLabel;
    engine::Ref<engine::Sprite> tokenSprite;

    // For the outfit of a character whom the player does not own.
    engine::Ref<engine::Object> lockedThemeGraphics, _notAvailableThemeCoin, _notAvailableThemeKey;
    engine::Ref<engine::Label> _notAvailableThemeAmount, _notAvailableThemeFeedback;

    OriginStates _activeOrigin = OriginStates::characters;
    ButtonStates _activeState = ButtonStates::select;
    engine::Event<> _onClickSelectedButton;
    bool _hasInited = false;
    bool _isEventItem = false;
    bool _purchaseInProgress = false;

    // The whole seconds that the countdown shows.
    std::int64_t _totalSeconds = -1;
};

}  // namespace dashmere
