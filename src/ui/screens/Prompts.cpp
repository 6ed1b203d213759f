/*
 * Runs the popups that tell of an update, ask for a rating and offer a newer version.
 * WelcomePopupStarter waits for the front screen's animations and queues the first, while
 * UpdateApp hands UpdatePrompt a callback that queues the last. The button handlers close the
 * popup through UIScreenController and report the choice, and the rating popup sends both of its
 * buttons through one Answer method.
 */
#include "ui/screens/Prompts.h"

#include <fmt/core.h>

#include "common/analytics/Flurry.h"
#include "common/device/DeviceUtility.h"
#include "engine/device/Device.h"
#include "engine/device/storage/Preferences.h"
#include "engine/widgets/Label.h"
#include "profile/Globals.h"
#include "profile/PlayerInfo.h"
#include "profile/online/UpdatePrompt.h"
#include "ui/navigation/UIScreenController.h"
#include "ui/screens/FrontScreen.h"
#include "ui/widgets/buttons/Checkbox.h"

namespace dashmere {

using CharacterType = Characters::CharacterType;

ENGINE_COMPONENT(WelcomePopup);
ENGINE_COMPONENT(WelcomePopupStarter);
ENGINE_COMPONENT(RatingPopup);
ENGINE_COMPONENT(UpdateApp);

void WelcomePopup::Describe(engine::Fields<WelcomePopup>& fields) {
    fields.Inherit<UIScreen>();
    fields.Message("OkClicked", &WelcomePopup::OkClicked);
    fields.Message("CloseClicked", &WelcomePopup::CloseClicked);
}

void WelcomePopup::Show() {
    CharacterPopup::Show();
    SetCharacter(CharacterType::runner17, engine::Vec2(43, 18));
}

void WelcomePopup::OkClicked() {
    ReportOk();
    UIScreenController::Instance().ClosePopup();
}

void WelcomePopup::CloseClicked() {
    ReportClose();
    UIScreenController::Instance().ClosePopup();
}

void WelcomePopupStarter::OnEnable() {
    // The event belongs to no single FrontScreen and does not go away with this component, so
    // OnDisable has to take the listener off again.
    FrontScreen::tweensHaveFinishedAnimating().Add(this, ShowPopUpsIfNeeded);
}

void WelcomePopupStarter::OnDisable() {
    FrontScreen::tweensHaveFinishedAnimating().RemoveAll(this);
}

void WelcomePopupStarter::ShowPopUpsIfNeeded() {
    PlayerInfo& player = PlayerInfo::Instance();
    // The version check runs first and has a side effect: the version is noted as seen even while
    // the tutorial is unfinished and nothing is queued.
    if (!ShouldDisplayChangeLog() || !player.tutorialCompleted()) return;
    UIScreenController::Instance().QueuePopup(UIScreens::WELCOME_POPUP);
    player.SetLastTimeAppWasUpdatedOrInstalled(engine::DateTime::Now());
}

// Answers true once per change of version, because the call that finds a difference also stores
// the current version. With "1.0" stored and "1.1" running, it stores "1.1" and returns true; the
// next call finds the two equal and returns false.
bool WelcomePopupStarter::ShouldDisplayChangeLog() {
    const std::string current = DeviceUtility::GetBundleVersion();
    const std::string last = engine::Preferences::GetString(Globals::LAST_SEEN_BUNDLE_VERSION_KEY);
    if (last == current) return false;
    engine::Preferences::SetString(Globals::LAST_SEEN_BUNDLE_VERSION_KEY, current);
    // An empty value means that there is no earlier version to compare with, so there is no news
    // to tell. The current one has been stored above, so the next update will count.
    if (last.empty()) return false;
    PlayerInfo::Instance().SetIsFreshInstall(false);
    return true;
}

void RatingPopup::Describe(engine::Fields<RatingPopup>& fields) {
    fields.Inherit<UIScreen>();
    fields.Required("notAgainCheckBox", &RatingPopup::notAgainCheckBox);
    fields.Message("OkClicked", &RatingPopup::OkClicked);
    fields.Message("CancelClicked", &RatingPopup::CancelClicked);
}

void RatingPopup::Show() {
    CharacterPopup::Show();
    SetCharacter(CharacterType::runner01);
}

void RatingPopup::OkClicked() {
    // Going to rate also ends the asking, whatever the checkbox says; only a cancel reads it.
    Answer(Flurry::EVENT_ARGKEY_POPUPRESULT_OK, true);
    const std::string page = Globals::RATING_URL();
    // Without a page the popup has still closed and the answer is still saved.
    if (!page.empty()) engine::Device::Instance().OpenUrl(page);
}

void RatingPopup::CancelClicked() {
    Answer(Flurry::EVENT_ARGKEY_POPUPRESULT_CANCEL, notAgainCheckBox->isChecked());
}

void RatingPopup::Answer(std::string_view result, bool neverAskAgain) {
    UIScreenController& screens = UIScreenController::Instance();
    // Without this, a click that arrives while the rating popup is not the current one would close
    // some other popup and record an answer.
    if (screens.GetCurrentPopupName() != UIScreens::RATING_POPUP) return;
    screens.ClosePopup();
    PlayerInfo::Instance().SetNeverAskForRating(neverAskAgain);
    PlayerInfo::Instance().SetLastVersionRated(DeviceUtility::GetBundleVersion());
    // Names and values are two lists joined by semicolons, so their order must match: the result
    // first, then the choice about asking again.
    Flurry::LogEventWithSeveralParameters(
        Flurry::EVENT_RATING_POPUP, "Result;Should ask again",
        fmt::format("{};{}", result, neverAskAgain ? Flurry::EVENT_ARGKEY_DONTASKRATE : Flurry::EVENT_ARGKEY_ASKRATE));
}

void UpdateApp::Describe(engine::Fields<UpdateApp>& fields) {
    fields.Inherit<UIScreen>();
    fields.Required("changeListLabel", &UpdateApp::changeListLabel);
    fields.Message("OkClicked", &UpdateApp::OkClicked);
    fields.Message("CloseClicked", &UpdateApp::CloseClicked);
}

void UpdateApp::ShowIfNeeded() {
    UpdatePrompt::Instance().ShowIfNeeded(
        [] { UIScreenController::Instance().QueuePopup(UIScreens::UPDATE_APP_POPUP); });
}

void UpdateApp::AllowAgainThisSession() {
    UpdatePrompt::Instance().AllowAgainThisSession();
}

void UpdateApp::Show() {
    CharacterPopup::Show();
    // Paired with Hide, which clears it; otherwise the prompt would still count as on screen after
    // it had gone.
    UpdatePrompt::Instance().isUpdateNowOnScreen = true;
    SetCharacter(CharacterType::runner06);
    changeListLabel->SetText(UpdatePrompt::ChangeList());
}

// Here and not in the buttons' handlers, since the back key closes it too.
void UpdateApp::Hide() {
    CharacterPopup::Hide();
    UpdatePrompt::Instance().isUpdateNowOnScreen = false;
}

void UpdateApp::OkClicked() {
    UpdatePrompt::OpenStorePage();
    UIScreenController::Instance().ClosePopup();
    ReportOk();
}

void UpdateApp::CloseClicked() {
    UIScreenController::Instance().ClosePopup();
    ReportClose();
}

}  // namespace dashmere
