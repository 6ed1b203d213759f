#include "ui/shop/ContentChange.h"

#include "common/analytics/Flurry.h"
#include "profile/ports/SpecialEvents.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {

ENGINE_COMPONENT(ContentChange);
ENGINE_COMPONENT(DescriptionButtonHelper);

void ContentChange::Describe(engine::Fields<ContentChange>& fields) {
    fields.Required("button", &ContentChange::button);
    fields.Required("openButton", &ContentChange::openButton);
    fields.Required("descriptionText", &ContentChange::descriptionText);
    fields.Optional("descriptionButton", &ContentChange::descriptionButton);
}

void ContentChange::OnStart() {
    _hasInited = true;
    FollowTheEvent();
}

void ContentChange::OnEnable() {
    if (_hasInited) FollowTheEvent();
}

void ContentChange::FollowTheEvent() {
    const bool isFeatured = powerupType == PowerupType::mysterybox &&
                            SpecialEvents::Instance().ActiveEventType() == DZEventType::BiggerJackpot;
    if (isFeatured ? !foldedOut : _wasForceOpened) ForceExpandContent(isFeatured);
}

// The player may have folded or unfolded the row already.
void ContentChange::ForceExpandContent(bool expand) {
    _wasForceOpened = expand;
    if (foldedOut != expand) object().Send("OnClick");
}

void ContentChange::FoldClicked() {
    foldedOut = !foldedOut;
    if (!foldedOut) ContentActivation(false);
}

void ContentChange::TriggerContent() {
    if (foldedOut) ContentActivation(true);
}

// A full upgrade has lost its buy button, and only the mystery box keeps the other.
void ContentChange::ContentActivation(bool shown) {
    for (const auto& part : {descriptionText, button, descriptionButton}) {
        if (part) part->SetActive(shown);
    }
    openButton->SetActive(!shown);
}

void DescriptionButtonHelper::Send() {
    UIScreenController& screens = UIScreenController::Instance();
    const bool isQuickShop = screens.GetCurrentPopupName() == UIScreens::UPGRADE_POPUP;
    if (isQuickShop) screens.ClosePopup();

    // In front of a duel's popup, or it would wait for that to close and then cover the run.
    screens.PushPopup(UIScreens::PRIZE_MB_POPUP_KEYS);
    Flurry::LogEventWithAParameter(Flurry::EVENT_BOOST_MYSTERYBOX_VIEW_PRIZES, Flurry::EVENT_ARGKEY_UI_SCREENNAME,
                                   isQuickShop ? "QuickBoost" : "Boost");
}

}  // namespace dashmere
