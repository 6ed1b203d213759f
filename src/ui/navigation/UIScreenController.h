#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/KeyframeCurve.h"
#include "profile/catalogues/Characters.h"
#include "profile/catalogues/Hoverboards.h"
#include "ui/navigation/PopupQueue.h"
#include "ui/navigation/UIScreens.h"
#include "ui/notices/SlideInType.h"

namespace engine {
class Camera;
class TouchCamera;
class WidgetRoot;
}  // namespace engine

namespace dashmere {

class CoinLabelSizer;
class NoticeQueues;
class UIMessageHelper;
class UIScreen;
struct CelebrationReward;

// Navigates among the screens and popups by id. It keeps the stack of screens itself, and is the way to the queues of
// popups and notices. Buttons reach it by the messages that it lists in `Describe`.
class UIScreenController final : public engine::Component {
public:
    using SlideInType = dashmere::SlideInType;

    // After the root has taken its height, and before anything that it shows.
    static constexpr int CREATION_ORDER = -40;

    // Where the coin box stands.
    inline static const engine::Vec3 POPUP_DEFAULT_POSITION{-70, -25, 0};
    inline static const engine::Vec3 SCREEN_DEFAULT_POSITION{90, -60, 0};
    inline static const engine::Vec3 CELEBRATION_POPUP_POSITION{20, 16, -1};
    inline static const engine::Vec2 SAVEME_POPUP_POSITION{20, 3.5f};

    static void Describe(engine::Fields<UIScreenController>& fields);

    // `Instance` throws in a scene without menus; what may run there asks `isInstanced` first.
    static UIScreenController& Instance();
    static bool isInstanced();

    // Screens

    // Shows a screen. One that is on the stack already is returned to.
    void PushScreen(std::string_view id);
    void SwitchScreen(std::string_view id);
    void BackToPrevious();

    // Shows the front screen once loading has finished.
    void ShowMainMenu();
    void GameOverTriggered();
    void GoToMainMenuFromGame();

    // The login has changed, so a social screen may have to become its other variant.
    void FacebookLogIn(bool loggedIn);
    static bool ShouldShowOnlineScreen();

    // Empty while no screen has been shown.
    std::string GetTopScreenName() const { return _screenStack.empty() ? "" : _screenStack.back(); }

    // Empty for an id that has never been loaded.
    engine::Ref<UIScreen> GetScreenFromCache(std::string_view id) const;

    // Popups

    void QueuePopup(std::string_view id) { _popups.Queue(id); }

    // Shows it in front of the popup on screen, which waits behind it.
    void PushPopup(std::string_view id) { _popups.Push(id); }
    void ClosePopup() { _popups.Close(); }
    // Closes the popup on screen for this one, and queues it again behind it.
    void DetourPopup(std::string_view id) { _popups.Detour(id); }

    // Sees to it that the celebration of the pending rewards comes next.
    void QueueMysteryBox() { _popups.QueueMysteryBox(); }
    void ShowUnlockAnimationForCharacter(Characters::CharacterType character, int outfitIndex);
    void ShowUnlockAnimationForHoverboard(Hoverboards::BoardType board);

    // These wait for a screen over which they may be shown, and for the menus themselves.
    static void QueueFacebookPayoutPopup() { PopupQueue::RequestPayoutPopup(UIScreens::FACEBOOK_PAYOUT_POPUP); }
    static void QueueGameCenterPayoutPopup() { PopupQueue::RequestPayoutPopup(UIScreens::GAMECENTER_PAYOUT_POPUP); }

    // Empty when there is none.
    std::string GetCurrentPopupName() const { return _popups.current(); }
    // The popup that shows once the current one has closed: the one that pushed it, or the next in line.
    std::string GetNextPopupName() const { return _popups.next(); }
    bool isShowingPopup() const { return !IsPopupQueueEmpty(); }
    bool IsPopupQueueEmpty() const { return GetCurrentPopupName().empty(); }

    // Notices

    void QueueSlideIn(SlideInType type, std::string payload = {});
    void QueueErrorMessageSlidein(std::string message) { QueueSlideIn(SlideInType::ErrorMessage, std::move(message)); }
    int NumberOfMissionSetSlideIns() const;
    void QueueMessage(std::string text);

    // A text that rises and fades at that place of the world.
    void SpawnCollectText(engine::Vec3 position, std::string_view text);

    // Pays a pending reward with no celebration.
    static void PayoutWeeklyHuntReward(const CelebrationReward& reward);

    // It takes all touches while the store is busy.
    void ShowInAppPurchaseOverlay() { SetPurchaseOverlay(true); }
    void HideInAppPurchaseOverlay() { SetPurchaseOverlay(false); }
    bool IsInAppPurchaseOverlayVisible() const { return inAppPurchaseOverlay->activeInHierarchy(); }

    // With each screen and popup that is shown, and with the top screen when the last popup has closed.
    engine::Event<const std::string&> OnChangedScreen;
    engine::Event<> OnApplicationResumed;

    // At every attempt to show the next popup, also when there is none.
    engine::Event<> OnPopupShown;
    engine::Event<> OnLastPopupClosed;

    // Swallows the next `OnLastPopupClosed`.
    bool ignoreLastPopupClosed = false;

    engine::Ref<engine::WidgetRoot> root;
    engine::Ref<engine::Camera> Camera2DNormal;
    engine::Ref<engine::Camera> CameraCelebration;
    engine::Ref<engine::Camera> Camera3D;
    engine::Ref<engine::Camera> CameraOverlay2dClipping;
    engine::Ref<engine::Camera> Camera3DOverlay;
    engine::Ref<engine::Camera> CameraOverlay2d;
    engine::Ref<engine::Object> MenuElements3D;
    engine::Ref<UIMessageHelper> messageHelper;
    engine::Ref<CoinLabelSizer> coinReward;
    engine::KeyframeCurve guidelineAnimation;

private:
    friend class PopupQueue;

    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override { PauseApplication(paused); }
    void OnApplicationFocus(bool focused) override { PauseApplication(!focused); }

    void PushScreenFor(engine::Object& sender);
    void SwitchScreenFor(engine::Object& sender);
    void QueuePopupFor(engine::Object& sender);
    void PushPopupFor(engine::Object& sender);

    // Empty, with an error, when there is no such prefab.
    engine::Ref<UIScreen> LoadScreenToCache(std::string_view id, std::string_view folder, engine::Object& anchor);
    engine::Ref<UIScreen> LoadScreen(std::string_view id);
    engine::Ref<UIScreen> LoadPopup(std::string_view id);
    static bool IsPopup(std::string_view id);
    engine::Ref<UIScreen> TopScreen() const { return GetScreenFromCache(GetTopScreenName()); }

    bool MayPush(std::string_view id) const;
    void ActivateScreen(const std::string& id);
    void ShowScreen(const std::string& id);
    void SetBackgroundFor(std::string_view id);
    void ScreenDidChange(const std::string& id);
    void QueueEndGameMissionsPopupIfDue();
    engine::Routine ShowMainMenuWhenLoaded();

    void PauseApplication(bool paused);
    void ReportLeavingFromPopup() const;
    void SetPurchaseOverlay(bool visible);
    void UpdateToolkitTouchThresholds();
    void OnTokenPickUp(Characters::CharacterType character);

    engine::Ref<engine::Object> backgroundAnchor;
    engine::Ref<engine::Object> screenAnchor;
    engine::Ref<engine::Object> popupAnchor;
    engine::Ref<engine::Object> inAppPurchaseOverlay;
    engine::Ref<engine::TouchCamera> toolkitCamera;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<NoticeQueues> notices;
    bool LoadMenuOnStart = false;

    std::map<std::string, engine::Ref<UIScreen>, std::less<>> _cachedScreens;
    std::vector<std::string> _screenStack;
    PopupQueue _popups{*this};
};

}  // namespace dashmere
