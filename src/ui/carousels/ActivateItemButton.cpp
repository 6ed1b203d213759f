/*
 * Makes one button serve for selecting, trying and buying the character or board that a carousel
 * shows. Each change of the shown item runs Evaluate, which chooses one of four button states and
 * fills in its look, price, progress or countdown. That choice is kept in _activeState and
 * _isEventItem, which the click and the countdown read later. A click selects the item, starts a
 * trial, or starts a purchase that ends in PurchaseSuccessful. The handlers that drive this are
 * added by SetupButton and taken away when the button is disabled.
 */
#include "ui/carousels/ActivateItemButton.h"

#include "common/analytics/Flurry.h"
#include "engine/base/text/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/layout/Anchor.h"
#include "engine/widgets/motion/Tween.h"
#include "missions/events/DZEventsManager.h"
#include "missions/hunt/EggHuntManager.h"
#include "missions/hunt/WeeklyHuntManager.h"
#include "monetisation/store/PurchaseHandler.h"
#include "profile/Globals.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/CharacterThemes.h"
#include "profile/text/Strings.h"
#include "ui/carousels/BoardScreen.h"
#include "ui/models/UIModelController.h"
#include "ui/widgets/EventWatch.h"
#include "ui/widgets/GlobalColors.h"

namespace dashmere {
namespace {

using ButtonType = UIButtonOverlayOff::ButtonType;
using Currency = Characters::UnlockType;

// Where the countdown stands, in shares of the size of what it is beside.
const engine::Vec2 TIMER_OFFSET_DEFAULT{0, 0.15f};
const engine::Vec2 TIMER_OFFSET_SELECT{0.26f, 0.15f};
const engine::Vec2 TIMER_OFFSET_SELECTED{0.16f, 0.15f};
const engine::Vec2 TIMER_OFFSET_LIMITED_CHAR{0.35f, 0.4f};

Characters::CharacterType ShownCharacter() {
    return UIModelController::Instance().currentlyShownModel();
}

int ShownOutfit() {
    return UIModelController::Instance().currentlyShownThemeIndex();
}

Hoverboards::BoardType ShownBoard() {
    return UIModelController::Instance().currentlyShownHoverboard();
}

}  // namespace

ENGINE_COMPONENT(ActivateItemButton);

// Every part is required, so the methods below use them without testing for null.
void ActivateItemButton::Describe(engine::Fields<ActivateItemButton>& fields) {
    using Self = ActivateItemButton;
    fields.Required("buy", &Self::buy);
    fields.Required("select", &Self::select);
    fields.Required("trial", &Self::trial);
    fields.Required("buyWithInapp", &Self::buyWithInapp);
    fields.Required("labelSelected", &Self::labelSelected);
    fields.Required("labelTry", &Self::labelTry);
    fields.Required("labelBuyWithInapp", &Self::labelBuyWithInapp);
    fields.Required("priceLabel", &Self::priceLabel);
    fields.Required("expirePriceLabel", &Self::expirePriceLabel);
    fields.Required("expireTimeLabel", &Self::expireTimeLabel);
    fields.Required("coinSprite", &Self::_coinSprite);
    fields.Required("keySprite", &Self::_keySprite);
    fields.Required("giftSprite", &Self::_giftSprite);
    fields.Required("timeLeftAnchor", &Self::_timeLeftAnchor);
    fields.Required("lockedGraphics", &Self::lockedGraphics);
    fields.Required("progressLabel", &Self::progressLabel);
    fields.Required("tokenSprite", &Self::tokenSprite);
    fields.Required("lockedThemeGraphics", &Self::lockedThemeGraphics);
    fields.Required("notAvailableThemeCoin", &Self::_notAvailableThemeCoin);
    fields.Required("notAvailableThemeKey", &Self::_notAvailableThemeKey);
    fields.Required("notAvailableThemeAmount", &Self::_notAvailableThemeAmount);
    fields.Required("notAvailableThemeFeedback", &Self::_notAvailableThemeFeedback);
    fields.Message("OnClick", &Self::OnClick);
}

// With 1 day, 2 hours, 3 minutes and 4 seconds left, an event gives "26:03:04 left", since its
// hours run on past 24, and an offer gives "1 day 02:03:04". Two days, or none, take the "s". A
// negative time counts as zero.
std::string ActivateItemButton::ExpireTimeLabelFormat(bool eventActive, engine::TimeSpan timeLeft) {
    const engine::TimeSpan time = std::max(timeLeft, engine::TimeSpan());
    if (eventActive) {
        return engine::FormatText("{0:00}:{1:00}:{2:00} left", static_cast<int>(time.totalHours()), time.minutes(),
                                  time.seconds());
    }
    return engine::FormatText("{0:0} day{1} {2:00}:{3:00}:{4:00}", time.days(), time.days() == 1 ? "" : "s",
                              time.hours(), time.minutes(), time.seconds());
}

bool ActivateItemButton::CurrentlyShownCharacterMatchesEventItem() const {
    return EventCharacter() == ShownCharacter();
}

bool ActivateItemButton::CurrentlyShownBoardMatchesEventItem() const {
    return EventBoard() == ShownBoard();
}

void ActivateItemButton::OnEnable() {
    WatchSpecialEvents(this, &ActivateItemButton::ResetAfterEventFinished);
    // The first set-up is left to OnStart. Later ones happen here, because OnDisable has removed
    // the handlers by then.
    if (_hasInited) SetupButton();
}

void ActivateItemButton::OnStart() {
    SetupButton();
    _hasInited = true;
}

void ActivateItemButton::SetupButton() {
    UIModelController& models = UIModelController::Instance();
    if (ServesBoards()) {
        models.AddOnChangedCurrentlyShownHoverboardHandler(this, &ActivateItemButton::Evaluate);
    } else {
        models.AddOnChangedCurrentlyShownCharacterHandler(this, &ActivateItemButton::Evaluate);
    }
    // The handlers speak only of changes, so the item already on show is evaluated once by hand.
    Evaluate();
}

void ActivateItemButton::OnDisable() {
    StopWatchingSpecialEvents(this);
    if (!UIScreenController::isInstanced()) return;
    // Only one of these was added, according to what the button serves, but both are removed so
    // that this needs no such test.
    UIModelController::Instance().RemoveOnChangedCurrentlyShownCharacterHandler(this, &ActivateItemButton::Evaluate);
    UIModelController::Instance().RemoveOnChangedCurrentlyShownHoverboardHandler(this, &ActivateItemButton::Evaluate);
}

// Clears what the branches below only ever switch on. Without this, the lock or the countdown of
// the last item would stay on the next one. Switching off the time label also stops
// UpdateCountdown.
void ActivateItemButton::Evaluate() {
    lockedGraphics->SetActive(false);
    lockedThemeGraphics->SetActive(false);
    expireTimeLabel->SetEnabled(false);
    ServesBoards() ? EvaluateBoard() : EvaluateCharacter();
}

void ActivateItemButton::EvaluateCharacter() {
    const PlayerInfo& player = PlayerInfo::Instance();
    const Characters::Model& row = Characters::characterData.at(ShownCharacter());
    const std::optional<CharacterTheme> theme = CharacterThemes::GetThemeForCharacter(ShownCharacter(), ShownOutfit());
    const bool isOwned = player.IsCollectionComplete(ShownCharacter());
    // Having no theme counts as owning it. SelectCharacter relies on this when it reads the theme.
    const bool isThemeOwned = !theme || player.IsThemeUnlockedForCharacter(ShownCharacter(), ShownOutfit());
    const Currency currency = theme ? theme->unlockType : row.unlockType;
    // A theme can be bought only by an owner of its character. A coin theme of a character not yet
    // owned is therefore not for sale, and SelectCharacter shows it as locked. A character with
    // any currency but coins or keys goes there too, and shows its tokens.
    const bool isForSale =
        (currency == Currency::coins || currency == Currency::keys) && (theme ? isOwned && !isThemeOwned : !isOwned);

    // Set before any branch runs, because the countdown uses it to choose whose time is left. An
    // outfit of the event's character is not the event item and keeps its own price or lock.
    _isEventItem = !theme && CurrentlyShownCharacterMatchesEventItem();
    if (_isEventItem) {
        BuyCharacterWithInapp();
    } else if (isForSale) {
        // The time limit belongs to the character, so a theme's price never shows a countdown.
        ShowPrice(theme ? theme->price : row.Price, currency, row.hasOnlineSettings && !theme);
    } else {
        SelectCharacter(theme, isOwned, isThemeOwned);
    }
}

void ActivateItemButton::EvaluateBoard() {
    using Unlock = Hoverboards::UnlockType;
    const Hoverboards::Board& row = Hoverboards::boardData.at(ShownBoard());
    const bool isAvailable =
        row.unlockType == Unlock::alwaysUnlocked || PlayerInfo::Instance().isHoverboardUnlocked(ShownBoard());

    // The event comes first: even a board that is already available is offered as a trial while it
    // is the event's item.
    _isEventItem = CurrentlyShownBoardMatchesEventItem();
    if (_isEventItem) {
        TryHoverboard();
    } else if (isAvailable || row.unlockType == Unlock::eggHunt || row.unlockType == Unlock::itemHunt) {
        SelectHoverboard(isAvailable);
    } else {
        ShowPrice(row.price, Currency::coins, row.hasOnlineTimeLimit);
    }
}

// Has to come before any of the looks is set, since SetLook reads the state to find the label to
// write on. It also decides what the next click does.
void ActivateItemButton::SetButtonState(ButtonStates state) {
    _activeState = state;
    buy->SetActive(state == ButtonStates::buy);
    select->SetActive(state == ButtonStates::select);
    trial->SetActive(state == ButtonStates::trial);
    buyWithInapp->SetActive(state == ButtonStates::buyWithInapp);
}

void ActivateItemButton::BuyCharacterWithInapp() {
    SetButtonState(ButtonStates::buyWithInapp);
    SetToSelectGreenState();
    labelBuyWithInapp->SetText(Strings::Get(StringID::EVENT_LIMITED_CHAR_DEFAULT_BUTTON_BUY));
    EnableLimitedOffer(GetComponent<UIButtonOverlayOff>()->fillSprite, TIMER_OFFSET_LIMITED_CHAR);
}

void ActivateItemButton::SelectCharacter(const std::optional<CharacterTheme>& theme, bool isOwned, bool isThemeOwned) {
    const PlayerInfo& player = PlayerInfo::Instance();
    SetButtonState(ButtonStates::select);
    // Both must match. Another outfit of the current character is still something to select, or is
    // locked.
    if (ShownCharacter() == player.currentCharacter() && ShownOutfit() == player.currentThemeIndex()) {
        SetToSelectedBlueState();
    } else if (isOwned && (isThemeOwned || theme->unlockType == Currency::free)) {
        SetToSelectGreenState();
    } else if (theme) {
        ShowLockedTheme(*theme);
    } else {
        const Characters::Model& row = Characters::characterData.at(ShownCharacter());
        // Here Price is a number of tokens and not of coins: 12 collected with a Price of 40 shows
        // "12 / 40".
        ShowProgress(player.GetCollectedTokens(ShownCharacter()), row.Price, row.tokenSprite2dName);
    }
}

void ActivateItemButton::SelectHoverboard(bool isAvailable) {
    const Hoverboards::BoardType board = ShownBoard();
    const Hoverboards::Board& row = Hoverboards::boardData.at(board);
    SetButtonState(ButtonStates::select);
    if (board == PlayerInfo::Instance().currentHoverboard()) {
        SetToSelectedBlueState();
    } else if (isAvailable) {
        SetToSelectGreenState();
    } else if (row.unlockType == Hoverboards::UnlockType::eggHunt) {
        ShowProgress(EggHuntManager::GetCurrentNumberOfEggs(), EggHuntManager::GetMaximumNumberOfEggs(),
                     row.tokenSprite2dName);
    } else {
        ShowProgress(WeeklyHuntManager::ItemsCollectedForBoardType(board),
                     WeeklyHuntManager::ItemsToCollectForBoardType(board), row.tokenSprite2dName);
    }
}

void ActivateItemButton::TryHoverboard() {
    SetButtonState(ButtonStates::trial);
    // Being the current board is not enough: the event must also have been tried. Otherwise the
    // button still invites a trial, and the countdown stands further out, at 0.26 instead of 0.16.
    const bool isOnTrial =
        DZEventsManager::HasTheCurrentEventBeenTried() && ShownBoard() == PlayerInfo::Instance().currentHoverboard();
    isOnTrial ? SetToSelectedBlueState() : SetToSelectGreenState();
    EnableLimitedOffer(labelTry, isOnTrial ? TIMER_OFFSET_SELECTED : TIMER_OFFSET_SELECT);
}

// Expects a price of zero or more. A price of 500 in keys shows the key and "500"; a price of 0
// shows the gift and the word for free, whatever the currency.
void ActivateItemButton::ShowPrice(int price, Currency currency, bool isLimited) {
    SetButtonState(ButtonStates::buy);
    SetToSelectGreenState();
    // What costs nothing is a gift to take, not a price to pay.
    const bool isGift = price == 0;
    _coinSprite->SetActive(!isGift && currency == Currency::coins);
    _keySprite->SetActive(!isGift && currency == Currency::keys);
    _giftSprite->SetActive(isGift);
    priceLabel->SetText(isGift ? Strings::Get(StringID::BOARD_SCREEN_FREE) : std::to_string(price));
    // Exactly one of the two price labels is enabled. Both get the same text, and the countdown is
    // anchored to the one for limited offers.
    priceLabel->SetEnabled(!isLimited);
    expirePriceLabel->SetText(priceLabel->text());
    expirePriceLabel->SetEnabled(isLimited);
    if (isLimited) EnableLimitedOffer(expirePriceLabel, TIMER_OFFSET_DEFAULT);
}

// The price is shown for information only, as the unavailable look takes no touch. A theme sold
// for neither coins nor keys shows its amount with no currency beside it.
void ActivateItemButton::ShowLockedTheme(const CharacterTheme& theme) {
    SetToSelectUnavailableState();
    lockedThemeGraphics->SetActive(true);
    _notAvailableThemeAmount->SetText(std::to_string(theme.price));
    _notAvailableThemeCoin->SetActive(theme.unlockType == Currency::coins);
    _notAvailableThemeKey->SetActive(theme.unlockType == Currency::keys);
    _notAvailableThemeFeedback->SetText(engine::ToUpper(Strings::Get(theme.unlockDescription)));
}

// Serves tokens, eggs and hunt items alike. The caller has already set the select state, which the
// look needs.
void ActivateItemButton::ShowProgress(int collected, int needed, const std::string& tokenSpriteName) {
    SetToSelectUnavailableState();
    lockedGraphics->SetActive(true);
    progressLabel->SetText(engine::FormatText("{0} / {1}", collected, needed));
    tokenSprite->SetSpriteName(tokenSpriteName);
}

void ActivateItemButton::SetLook(ButtonType type, engine::Color fill, StringID text) {
    (_activeState == ButtonStates::trial ? labelTry : labelSelected)->SetText(Strings::Get(text));
    const auto look = GetComponent<UIButtonOverlayOff>();
    // The type is put in place before Init runs, so that the button is set up for the new look and
    // not for the last one.
    look->buttonType = type;
    look->Init();
    // Only the primary look can be clicked. OnClick does not ask whether an item is locked or
    // already selected, so it depends on touch being off for the other looks.
    type == ButtonType::Primary ? look->GoToNormalState() : look->SetTouchable(false);
    engine::TweenColor::Begin(*look->fillWithPrimeColor, Globals::BUTTON_TWEEN_DURATION, fill);
}

void ActivateItemButton::SetToSelectGreenState() {
    // The invitation to try is for the event's board alone; characters have one text in either
    // case.
    const StringID forBoards =
        _isEventItem ? StringID::HOVERBOARD_TRY_BUTTON_SELECT : StringID::HOVERBOARD_SELCTECT_BUTTON_SELECT;
    SetLook(ButtonType::Primary, GlobalColors::PRIMARY_ACTION_COLOR,
            ServesBoards() ? forBoards : StringID::UICHARACTER_SELECT_BUTTON_SELECT);
}

void ActivateItemButton::SetToSelectedBlueState() {
    SetLook(
        ButtonType::Tertiary, GlobalColors::TERTIARY_ACTION_COLOR,
        ServesBoards() ? StringID::HOVERBOARD_SELCTECT_BUTTON_SELECTED : StringID::UICHARACTER_SELECT_BUTTON_SELECTED);
}

void ActivateItemButton::SetToSelectUnavailableState() {
    SetLook(ButtonType::Tertiary_inactive, GlobalColors::TERTIARY_ACTION_COLOR_UNAVAILABLE, StringID::Null);
}

// Call it after Evaluate has cleared the last countdown and _isEventItem is set, since the first
// text is written at once.
void ActivateItemButton::EnableLimitedOffer(const engine::Ref<engine::Widget>& beside, engine::Vec2 relativeOffset) {
    _timeLeftAnchor->container = beside;
    _timeLeftAnchor->relativeOffset = relativeOffset;
    expireTimeLabel->SetEnabled(true);
    // No time left is ever below zero, so -1 differs from any real count and forces the text to be
    // written. Otherwise two items with the same seconds left could keep the text of the first,
    // even where their formats differ.
    _totalSeconds = -1;
    UpdateCountdown();
}

// Of the event, or of the offer on what is shown; never less than none.
engine::TimeSpan ActivateItemButton::TimeLeft() const {
    const PlayerInfo& player = PlayerInfo::Instance();
    const engine::TimeSpan left =
        _isEventItem     ? engine::TimeSpan::FromSeconds(static_cast<double>(DZEventsManager::TimeLeftInSeconds()))
        : ServesBoards() ? player.BoardExpirationTimespan(ShownBoard())
                         : player.CharacterExpirationTimespan(ShownCharacter());
    return std::max(left, engine::TimeSpan());
}

// The text is written again only when another second is reached.
void ActivateItemButton::UpdateCountdown() {
    if (!expireTimeLabel->enabled()) return;
    const engine::TimeSpan timeLeft = TimeLeft();
    const auto seconds = static_cast<std::int64_t>(timeLeft.totalSeconds());
    // Stores the new count and compares the old one. Going from 90.7 to 90.2 seconds leaves 90 and
    // writes nothing; reaching 89.9 gives 89 and writes.
    if (std::exchange(_totalSeconds, seconds) != seconds) {
        expireTimeLabel->SetText(ExpireTimeLabelFormat(_isEventItem, timeLeft));
    }
}

void ActivateItemButton::OnClick() {
    if (_activeState == ButtonStates::buy || _activeState == ButtonStates::buyWithInapp) {
        StartPurchase();
    } else if (_activeState == ButtonStates::trial) {
        StartTrial();
    } else if (ServesBoards()) {
        // A button that serves boards must stand somewhere under a BoardScreen, which does the
        // selecting. For characters the model controller selects, and the click callback is run
        // from here.
        object().GetComponentInParents<BoardScreen>()->SelectCurrentlyShownBoard();
    } else {
        UIModelController::Instance().SelectCurrentModel();
        _onClickSelectedButton();
    }
}

void ActivateItemButton::StartPurchase() {
    // A second click during a purchase is ignored, so one purchase is asked for at a time.
    // PurchaseSuccessful clears the flag.
    if (std::exchange(_purchaseInProgress, true)) return;
    PurchaseHandler& purchases = PurchaseHandler::Instance();
    if (_activeState == ButtonStates::buyWithInapp) {
        purchases.StartPurchaseCharacterWithInapp(ShownCharacter(), this);
    } else if (ServesBoards()) {
        purchases.PurchaseHoverboardType(ShownBoard(), *this);
    } else {
        purchases.PurchaseCharacter(ShownCharacter(), ShownOutfit(), *this);
    }
}

// The trial and its one celebration land in one save.
void ActivateItemButton::StartTrial() {
    const PlayerInfo::SaveHold oneSave;
    PlayerInfo& player = PlayerInfo::Instance();
    // Has to come before the shown board is selected below. After that the current board is the
    // one on trial, and the board to go back to would be lost.
    SetPreviousBoard();
    player.SetShouldRestoreAfterEvent(true);
    player.SetLastEventID(DZEventsManager::EndTimestampForCurrentEventType());
    player.SetLastEventItemID(DZEventsManager::UnlockedElementNameForCurrentEvent());
    object().GetComponentInParents<BoardScreen>()->SelectCurrentlyShownBoard();

    // A player who tried the board, changed to another and comes back during the same event
    // selects it again without a second animation or report. The board was selected above, so the
    // current board is the one to celebrate.
    if (!DZEventsManager::HasTheCurrentEventBeenTried()) {
        UIScreenController::Instance().ShowUnlockAnimationForHoverboard(player.currentHoverboard());
        DZEventsManager::CurrentEventHasBeenTriedNow();
        Flurry::LogEventWithAParameter(Flurry::EVENT_HOVERBOARD_TRIED, Flurry::EVENT_ARGKEY_ID,
                                       engine::ToUpper(DZEventsManager::UnlockedElementNameForCurrentEvent()));
    }
    _onClickSelectedButton();
}

void ActivateItemButton::SetPreviousBoard() const {
    PlayerInfo& player = PlayerInfo::Instance();
    // If the shown board is already the current one, the previous board is kept. Otherwise the
    // trial board would be stored as the board to return to.
    if (ServesBoards() && player.currentHoverboard() != ShownBoard())
        player.SetPreviousHoverboard(player.currentHoverboard());
}

void ActivateItemButton::PurchaseSuccessful() {
    // Cleared before the new item is selected, so that the button can take another purchase
    // whatever follows.
    _purchaseInProgress = false;
    ServesBoards() ? BoardPurchaseSuccessful() : CharacterPurchaseSuccessful();
}

void ActivateItemButton::CharacterPurchaseSuccessful() const {
    // What has been bought is put to use at once, and then celebrated.
    UIModelController::Instance().SelectCurrentModel();
    UIScreenController::Instance().ShowUnlockAnimationForCharacter(ShownCharacter(), ShownOutfit());
}

void ActivateItemButton::BoardPurchaseSuccessful() const {
    const PlayerInfo& player = PlayerInfo::Instance();
    // Selected first, because the rest reads the bought board back as the current one.
    object().GetComponentInParents<BoardScreen>()->SelectCurrentlyShownBoard();

    const Hoverboards::Board& row = Hoverboards::boardData.at(player.currentHoverboard());
    const std::string& boardName = Strings::Get(row.name);
    // Only the first letter is raised, so "star board" is reported as "Star board". The name must
    // not be empty, as substr(1) throws on an empty string.
    Flurry::LogEventWithAParameter(Flurry::EVENT_HOVERBOARD_BOUGHT, Flurry::EVENT_ARGKEY_ID,
                                   engine::ToUpper(boardName.substr(0, 1)) + boardName.substr(1));
    UIScreenController::Instance().ShowUnlockAnimationForHoverboard(player.currentHoverboard());
    // The count of breadcrumbs is reported only for boards whose unlock type is free, whatever
    // price the row holds.
    if (row.unlockType != Hoverboards::UnlockType::free) return;
    Flurry::LogEventWithAParameter(Flurry::EVENT_BREADCRUMBS_BEFORE_FREE_HOVERBOARD, Flurry::EVENT_ARGKEY_TOTAL,
                                   std::to_string(player.numberOfBreadCrumbsShownOnFrontPage()));
}

}  // namespace dashmere
