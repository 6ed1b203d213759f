/*
 * Swaps a coin box's usual button for one that logs the click and opens the coin shop as a popup.
 * MoreCoinsButton handles the click and the log, and its two subclasses differ only in how they
 * place the popup with UIScreenController.
 */
#include "monetisation/shop/coins/MoreCoinsButtons.h"

#include "common/analytics/Flurry.h"
#include "ui/navigation/NavigationButtons.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {

ENGINE_COMPONENT(ForceCoinScreenButton);
ENGINE_COMPONENT(UpgradeCoinboxButton);

void MoreCoinsButton::Describe(engine::Fields<MoreCoinsButton>& fields) {
    fields.Message("OnClick", &MoreCoinsButton::OnClick);
}

// The coin box must hold a UIButtonChangeScreen, active or not. That component is destroyed but
// its object is returned, so that PutOn can add the new button in the same spot.
engine::Object& MoreCoinsButton::RemoveUsualButton(engine::Object& coinBox) {
    const auto usual = coinBox.GetComponentInChildren<UIButtonChangeScreen>(engine::Inactive::Include);
    engine::Object& holder = usual->object();
    usual->Destroy();
    return holder;
}

void MoreCoinsButton::OnClick() {
    const std::string screen = UIScreenController::Instance().GetTopScreenName();
    if (screen.empty()) {
        Flurry::LogEvent(Flurry::EVENT_MORE_COINS_CLICKED);
    } else {
        Flurry::LogEventWithAParameter(Flurry::EVENT_MORE_COINS_CLICKED, Flurry::EVENT_ARGKEY_UI_SCREENNAME, screen);
    }
    OpenCoinShop();
}

void ForceCoinScreenButton::OpenCoinShop() {
    UIScreenController::Instance().DetourPopup(UIScreens::COINS_POPUP);
}

// In front of the whole queue, where a duel's popup may be waiting. The upgrades return after it.
void UpgradeCoinboxButton::OpenCoinShop() {
    UIScreenController::Instance().PushPopup(UIScreens::COINS_POPUP);
}

}  // namespace dashmere
