/*
 * Holds the buttons that change screens, send a named message or start a run. UIBasicButton calls
 * Send at the chosen touch event; the change-screen and message buttons then broadcast through
 * MessageCenter, with their own object as sender so that the receiver can read the id from it. The
 * run button skips the messages and drives Game and UIScreenController directly.
 */
#include "ui/navigation/NavigationButtons.h"

#include "common/analytics/Flurry.h"
#include "core/Game.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "missions/events/DZEventsManager.h"
#include "runui/revive/SaveMeManager.h"
#include "ui/navigation/MessageCenter.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {
namespace {

void ReportMoreCoinsClick() {
    const std::string screen = UIScreenController::Instance().GetTopScreenName();
    // With no screen on the stack there is no name to attach, so the event goes out without its
    // parameter.
    if (screen.empty()) return Flurry::LogEvent(Flurry::EVENT_MORE_COINS_CLICKED);
    Flurry::LogEventWithAParameter(Flurry::EVENT_MORE_COINS_CLICKED, Flurry::EVENT_ARGKEY_UI_SCREENNAME, screen);
}

}  // namespace

ENGINE_COMPONENT(UIButtonChangeScreen);
ENGINE_COMPONENT(UIButtonMessageCenter);
ENGINE_COMPONENT(UIButtonGame);
ENGINE_COMPONENT(UIGameOverScreenButton);
ENGINE_COMPONENT(UIStartGameButton);

void UIButtonChangeScreen::Describe(engine::Fields<UIButtonChangeScreen>& fields) {
    fields.Inherit<UIBasicButton>();
    fields.Optional("target", &UIButtonChangeScreen::target);
    fields.Optional("screenChangeType", &UIButtonChangeScreen::screenChangeType);
    fields.Optional("ScreenNameToOpen", &UIButtonChangeScreen::ScreenNameToOpen);
    fields.Optional("useSend", &UIButtonChangeScreen::useSend);
}

void UIButtonChangeScreen::CheckId(const engine::Component& sender, std::string_view functionName,
                                   std::string_view id) {
    // BackToPrevious and ClosePopup act on whatever is in front and need no id. An empty id is
    // only logged here; the caller still sends the message.
    const bool needsId = functionName == "PushScreen" || functionName == "SwitchScreen" || functionName == "QueuePopup";
    if (needsId && id.empty()) engine::Log::Error("{} tried to send an empty Change Screen message", sender.name());
}

// Pushing the coin shop hides the popup that this button is on, so the button then sends nothing more.
void UIButtonChangeScreen::Send() {
    if (!useSend) return;
    if (ScreenNameToOpen == UIScreens::COINS_POPUP) {
        ReportMoreCoinsClick();
        UIScreenController& screens = UIScreenController::Instance();
        // With no popup showing, the button stays live and its ordinary message below opens the
        // shop.
        if (screens.isShowingPopup()) screens.PushPopup(UIScreens::COINS_POPUP);
    }
    if (!isLive()) return;

    const std::string_view functionName = engine::NameOf(screenChangeType);
    CheckId(*this, functionName, ScreenNameToOpen);
    MessageCenter::Relay(target, functionName, object());
}

void UIButtonChangeScreen::SetScreenNameAndDoNotUseSendMessage(std::string id) {
    ScreenNameToOpen = std::move(id);
    // The id remains readable by whoever handles the button, while Send returns at its first line.
    useSend = false;
}

void UIButtonMessageCenter::Describe(engine::Fields<UIButtonMessageCenter>& fields) {
    fields.Inherit<UIBasicButton>();
    fields.Optional("target", &UIButtonMessageCenter::target);
    fields.Optional("functionName", &UIButtonMessageCenter::functionName);
}

void UIButtonMessageCenter::Send() {
    if (isLive() && !functionName.empty()) MessageCenter::Relay(target, functionName, object());
}

void UIButtonGame::Describe(engine::Fields<UIButtonGame>& fields) {
    fields.Inherit<UIBasicButton>();
    fields.Optional("messageType", &UIButtonGame::messageType);
}

void UIButtonGame::Send() {
    // The other values, including the default _notSet, make the button do nothing.
    if (messageType != GameMessage::StartNewRun) return;
    UIScreenController& screens = UIScreenController::Instance();
    const auto game = engine::SceneInstance<Game>();
    if (!game) return screens.PushScreen(UIScreens::GAMEOVER_SCREEN);

    // Board and revive state are put back before the branch, so a player sent to the duels screen
    // has them reset just like one who starts a run here.
    DZEventsManager::RestoreBoardAfterEventIfNeeded();
    SaveMeManager::ResetSaveMeForNewRun();
    if (LeadsToDuels()) return screens.PushScreen(UIScreens::DUELS_SCREEN);
    game->StartNewRun(false);
    screens.PushScreen(UIScreens::INGAME_SCREEN);
}

bool UIGameOverScreenButton::LeadsToDuels() const {
    // Read at the click, so it reflects the run that has just been played.
    return Game::Instance().isDuel;
}

}  // namespace dashmere
