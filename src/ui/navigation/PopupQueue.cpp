#include "ui/navigation/PopupQueue.h"

#include <algorithm>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "presentation/runner/CharacterModel.h"
#include "profile/PlayerInfo.h"
#include "runui/gameover/GameOverScreen.h"
#include "ui/carousels/BoardScreen.h"
#include "ui/models/UIModelController.h"
#include "ui/navigation/BackKey.h"
#include "ui/navigation/UIScreen.h"
#include "ui/navigation/UIScreenController.h"
#include "ui/notices/UIMessageHelper.h"

namespace dashmere {
namespace {

// They outlast the lack of a controller.
struct PayoutRequests {
    std::set<std::string, std::less<>> ids;
};

}  // namespace

void PopupQueue::RequestPayoutPopup(const std::string& id) {
    engine::Service<PayoutRequests>().ids.insert(id);
    if (UIScreenController::isInstanced()) UIScreenController::Instance()._popups.TryQueuePayoutPopups();
}

void PopupQueue::TryQueuePayoutPopups() {
    auto& requests = engine::Service<PayoutRequests>().ids;
    const std::string screen = _controller.GetTopScreenName();
    if (requests.empty() || screen.empty()) return;
    if (screen == UIScreens::INGAME_SCREEN) {
        engine::Log::Info("Cannot show payout popup on this screen");
        return;
    }
    if (requests.erase(UIScreens::FACEBOOK_PAYOUT_POPUP)) Queue(UIScreens::FACEBOOK_PAYOUT_POPUP);
    if (PlayerInfo::Instance().tutorialCompleted() && requests.erase(UIScreens::GAMECENTER_PAYOUT_POPUP)) {
        Queue(UIScreens::GAMECENTER_PAYOUT_POPUP);
    }
}

// The celebration opens every pending reward at once, so the queue holds it once: a second would find nothing to open.
// Any other popup that is asked for twice is shown twice.
bool PopupQueue::HoldsCelebration(std::string_view id) const {
    return id == UIScreens::MYSTERYBOX_POPUP && std::ranges::find(_popupQueue, id) != _popupQueue.end();
}

void PopupQueue::Queue(std::string_view id) {
    if (HoldsCelebration(id) || !UIScreenController::IsPopup(id)) return;
    _controller.messageHelper->DisableShowLabel();
    _popupQueue.emplace_back(id);
    if (!_popupActive) ActivateNextPopup();
}

void PopupQueue::Push(std::string_view id) {
    if (_popupQueue.empty()) return Queue(id);
    if (!UIScreenController::IsPopup(id)) return;
    if (const auto covered = _controller.GetScreenFromCache(current())) covered->Hide();
    _popupQueue.emplace_front(id);
    ActivateNextPopup();
}

// A celebration that waits further back comes forward.
void PopupQueue::QueueMysteryBox() {
    if (current() == UIScreens::MYSTERYBOX_POPUP) return;
    std::erase(_popupQueue, UIScreens::MYSTERYBOX_POPUP);
    Push(UIScreens::MYSTERYBOX_POPUP);
}

void PopupQueue::Close() {
    if (_popupQueue.empty()) return;
    const std::string closed = current();
    _popupQueue.pop_front();
    if (const auto popup = _controller.GetScreenFromCache(closed)) popup->Hide();
    if (const auto boards = _controller.GetScreenFromCache(UIScreens::BOARD_SCREEN).As<BoardScreen>()) {
        boards->resetBoardAnimation = true;
    }

    _popupActive = false;
    if (_popupQueue.empty()) _controller.OnChangedScreen(_controller.GetTopScreenName());
    if (!_popupActive) ActivateNextPopup();
    if (closed == UIScreens::MYSTERYBOX_POPUP) ReturnFromCelebration();
    if (_popupQueue.empty()) ReportLastClosed();
}

// The detour is queued before the popup closes, so that no moment passes with no popup on the screen, in which the
// screen below would take its turn and could let an advert in.
void PopupQueue::Detour(std::string_view id) {
    const std::string left = current();
    Queue(id);
    Close();
    Queue(left);
}

void PopupQueue::ActivateNextPopup() {
    _controller.OnPopupShown();
    ActivateAnchors(_popupQueue.empty());
    UpdateScreenBackKey();
    if (_popupQueue.empty()) return;

    // It counts as active before it is loaded and shown, since either may queue the next.
    _popupActive = true;
    const std::string id = current();
    const auto popup = _controller.LoadPopup(id);
    const auto screen = _controller.TopScreen();
    if (id == UIScreens::MYSTERYBOX_POPUP && screen) screen->Hide();
    popup->Show();
    popup->object().Broadcast("CreatePanel");
    BackBtnBehaviourAndroid::AddToPopup(popup->object(), id);
    _controller.OnChangedScreen(id);
}

void PopupQueue::ReturnFromCelebration() const {
    const auto screen = _controller.TopScreen();
    if (!screen) return;
    screen->Show();
    if (const auto gameOver = screen.As<GameOverScreen>()) gameOver->SetupAfterMysteryBox();
}

void PopupQueue::ReportLastClosed() const {
    if (!_controller.OnLastPopupClosed) return;
    if (!std::exchange(_controller.ignoreLastPopupClosed, false)) _controller.OnLastPopupClosed();
}

void PopupQueue::UpdateScreenBackKey() const {
    const auto screen = _controller.TopScreen();
    if (screen) screen->GetComponent<BackBtnBehaviourAndroid>()->SetEnabled(_popupQueue.empty());
}

// The menus' models are drawn in front of all popups, so they leave while one shows.
void PopupQueue::ActivateAnchors(bool active) const {
    UIModelController::Instance().SetScreenAnchorsActive(active);
    const bool isOnBoards = _controller.GetTopScreenName() == UIScreens::BOARD_SCREEN;
    for (const auto& model :
         _controller.MenuElements3D->GetComponentsInChildren<CharacterModel>(engine::Inactive::Include)) {
        if (!active) {
            model->StopIdleAnimations();
        } else if (!isOnBoards) {
            model->StartIdleAnimations(ModelScreen::Character);
        }
    }
}

}  // namespace dashmere
