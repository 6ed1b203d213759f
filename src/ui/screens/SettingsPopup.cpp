/*
 * Sizes the settings sheet to its visible rows, and drives the option switches and the privacy
 * notice. Show first decides which rows apply, then shortens the sheet by one row height for each
 * hidden row and lays out the grid again. The option buttons write to Settings and redraw their
 * text and icon through the shared ShowOption. The privacy notice is not a queued popup, so it
 * closes by destroying its own object and handles the back key itself.
 */
#include "ui/screens/SettingsPopup.h"

#include "common/analytics/Flurry.h"
#include "common/device/DeviceUtility.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/scene/content/Prefabs.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/layout/Arrangement.h"
#include "profile/Globals.h"
#include "profile/Settings.h"
#include "profile/text/Strings.h"
#include "social/SocialManager.h"
#include "ui/navigation/BackKey.h"
#include "ui/navigation/UIScreens.h"

namespace dashmere {
namespace {

const engine::Setting POLICY_PAGE("privacy.policyUrl");

// The height of one row.
constexpr float SCALE_INCREASE = 62;
constexpr int FIRST_API_LEVEL_WITH_OWN_SWITCH = 16;
constexpr float PRIVACY_NOTICE_NEARER = 100;

// Needs both a login that includes Facebook and consolidated Facebook friends; a login state of
// Both is not enough while the friends are still unconsolidated.
bool CanLogOut() {
    const Globals::LogInState state = Globals::GetLoginState();
    const bool isLoggedIn = state == Globals::LogInState::Facebook || state == Globals::LogInState::Both;
    return isLoggedIn && SettingsPopup::AreFacebookFriendsConsolidated();
}

}  // namespace

ENGINE_COMPONENT(SettingsPopup);
ENGINE_COMPONENT(SoundButton);
ENGINE_COMPONENT(SettingsReminderBtn);
ENGINE_COMPONENT(PrivacyPolicyButton);
ENGINE_COMPONENT(PrivacyPolicyPopUp);

void SettingsPopup::Describe(engine::Fields<SettingsPopup>& fields) {
    fields.Inherit<UIScreen>();
    fields.Required("fillParent", &SettingsPopup::fillParent);
    fields.Required("fill", &SettingsPopup::fill);
    fields.Required("grid", &SettingsPopup::grid);
    fields.Required("gameCenterButton", &SettingsPopup::gameCenterButton);
    fields.Required("logOutFBButton", &SettingsPopup::logOutFBButton);
    fields.Required("messagesButton", &SettingsPopup::messagesButton);
}

bool SettingsPopup::IsMessagesButtonActive() {
    // Level 15 still shows the row, level 16 no longer does.
    return DeviceUtility::GetApiLevelAndroid() < FIRST_API_LEVEL_WITH_OWN_SWITCH;
}

bool SettingsPopup::AreFacebookFriendsConsolidated() {
    // The state is a set of bit flags, so this tests the Facebook bit alone and ignores any others
    // that are set.
    return (SocialManager::Instance().consolidationState() & SocialManager::FACEBOOK_CONSOLIDATED) != 0;
}

void SettingsPopup::Init() {
    UIScreen::Init();
    // Kept before the first shortening. Shorten measures from this height each time, so showing
    // the popup repeatedly does not shrink the sheet further.
    originalFillScale = fill->localScale().y;
}

void SettingsPopup::Show() {
    UIScreen::Show();
    gameCenterButton->SetActive(false);
    logOutFBButton->SetActive(CanLogOut());
    messagesButton->SetActive(IsMessagesButtonActive());
    // Reads activeSelf, so the rows must have been switched by now. The 1 counts the game center
    // row, which is hidden above in every case. With the log-out row hidden too and the messages
    // row shown, that makes 2 rows: the sheet loses 124 and its parent goes to y = -62.
    Shorten(1 + !logOutFBButton->activeSelf() + !messagesButton->activeSelf());
    grid->Reposition();
}

// The sheet hangs from its top, so it moves down by half of what it loses to stay in the middle.
void SettingsPopup::Shorten(int rows) {
    const float loss = SCALE_INCREASE * static_cast<float>(rows);
    fill->SetLocalScale({fill->localScale().x, originalFillScale - loss, 1});
    fillParent->SetLocalY(-loss / 2);
}

void OptionButton::Describe(engine::Fields<OptionButton>& fields) {
    fields.Required("iconOff", &OptionButton::iconOff);
    fields.Required("label", &OptionButton::label);
    fields.Message("OnClick", &OptionButton::Click);
}

void OptionButton::ShowOption(bool isOn, const std::string& text) {
    label->SetText(text);
    iconOff->SetActive(!isOn);
}

// It reads off while another application's audio has silenced the game.
void SoundButton::OnEnable() {
    SetupButton(Settings::optionSound() && !Settings::anotherSoundIsPlayingOnDevice());
}

// While other audio plays, the tap goes to ToggleCurrentSoundOption instead of flipping the stored
// option here. The row is then redrawn from optionSound() alone, whereas OnEnable also weighs the
// other audio.
void SoundButton::Click() {
    if (Settings::anotherSoundIsPlayingOnDevice()) {
        Settings::ToggleCurrentSoundOption();
    } else {
        Settings::SetOptionSound(!Settings::optionSound());
    }
    SetupButton(Settings::optionSound());
}

void SoundButton::SetupButton(bool isOn) {
    ShowOption(isOn, Strings::Get(isOn ? StringID::SETTINGS_POPUP_SOUND_ON : StringID::SETTINGS_POPUP_SOUND_OFF));
}

void SettingsReminderBtn::Click() {
    Settings::SetOptionReminder(!Settings::optionReminder());
    SetupButton();
}

// Reads the option itself, so it serves both OnCreate and Click and shows what Settings holds
// after the change.
void SettingsReminderBtn::SetupButton() {
    const bool isOn = Settings::optionReminder();
    ShowOption(isOn, Strings::Get(isOn ? StringID::SETTINGS_POPUP_REMINDER_ON : StringID::SETTINGS_POPUP_REMINDER_OFF));
}

void PrivacyPolicyButton::Describe(engine::Fields<PrivacyPolicyButton>& fields) {
    fields.Required("myScreen", &PrivacyPolicyButton::myScreen);
    fields.Message("OnClick", &PrivacyPolicyButton::OnClick);
}

void PrivacyPolicyButton::OnClick() {
    const auto notice = engine::Prefabs::Instantiate("Prefabs/Popups/PrivacyPolicyPopup", myScreen->object());
    // A smaller z is nearer: a notice whose prefab stands at -20 ends up at -120.
    notice->SetLocalZ(notice->localPosition().z - PRIVACY_NOTICE_NEARER);
}

void PrivacyPolicyPopUp::Describe(engine::Fields<PrivacyPolicyPopUp>& fields) {
    fields.Message("ClosePopup", &PrivacyPolicyPopUp::ClosePopup);
    fields.Message("ReadPrivacyPolicy", &PrivacyPolicyPopUp::ReadPrivacyPolicy);
}

void PrivacyPolicyPopUp::ClosePopup() {
    // Logged before Destroy, while the object that gives the name still stands.
    Flurry::LogClosePressedOnPopup(UIScreens::GetFlurryPopUpWithOkAndCloseName(name()));
    object().Destroy();
}

void PrivacyPolicyPopUp::ReadPrivacyPolicy() {
    Flurry::LogOkPressedOnPopup(UIScreens::GetFlurryPopUpWithOkAndCloseName(name()));
    object().Destroy();
    const std::string page = engine::Config::Text(POLICY_PAGE);
    // With no page configured, the button only closes the notice.
    if (!page.empty()) engine::Device::Instance().OpenUrl(page);
}

void PrivacyPolicyPopUp::Update() {
    // Stands in for the screen's own back key handler, which is disabled while the notice is up.
    if (TakeBackKey()) ClosePopup();
}

void PrivacyPolicyPopUp::LeaveBackKeyToScreen(bool leave) {
    // Looked up on the first call and kept for the one in OnDestroy, which must enable the same
    // handler again or the screen would stay deaf to the back key. If no parent has a handler,
    // nothing is switched.
    if (!_screenBackKey) _screenBackKey = object().GetComponentInParents<BackBtnBehaviourAndroid>();
    if (_screenBackKey) _screenBackKey->SetEnabled(leave);
}

}  // namespace dashmere
