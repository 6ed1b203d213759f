/*
 * Decides whether a menu button carries a badge, and which one. SetupBreadCrumbState works out a
 * state from the button's location, the top screen and the running event, then shows or hides the
 * Sticker to match. The button's own notification and discount make way for the badge and come
 * back through HideBadge. _currentState outlives the call, so that OnResumed can tell an event
 * badge from the others.
 */
#include "ui/widgets/buttons/BreadCrumbHelper.h"

#include "missions/events/DZEventsManager.h"
#include "monetisation/videos/VideoAdsManager.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/StickerManagers.h"
#include "profile/text/Strings.h"
#include "ui/widgets/EventWatch.h"
#include "ui/widgets/Sticker.h"

namespace dashmere {
namespace {

using State = BreadCrumbHelper::BreadCrumbStates;
using Location = BreadCrumbHelper::BreadCrumbLocations;

State ForBoards(const std::string& screen) {
    // Having tried the current event silences the gift badge here too, not just the event's.
    // Below, a running board event comes before a gift.
    if (screen == UIScreens::BOARD_SCREEN || DZEventsManager::HasTheCurrentEventBeenTried()) return State::inactive;
    if (DZEventsManager::ActiveEventType() == DZEventType::SpecialPowerBoard) return State::boardEventActive;
    const bool hasGift =
        HoverboardStickerManager::shouldShowHoverboardStickerFLow() && HoverboardStickerManager::IsAnyGiftBoard();
    return hasGift ? State::giftBoard : State::inactive;
}

State ForCharacters(const std::string& screen) {
    // A badge that leads to a screen has no use once that screen is on top.
    if (screen == UIScreens::CHARACTER_SCREEN) return State::inactive;
    if (DZEventsManager::ActiveEventType() == DZEventType::ExpiredLimitedCharacter)
        return State::expiredLimitedCharacter;
    const bool hasGift = CharacterStickerManager::shouldShowCharacterThemesStickerFLow() &&
                         CharacterStickerManager::isAnyCharacterWithFreeTheme();
    return hasGift ? State::giftCharacter : State::inactive;
}

State ForJackpot() {
    return DZEventsManager::ActiveEventType() == DZEventType::BiggerJackpot ? State::biggerJackpot : State::inactive;
}

State ForKeys() {
    return VideoAdsManager::Instance().IsVideoForKeysAvailable() ? State::earnKeys : State::inactive;
}

}  // namespace

ENGINE_COMPONENT(BreadCrumbHelper);

void BreadCrumbHelper::Describe(engine::Fields<BreadCrumbHelper>& fields) {
    fields.Required("sticker", &BreadCrumbHelper::sticker);
    fields.Required("location", &BreadCrumbHelper::_currentLocation);
    fields.Optional("notification", &BreadCrumbHelper::notification);
    fields.Optional("discount", &BreadCrumbHelper::discount);
}

void BreadCrumbHelper::OnEnable() {
    WatchSpecialEvents(this, &BreadCrumbHelper::SetupBreadCrumbState, &BreadCrumbHelper::HideBadge,
                       &BreadCrumbHelper::OnResumed);
    SetupBreadCrumbState();
}

void BreadCrumbHelper::OnDisable() {
    // Ends what OnEnable registered, so that no event reaches a disabled badge.
    StopWatchingSpecialEvents(this);
}

void BreadCrumbHelper::OnResumed() {
    // An event can run out while the game is away. Gift and key badges do not depend on a running
    // event and stay.
    if (PointsAtEvent() && DZEventsManager::ActiveEventType() == DZEventType::None) HideBadge();
}

void BreadCrumbHelper::SetupBreadCrumbState() {
    _currentState = StateFor(UIScreenController::Instance().GetTopScreenName());
    _currentState == State::inactive ? HideBadge() : ShowBadge();
}

State BreadCrumbHelper::StateFor(const std::string& screen) const {
    switch (_currentLocation) {
        case Location::meButton:
            // This button stands for boards and characters alike. Boards win, and characters get
            // their turn only when boards have nothing to show.
            return ForBoards(screen) != State::inactive ? ForBoards(screen) : ForCharacters(screen);
        case Location::hoverboardsButton: return ForBoards(screen);
        case Location::charactersButton: return ForCharacters(screen);
        case Location::shopButton:
        // The shop button shares this rule with the footer: both drop the jackpot badge while the
        // upgrade screen is on top.
        case Location::upgradesFooter: return screen == UIScreens::UPGRADE_SCREEN ? State::inactive : ForJackpot();
        case Location::upgradesScroll:
        case Location::mysteryBoxPrizeList: return ForJackpot();
        case Location::earnCoinsFooterButton:
            return screen == UIScreens::EARN_COINS_SCREEN ? State::inactive : ForKeys();
        // Unlike the footer button, this one keeps its badge whatever screen is on top.
        case Location::earnCoinsVideoButton: return ForKeys();
    }
    return State::inactive;
}

bool BreadCrumbHelper::PointsAtEvent() const {
    return _currentState == State::boardEventActive || _currentState == State::expiredLimitedCharacter ||
           _currentState == State::biggerJackpot;
}

void BreadCrumbHelper::ShowBadge() {
    if (notification) notification->SetActive(false);
    if (discount) {
        // A second ShowBadge without a HideBadge between finds the discount already off. The flag
        // therefore keeps its earlier value, or the discount would not come back.
        _reEnableDiscount = _reEnableDiscount || discount->activeSelf();
        discount->SetActive(false);
    }
    // Event badges leave here, so the front page note to PlayerInfo below is made for gifts only:
    // the me button has no state for keys.
    if (PointsAtEvent()) return sticker->ShowEvent();

    if (_currentState == State::earnKeys) {
        sticker->ShowOffer(Strings::Get(StringID::BREADCRUMB_EARN_KEYS_LINE1),
                           Strings::Get(StringID::BREADCRUMB_EARN_KEYS_LINE2));
    } else {
        sticker->ShowGift(Strings::Get(StringID::BREADCRUMB_FREE_GIFT_LINE1),
                          Strings::Get(StringID::BREADCRUMB_FREE_GIFT_LINE2));
    }
    if (_currentLocation == Location::meButton) PlayerInfo::Instance().BreadCrumbShownOnFrontPage();
}

void BreadCrumbHelper::HideBadge() {
    sticker->Hide();
    if (notification) notification->SetActive(true);
    // The discount returns only if ShowBadge had turned it off, whereas the notification is always
    // turned on. The flag is set only where a discount exists, so no null check is needed.
    // Clearing it makes a repeated HideBadge leave the discount alone.
    if (std::exchange(_reEnableDiscount, false)) discount->SetActive(true);
}

}  // namespace dashmere
