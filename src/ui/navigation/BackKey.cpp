/*
 * Turns one press of the back key into one action by the screen or popup in front. AddToScreen and
 * AddToPopup choose that action from the id when the navigation code shows something, and leave a
 * handler that is already there alone. On a press the handler first puts away a visible purchase
 * overlay; otherwise it asks to quit, closes the revive popup, or relays a navigation message
 * whose name is its screenChangeType. The quit question is shared with ExitButton, and its answer
 * comes back through the native alert's event.
 */
#include "ui/navigation/BackKey.h"

#include <algorithm>

#include "common/analytics/Flurry.h"
#include "engine/base/time/Time.h"
#include "engine/device/NativeAlerts.h"
#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "profile/PlayerInfo.h"
#include "runui/revive/SaveMeButtons.h"
#include "social/SocialManager.h"
#include "ui/navigation/MessageCenter.h"
#include "ui/navigation/NavigationButtons.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {
namespace {

constexpr const char* QUIT_BUTTON = "Quit";

constexpr const char* SCREENS_THAT_LEAD_TO_THE_FRONT[] = {
    UIScreens::GAMEOVER_SCREEN,
    UIScreens::CHARACTER_SCREEN,
    UIScreens::BOARD_SCREEN,
    UIScreens::TROPHY_SCREEN,
    UIScreens::UPGRADE_SCREEN,
    UIScreens::COINS_SCREEN,
    UIScreens::EARN_COINS_SCREEN,
    UIScreens::FRIENDS_SCREEN_ONLINE,
    UIScreens::FRIENDS_SCREEN_OFFLINE,
    UIScreens::LEADERBOARD_SCREEN_ONLINE,
    UIScreens::LEADERBOARD_SCREEN_OFFLINE,
};

struct LastTakenPress {
    std::int64_t frame = -1;
};

// The running game and the pause screen lead to each other, so the key toggles between them. An id
// outside the list gives an empty name; the front screen is one of these, and AddToScreen makes
// its handler ask to quit instead.
std::string ScreenBehind(std::string_view id) {
    if (id == UIScreens::INGAME_SCREEN) return UIScreens::PAUSE_SCREEN;
    if (id == UIScreens::PAUSE_SCREEN) return UIScreens::INGAME_SCREEN;
    return std::ranges::count(SCREENS_THAT_LEAD_TO_THE_FRONT, id) > 0 ? UIScreens::FRONT_SCREEN : "";
}

void ReportBackKey(const UIScreenController& screens) {
    const std::string place = screens.isShowingPopup() ? screens.GetCurrentPopupName() : screens.GetTopScreenName();
    Flurry::LogEventWithAParameter(Flurry::EVENT_BACK_BTN_PRESSED, Flurry::EVENT_ARGKEY_UI_SCREENNAME,
                                   place.empty() ? "Null" : place);
}

}  // namespace

ENGINE_COMPONENT(BackBtnBehaviourAndroid);
ENGINE_COMPONENT(ExitButton);

bool TakeBackKey() {
    if (!engine::Input::WasPressed(engine::Key::Escape)) return false;
    const std::int64_t frame = engine::Time::Frame();
    // The frame is stored by the same step that tests it. With a press in frame 500, the first
    // caller finds an older number and gets true; a second caller in that frame finds 500 and gets
    // false.
    return std::exchange(engine::Service<LastTakenPress>().frame, frame) != frame;
}

void QuitConfirmation::AskToQuit() {
    engine::NativeAlerts& alerts = engine::NativeAlerts::Instance();
    alerts.OnButtonClicked.Add(this, &QuitConfirmation::alertButtonClickedEvent);
    alerts.Show({"Alert", "Are you sure you want to quit the game?", {QUIT_BUTTON, "Return"}, 1});
}

void QuitConfirmation::alertButtonClickedEvent(const std::string& buttonText) {
    // The alert's event is shared, so the subscription made by AskToQuit ends with the first
    // answer, whichever button it was.
    engine::NativeAlerts::Instance().OnButtonClicked.RemoveAll(this);
    if (buttonText != QUIT_BUTTON) return;
    // Both saves come before Quit, which ends the program.
    PlayerInfo::Instance().SaveIfDirty();
    SocialManager::Instance().SaveIfDirty();
    engine::Application::Current().Quit();
}

void BackBtnBehaviourAndroid::Describe(engine::Fields<BackBtnBehaviourAndroid>& fields) {
    fields.Optional("target", &BackBtnBehaviourAndroid::target);
    fields.Optional("screenChangeType", &BackBtnBehaviourAndroid::screenChangeType);
    fields.Optional("ScreenNameToOpen", &BackBtnBehaviourAndroid::ScreenNameToOpen);
}

void BackBtnBehaviourAndroid::AddToScreen(engine::Object& screen, std::string_view id) {
    if (screen.GetComponent<BackBtnBehaviourAndroid>()) return;
    const auto handler = screen.AddComponent<BackBtnBehaviourAndroid>();
    handler->ScreenNameToOpen = ScreenBehind(id);
    if (id == UIScreens::FRONT_SCREEN) handler->screenChangeType = ScreenChangeType::ExitGame;
}

void BackBtnBehaviourAndroid::AddToPopup(engine::Object& popup, std::string_view id) {
    if (id == UIScreens::MYSTERYBOX_POPUP || popup.GetComponent<BackBtnBehaviourAndroid>()) return;
    popup.AddComponent<BackBtnBehaviourAndroid>()->screenChangeType =
        id == UIScreens::SAVE_ME_POPUP ? ScreenChangeType::SaveMePopup : ScreenChangeType::ClosePopup;
}

// The celebration takes the key itself.
void BackBtnBehaviourAndroid::Update() {
    // The popup's name is tested first because TakeBackKey uses up the press: asking it first
    // would leave nothing for the celebration.
    if (UIScreenController::Instance().GetCurrentPopupName() != UIScreens::MYSTERYBOX_POPUP && TakeBackKey()) Send();
}

void BackBtnBehaviourAndroid::Send() {
    UIScreenController& screens = UIScreenController::Instance();
    // The overlay takes the whole press, so the screen below neither acts nor reports it.
    if (screens.IsInAppPurchaseOverlayVisible()) return screens.HideInAppPurchaseOverlay();
    if (!isLive()) return;
    Act();
    ReportBackKey(screens);
}

void BackBtnBehaviourAndroid::Act() {
    if (screenChangeType == ScreenChangeType::ExitGame) {
        // While a popup is queued the key must not bring up the quit question over it.
        if (UIScreenController::Instance().IsPopupQueueEmpty()) AskToQuit();
        return;
    }
    if (screenChangeType == ScreenChangeType::SaveMePopup) return SaveMeCancelButton::CloseSaveMe();

    // The enum name itself is the message, so it has to match a name that UIScreenController
    // registers in Describe.
    const std::string_view functionName = engine::NameOf(screenChangeType);
    UIButtonChangeScreen::CheckId(*this, functionName, ScreenNameToOpen);
    MessageCenter::Relay(target, functionName, object());
}

}  // namespace dashmere
