/*
 * Shows the login page with the player's own runner on a stage. The page is arranged once on
 * creation; Show then listens for screen changes and casts the runner, and Hide undoes both.
 * UpdateCharacter recasts or clears the runner as popups come and go.
 */
#include "duels/screens/DuelsScreenOffline.h"

#include "duels/widgets/DuelStage.h"
#include "engine/device/Device.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {

ENGINE_COMPONENT(DuelsScreenOffline);

void DuelsScreenOffline::Describe(engine::Fields<DuelsScreenOffline>& fields) {
    fields.Inherit<UIScreen>();
    fields.Required("facebookOffline", &DuelsScreenOffline::_facebookOffline);
    fields.Required("gcOffline", &DuelsScreenOffline::_gcOffline);
    fields.Optional("noGcFacebookPosition", &DuelsScreenOffline::_noGcFacebookPosition);
    fields.Required("stage", &DuelsScreenOffline::_stage);
}

void DuelsScreenOffline::ArrangeForCurrentPlatform() {
    if (engine::Device::Instance().platform != engine::Platform::Android) return;
    _gcOffline->SetActive(false);
    _facebookOffline->SetLocalPosition(_noGcFacebookPosition);
}

void DuelsScreenOffline::Show() {
    UIScreen::Show();
    auto& onChangedScreen = UIScreenController::Instance().OnChangedScreen;
    // Showing twice without a Hide between would otherwise leave two handlers for one event.
    onChangedScreen.RemoveAll(this);
    onChangedScreen.Add(this, &DuelsScreenOffline::UpdateCharacter);
    UpdateCharacter();
}

void DuelsScreenOffline::Hide() {
    UIScreen::Hide();
    // Unhooked before the stage is cleared, so no later screen change casts the runner for a
    // hidden page.
    UIScreenController::Instance().OnChangedScreen.RemoveAll(this);
    _stage->Clear();
}

// The runner would be drawn over a popup.
void DuelsScreenOffline::UpdateCharacter() {
    if (UIScreenController::Instance().isShowingPopup()) return _stage->Clear();
    _stage->Cast(Duellist::Player(), std::nullopt).PlayBreathAnimation(true);
}

}  // namespace dashmere
