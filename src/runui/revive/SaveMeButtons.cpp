/*
 * The buttons of the revive offer and the layout of its price. Taking or declining the offer is
 * passed on to SaveMeManager, which holds the price and settles the outcome, while the shop button
 * opens the coins popup as a detour. The price is written when the button is enabled, and the key
 * is then placed by the width of that text.
 */
#include "runui/revive/SaveMeButtons.h"

#include "engine/widgets/Label.h"
#include "runui/revive/SaveMeManager.h"
#include "runui/revive/SaveMePopup.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {

namespace {

constexpr float CANCEL_IGNORED_SECONDS = 1;

// A narrow price leaves the key a little more room. The width is in font sizes.
float KeyOffset(float priceWidth) {
    constexpr float UNITS_PER_WIDTH = 17.5f;
    // A width of 0.4 gives (17.5 + 10) * 0.4 = 11, and one of 1.2 gets no extra and gives 21.
    const float extra = priceWidth < 0.5f ? 10.0f : priceWidth < 0.8f ? 5.0f : priceWidth < 1 ? 2.0f : 0.0f;
    return (UNITS_PER_WIDTH + extra) * priceWidth;
}

}  // namespace

ENGINE_COMPONENT(SaveMeButton);
ENGINE_COMPONENT(SaveMeButtonContentLocation);
ENGINE_COMPONENT(SaveMeCancelButton);
ENGINE_COMPONENT(SaveMeCoinScreenButton);

void SaveMeButton::Describe(engine::Fields<SaveMeButton>& fields) {
    fields.Required("saveMePrice", &SaveMeButton::saveMePrice);
    fields.Message("OnClick", &SaveMeButton::OnClick);
}

void SaveMeButton::OnEnable() {
    // Read again whenever the offer appears, because the price rises between revives of a run.
    saveMePrice->SetText(std::to_string(SaveMeManager::GetNumberOfKeysToSaveMe()));
}

void SaveMeButton::OnClick() {
    SaveMeManager::AcceptOffer();
}

void SaveMeButtonContentLocation::Describe(engine::Fields<SaveMeButtonContentLocation>& fields) {
    fields.Required("saveMePrice", &SaveMeButtonContentLocation::saveMePrice);
    fields.Required("priceKey", &SaveMeButtonContentLocation::priceKey);
}

void SaveMeButtonContentLocation::OnEnable() {
    saveMePrice->object().SetLocalX(-priceKey->localScale().x / 2);
    priceKey->SetLocalX(KeyOffset(saveMePrice->relativeSize().x));
}

void SaveMeCancelButton::Describe(engine::Fields<SaveMeCancelButton>& fields) {
    fields.Required("saveMePopup", &SaveMeCancelButton::saveMePopup);
    fields.Message("OnClick", &SaveMeCancelButton::OnClick);
}

void SaveMeCancelButton::OnClick() {
    // With 2.2 of the 3 seconds left the offer has stood for 0.8 and the click is dropped; with
    // 1.9 left it has stood for 1.1 and the click declines.
    const float shownFor = saveMePopup->getAnimationDuration() - saveMePopup->getAnimationTimeLeft();
    if (shownFor > CANCEL_IGNORED_SECONDS) CloseSaveMe();
}

void SaveMeCancelButton::CloseSaveMe() {
    SaveMeManager::DeclineOffer();
}

void SaveMeCoinScreenButton::Describe(engine::Fields<SaveMeCoinScreenButton>& fields) {
    fields.Message("OnClick", &SaveMeCoinScreenButton::OnClick);
}

void SaveMeCoinScreenButton::OnClick() {
    UIScreenController::Instance().DetourPopup(UIScreens::COINS_POPUP);
}

}  // namespace dashmere
