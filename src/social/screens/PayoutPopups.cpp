/*
 * Holds one popup in two variants: the subclasses hand their screen id, text and amount to the
 * shared base, which writes the text and amount into its labels in Init and closes the popup on
 * OK.
 */
#include "social/screens/PayoutPopups.h"

#include "engine/widgets/Label.h"
#include "profile/Globals.h"
#include "profile/text/Strings.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {

ENGINE_COMPONENT(FacebookPayoutPopup);
ENGINE_COMPONENT(GameCenterPayoutPopup);

FacebookPayoutPopup::FacebookPayoutPopup()
    : PayoutPopup(UIScreens::FACEBOOK_PAYOUT_POPUP, StringID::POPUP_PAYOUT_FACEBOOK_DESC, Globals::BONUS_FACEBOOK) {}

GameCenterPayoutPopup::GameCenterPayoutPopup()
    : PayoutPopup(UIScreens::GAMECENTER_PAYOUT_POPUP, StringID::POPUP_PAYOUT_GAMECENTER_DESC,
                  Globals::BONUS_GAMECENTER) {}

void PayoutPopup::Describe(engine::Fields<PayoutPopup>& fields) {
    fields.Inherit<UIScreen>();
    fields.Required("descLabel", &PayoutPopup::descLabel);
    fields.Required("amountLabel", &PayoutPopup::amountLabel);
    fields.Message("OkClicked", &PayoutPopup::OkClicked);
}

void PayoutPopup::Init() {
    UIScreen::Init();
    descLabel->SetText(Strings::Format(_description, _coins));
    // An amount of 5000 reads +5,000.
    amountLabel->SetText(engine::FormatText("+{0:#,###0}", _coins));
}

void PayoutPopup::OkClicked() {
    UIScreenController& screens = UIScreenController::Instance();
    // The check keeps a late tap from closing another popup that has become the current one.
    if (screens.GetCurrentPopupName() == _id) screens.ClosePopup();
}

}  // namespace dashmere
