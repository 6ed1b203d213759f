/*
 * Closes the popups that list what a mystery box can hold, and keeps their jackpot labels current.
 * Where closing leads depends on the popup and screen around the list. The jackpot part shows one
 * of two groups of elements, for the usual or the raised prize, and refreshes while enabled when
 * an event starts or finishes or the application resumes.
 */
#include "runui/rewards/PrizeLists.h"

#include "engine/base/Log.h"
#include "engine/widgets/Label.h"
#include "missions/events/DZEventsManager.h"
#include "profile/text/Strings.h"
#include "runui/rewards/MysteryBox.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {

namespace {

std::string CoinsText(int amount) {
    return Strings::Format(StringID::PRIZE_MB_POPUP_COINS_TITLE, engine::FormatText("{0:#,###0}", amount));
}

}  // namespace

ENGINE_COMPONENT(PrizeListPopup);
ENGINE_COMPONENT(PrizeMBPopup);
ENGINE_COMPONENT(PrizeSMBPopup);

void PrizeListPopup::Describe(engine::Fields<PrizeListPopup>& fields) {
    fields.Inherit<UIScreen>();
    fields.Message("ClosePrizeList", &PrizeListPopup::ClosePrizeList);
}

void PrizeListPopup::ClosePrizeList() {
    UIScreenController& screens = UIScreenController::Instance();
    const std::string popup = screens.GetCurrentPopupName();
    // Here the list belongs to the box's own popup, so its parent is told to close it and the
    // popup itself stays open.
    if (popup == UIScreens::MYSTERYBOX_POPUP) return object().parent()->Send("ClosePrizeList");

    // The daily challenge's super box pushes its list in front of the challenge, which shows again once it has closed.
    const bool isFromDailyChallenge = screens.GetNextPopupName() == UIScreens::DAILY_CHALLENGE_POPUP;
    const std::string screen = screens.GetTopScreenName();
    const bool isFromQuickShop = screen == UIScreens::GAMEOVER_SCREEN || screen == UIScreens::DUELS_SCREEN;
    // An unexpected screen is just logged; the popup still closes below.
    if (!isFromDailyChallenge && !isFromQuickShop && screen != UIScreens::UPGRADE_SCREEN)
        engine::Log::Warning("unhandled case, {} {}", popup, screen);
    screens.ClosePopup();
    // Pushed after the close, which would otherwise take away the upgrade popup instead of the
    // list. The screen was read beforehand, so the choice does not depend on what the close
    // changes.
    if (isFromQuickShop) screens.PushPopup(UIScreens::UPGRADE_POPUP);
}

void PrizeJackpot::Describe(engine::Fields<PrizeJackpot>& fields) {
    fields.Required("defaultJackpotElements", &PrizeJackpot::defaultJackpotElements);
    fields.Required("coinsTitleLabel", &PrizeJackpot::coinsTitleLabel);
    fields.Required("megaJackpotElements", &PrizeJackpot::megaJackpotElements);
    fields.Required("oldJackpotLabel", &PrizeJackpot::oldJackpotLabel);
    fields.Required("newJackpotLabel", &PrizeJackpot::newJackpotLabel);
}

void PrizeJackpot::OnEnable() {
    // The handlers are removed while this is disabled, so an event may have begun or ended
    // unnoticed; the labels are set before listening again.
    SetJackpotLabels();
    DZEventsManager::AddOnEventStartedHandler(this, &PrizeJackpot::SetJackpotLabels);
    DZEventsManager::AddOnEventFinishedHandler(this, &PrizeJackpot::SetJackpotLabels);
    UIScreenController::Instance().OnApplicationResumed.Add(this, &PrizeJackpot::SetJackpotLabels);
}

void PrizeJackpot::OnDisable() {
    DZEventsManager::RemoveOnEventStartedHandler(this, &PrizeJackpot::SetJackpotLabels);
    DZEventsManager::RemoveOnEventFinishedHandler(this, &PrizeJackpot::SetJackpotLabels);
    // Checks that the controller still exists, since this may be disabled after it has gone.
    if (UIScreenController::isInstanced()) UIScreenController::Instance().OnApplicationResumed.RemoveAll(this);
}

void PrizeJackpot::SetJackpotLabels() {
    // During the event the usual amount moves to the old label and the raised one appears beside
    // it: by default 100000 and 900000 for a normal box, 300000 and 1500000 for a super one.
    const bool isBigger = DZEventsManager::ActiveEventType() == DZEventType::BiggerJackpot;
    defaultJackpotElements->SetActive(!isBigger);
    megaJackpotElements->SetActive(isBigger);
    (isBigger ? oldJackpotLabel : coinsTitleLabel)->SetText(CoinsText(MysteryBox::GetJackpotAmount(_box)));
    if (isBigger) newJackpotLabel->SetText(CoinsText(MysteryBox::GetMegaJackpotAmount(_box)));
}

}  // namespace dashmere
