/*
 * Keeps the stack of screens, with the visible one last, and hands popups to PopupQueue. Buttons
 * reach it by messages whose handlers read the id from the sender, while game code calls it
 * directly. PushScreen, SwitchScreen and GameOverTriggered go through ActivateScreen, which loads
 * the prefab, rearranges the stack and passes on to ShowScreen; BackToPrevious shows the cached
 * screen beneath instead. Both routes end in ScreenDidChange, which lets waiting popups in and
 * saves changed data last.
 */
#include "ui/navigation/UIScreenController.h"

#include <algorithm>

#include "common/analytics/Flurry.h"
#include "core/Game.h"
#include "engine/base/Log.h"
#include "engine/base/text/Text.h"
#include "engine/base/time/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/content/Prefabs.h"
#include "engine/widgets/layout/WidgetRoot.h"
#include "engine/widgets/touch/TouchArea.h"
#include "missions/sets/MissionsManager.h"
#include "monetisation/interstitials/ScreenAdsManager.h"
#include "monetisation/offerwall/OfferWallManager.h"
#include "profile/PlayerInfo.h"
#include "profile/records/CelebrationReward.h"
#include "profile/text/Strings.h"
#include "runui/gameover/GameOverScreen.h"
#include "runui/pause/PauseScreen.h"
#include "runui/rewards/RewardManager.h"
#include "social/SocialManager.h"
#include "social/friends/CachedLeaderboard.h"
#include "ui/navigation/BackKey.h"
#include "ui/navigation/NavigationButtons.h"
#include "ui/navigation/StartUpLink.h"
#include "ui/navigation/UIScreen.h"
#include "ui/notices/NoticeQueues.h"
#include "ui/notices/UIMessageHelper.h"
#include "ui/screens/FrontScreen.h"
#include "ui/screens/Prompts.h"
#include "ui/widgets/amounts/CoinLabelSizer.h"
#include "world/powerups/hoverboard/Hoverboard.h"
#include "world/scenery/theme/ThemeManager.h"

namespace dashmere {
namespace {

constexpr std::string_view SCREEN_RESOURCE_PATH = "Prefabs/Screens/";
constexpr std::string_view POPUP_RESOURCE_PATH = "Prefabs/Popups/";

// These are shown as "<id>_online" or "<id>_offline".
constexpr const char* SCREENS_WITH_ONLINE_VERSION[] = {UIScreens::LEADERBOARD_SCREEN, UIScreens::FRIENDS_SCREEN};

std::string WithOnlineVariant(std::string_view id) {
    // An id that already has its suffix is not in the list and passes through unchanged, so a
    // resolved id may safely be resolved again.
    if (std::ranges::count(SCREENS_WITH_ONLINE_VERSION, id) == 0) return std::string(id);
    // The leaderboard also counts as online when a cached copy is available, even with nobody
    // logged in.
    const bool isOnline = UIScreenController::ShouldShowOnlineScreen() ||
                          (id == UIScreens::LEADERBOARD_SCREEN && CachedLeaderboard::IsAvailable());
    return std::string(id) + (isOnline ? "_online" : "_offline");
}

// The others stand on the notebook, with the main camera off.
bool ShowsLiveScene(std::string_view id) {
    return id == UIScreens::FRONT_SCREEN || id == UIScreens::INGAME_SCREEN;
}

// A prefab that is no screen would be shown as nothing, and would keep every popup behind it waiting.
bool IsScreenPrefab(const std::string& prefab) {
    if (!engine::Prefabs::Exists(prefab)) {
        engine::Log::Error("There is no screen or popup \"{}\".", prefab);
        return false;
    }
    if (!engine::Prefabs::Load(prefab)->GetComponent<UIScreen>()) {
        engine::Log::Error("\"{}\" is neither a screen nor a popup.", prefab);
        return false;
    }
    return true;
}

std::string TargetOfButton(const engine::Object& sender) {
    const auto button = sender.GetComponent<UIButtonChangeScreen>();
    // A sender without the button component gives an empty id, which then fails the prefab check
    // and is logged.
    return button ? button->ScreenNameToOpen : "";
}

void AdvanceMissionSetIfStuck() {
    MissionsManager& missions = MissionsManager::Instance();
    if (!missions.IsCurrentSetComplete()) return;
    missions.SetCurrentMissionSet(missions.FollowingMissionSet());
    engine::Log::Warning(
        "you completed all missions but was not sent to next mission set, this should never happen, but this fixes it");
}

void CelebrateUnlock(const CelebrationReward& reward) {
    // The reward is added before the popup is queued, since queueing may show the celebration at
    // once and it has to find the reward.
    RewardManager::AddRewardToUnlock(reward);
    UIScreenController::Instance().QueueMysteryBox();
}

}  // namespace

ENGINE_COMPONENT(UIScreenController);

void UIScreenController::Describe(engine::Fields<UIScreenController>& fields) {
    using Self = UIScreenController;
    // The code uses the required references without testing them, so a prefab has to fill them
    // all. An empty mainCamera is looked up at the first background change.
    fields.Required("root", &Self::root);
    fields.Required("backgroundAnchor", &Self::backgroundAnchor);
    fields.Required("screenAnchor", &Self::screenAnchor);
    fields.Required("popupAnchor", &Self::popupAnchor);
    fields.Required("toolkitCamera", &Self::toolkitCamera);
    fields.Required("Camera2DNormal", &Self::Camera2DNormal);
    fields.Required("CameraCelebration", &Self::CameraCelebration);
    fields.Required("Camera3D", &Self::Camera3D);
    fields.Required("CameraOverlay2dClipping", &Self::CameraOverlay2dClipping);
    fields.Required("Camera3DOverlay", &Self::Camera3DOverlay);
    fields.Required("CameraOverlay2d", &Self::CameraOverlay2d);
    fields.Required("MenuElements3D", &Self::MenuElements3D);
    fields.Required("inAppPurchaseOverlay", &Self::inAppPurchaseOverlay);
    fields.Required("notices", &Self::notices);
    fields.Required("messageHelper", &Self::messageHelper);
    fields.Optional("coinReward", &Self::coinReward);
    fields.Optional("guidelineAnimation", &Self::guidelineAnimation);
    fields.Optional("mainCamera", &Self::mainCamera);
    fields.Optional("LoadMenuOnStart", &Self::LoadMenuOnStart);

    // These names are the contract with the buttons: they are the enum names that the senders
    // relay, so renaming one side alone breaks the link silently.
    fields.Message("PushScreen", &Self::PushScreenFor);
    fields.Message("SwitchScreen", &Self::SwitchScreenFor);
    fields.Message("BackToPrevious", &Self::BackToPrevious);
    fields.Message("GoToMainMenuFromGame", &Self::GoToMainMenuFromGame);
    fields.Message("QueuePopup", &Self::QueuePopupFor);
    fields.Message("PushPopup", &Self::PushPopupFor);
    fields.Message("ClosePopup", &Self::ClosePopup);
}

UIScreenController& UIScreenController::Instance() {
    // Dereferenced without a test, so code that may run with no controller in the scene asks
    // isInstanced first, as RequestPayoutPopup does.
    return *engine::SceneInstance<UIScreenController>();
}

bool UIScreenController::isInstanced() {
    return static_cast<bool>(engine::SceneInstance<UIScreenController>());
}

void UIScreenController::OnCreate() {
    PlayerInfo::Instance().OnTokenCollected.Add(this, &UIScreenController::OnTokenPickUp);
}

void UIScreenController::OnStart() {
    HideInAppPurchaseOverlay();
    if (LoadMenuOnStart) ShowMainMenu();
    PlayerInfo::Instance().BragCompleted();
    AdvanceMissionSetIfStuck();
    notices->PreloadAllSlideIn();
    UpdateToolkitTouchThresholds();
    engine::Screen::OnResized().Add(this, &UIScreenController::UpdateToolkitTouchThresholds);
}

void UIScreenController::PushScreen(std::string_view id) {
    if (id == UIScreens::FRONT_SCREEN && GetTopScreenName() == UIScreens::GAMEOVER_SCREEN) GoToMainMenuFromGame();
    // A refused push changes nothing: the stack and the visible screen stay as they are.
    if (!MayPush(id)) return;
    if (id == UIScreens::FRONT_SCREEN) UIScreens::RememberLeaving(GetTopScreenName());
    ActivateScreen(WithOnlineVariant(id));
}

bool UIScreenController::MayPush(std::string_view id) const {
    // Pausing needs a run with a living runner. The back key, the pause button and
    // PauseApplication all arrive here, so none of them can pause after a death.
    if (id == UIScreens::PAUSE_SCREEN) {
        const auto game = engine::SceneInstance<Game>();
        return game && !game->isDead;
    }
    if (id == UIScreens::INGAME_SCREEN && GetTopScreenName() == UIScreens::PAUSE_SCREEN) {
        // While the pause screen reports that it is waiting, a second request to return to the run
        // is dropped.
        return !TopScreen().As<PauseScreen>()->IsWaiting();
    }
    return true;
}

void UIScreenController::SwitchScreen(std::string_view id) {
    const std::string target = WithOnlineVariant(id);
    // The target is loaded before the old screen is taken off, so an id with no prefab leaves the
    // player where they were.
    if (!LoadScreen(target)) return;
    if (const auto leaving = TopScreen()) {
        // The old screen leaves the stack, unlike with a push: [front, friends_offline] switched
        // to friends_online becomes [front, friends_online], and going back leads to front.
        _screenStack.pop_back();
        leaving->Hide();
    }
    ActivateScreen(target);
}

void UIScreenController::BackToPrevious() {
    if (_screenStack.size() < 2) {
        engine::Log::Error("Tried to remove the only screen in the stack. You dun goofed.");
        return;
    }
    // Fetched before the pop, because afterwards the top is already the screen beneath.
    const auto leaving = TopScreen();
    _screenStack.pop_back();
    leaving->Hide();

    const std::string id = GetTopScreenName();
    TopScreen()->Show();
    SetBackgroundFor(id);
    ScreenDidChange(id);
}

void UIScreenController::PushScreenFor(engine::Object& sender) {
    // A back-key handler on the sender takes precedence over a button component, so a screen
    // object can push the screen behind it.
    const auto backKey = sender.GetComponent<BackBtnBehaviourAndroid>();
    PushScreen(backKey ? backKey->ScreenNameToOpen : TargetOfButton(sender));
}

void UIScreenController::SwitchScreenFor(engine::Object& sender) {
    SwitchScreen(TargetOfButton(sender));
}

void UIScreenController::QueuePopupFor(engine::Object& sender) {
    QueuePopup(TargetOfButton(sender));
}

void UIScreenController::PushPopupFor(engine::Object& sender) {
    PushPopup(TargetOfButton(sender));
}

void UIScreenController::ShowMainMenu() {
    // The menu may appear only some frames later, so callers cannot count on the front screen
    // being on top when this returns.
    Start(ShowMainMenuWhenLoaded());
}

engine::Routine UIScreenController::ShowMainMenuWhenLoaded() {
    while (engine::Time::RealNow() < StartUpLink::Instance().continueTime) co_await engine::NextFrame();
    ThemeManager::Instance().ForceRefresh();
    ActivateScreen(UIScreens::FRONT_SCREEN);
}

// The run, its coins and best, and the missions and boxes that they finish all land in one save, once the screen shows.
void UIScreenController::GameOverTriggered() {
    // A repeated trigger stops here, so a run is completed only once.
    if (GetTopScreenName() == UIScreens::GAMEOVER_SCREEN) return;
    // The hold lasts to the end of the function and so spans ActivateScreen, whose ScreenDidChange
    // also asks for a save.
    const PlayerInfo::SaveHold oneSave;
    PlayerInfo::Instance().RunCompleted();
    MissionsManager::Instance().SetInRun(false);
    ActivateScreen(UIScreens::GAMEOVER_SCREEN);
}

void UIScreenController::GoToMainMenuFromGame() {
    // Without a Game in the scene there is no run to wind up, and only the rewards and the screen
    // change remain.
    if (const auto game = engine::SceneInstance<Game>()) {
        MissionsManager::Instance().SetInRun(false);
        game->StartTopMenu();
        game->TriggerPause(false);
        Hoverboard::Instance().OnCooldownOver();
    }
    // These rewards are paid out directly; no celebration is queued for them on this path.
    for (const CelebrationReward& reward : RewardManager::GetWeeklyHuntRewardsToUnlock()) {
        PayoutWeeklyHuntReward(reward);
    }
    ActivateScreen(UIScreens::FRONT_SCREEN);
}

bool UIScreenController::ShouldShowOnlineScreen() {
    const SocialManager& social = SocialManager::Instance();
    // A login still in progress counts as online, so the offline version does not flash up
    // meanwhile. Either service is enough by itself.
    return social.facebookIsLoggedIn() || social.facebookState() == SocialManager::FacebookState::LoggingIn ||
           !social.gamecenterIsLoggedOut();
}

void UIScreenController::FacebookLogIn(bool loggedIn) {
    if (loggedIn) MissionsManager::Instance().PlayerDidThis(MissionTarget::FacebookLoggedIn, 1);
    const std::string top = GetTopScreenName();
    for (const char* base : SCREENS_WITH_ONLINE_VERSION) {
        // Switches only if the version on show no longer fits. After a login friends_offline
        // becomes friends_online, while a leaderboard already online from its cache stays. The
        // base id is passed on so that SwitchScreen picks the version.
        if (top.starts_with(base) && WithOnlineVariant(base) != top) SwitchScreen(base);
    }
    if (loggedIn && top == UIScreens::GAMEOVER_SCREEN) TopScreen().As<GameOverScreen>()->FacebookLoggedIn();
}

engine::Ref<UIScreen> UIScreenController::GetScreenFromCache(std::string_view id) const {
    const auto found = _cachedScreens.find(id);
    // Gives an empty reference for a screen that was never loaded and does not load it, so callers
    // can ask about a screen without creating it.
    return found == _cachedScreens.end() ? nullptr : found->second;
}

engine::Ref<UIScreen> UIScreenController::LoadScreen(std::string_view id) {
    return LoadScreenToCache(id, SCREEN_RESOURCE_PATH, *screenAnchor);
}

bool UIScreenController::IsPopup(std::string_view id) {
    return IsScreenPrefab(std::string(POPUP_RESOURCE_PATH) + std::string(id));
}

engine::Ref<UIScreen> UIScreenController::LoadPopup(std::string_view id) {
    return LoadScreenToCache(id, POPUP_RESOURCE_PATH, *popupAnchor);
}

engine::Ref<UIScreen> UIScreenController::LoadScreenToCache(std::string_view id, std::string_view folder,
                                                            engine::Object& anchor) {
    // The key is the id without its folder, so a screen and a popup must not share an id: the
    // second would get the first one's object.
    if (auto cached = GetScreenFromCache(id)) return cached;
    const std::string path = std::string(folder) + std::string(id);
    // A failure is not cached, so the next request checks the prefab and logs again.
    if (!IsScreenPrefab(path)) return nullptr;
    auto screen = engine::Prefabs::Instantiate(path, anchor)->GetComponent<UIScreen>();
    // Stored before Init, so a lookup made during Init finds this screen and does not build
    // another.
    _cachedScreens.emplace(id, screen);
    screen->Init();
    return screen;
}

void UIScreenController::ActivateScreen(const std::string& id) {
    const auto screen = LoadScreen(id);
    if (!screen) return;
    // The handler has to exist before ShowScreen, because UpdateScreenBackKey uses the top
    // screen's handler without testing for it.
    BackBtnBehaviourAndroid::AddToScreen(screen->object(), id);

    // An id stands on the stack at most once. Activating gameover on [front, gameover, characters,
    // boards] hides the last two and leaves [front, gameover]; a new id is added at the end and
    // hides the former top.
    const auto stacked = std::ranges::find(_screenStack, id);
    if (stacked == _screenStack.end()) {
        if (const auto covered = TopScreen()) covered->Hide();
        _screenStack.push_back(id);
    } else {
        // The ids are copied and later erased by value, since a Hide that changed the stack would
        // make the iterator useless.
        const std::vector<std::string> above(stacked + 1, _screenStack.end());
        for (const std::string& left : above) GetScreenFromCache(left)->Hide();
        std::erase_if(_screenStack, [&](const std::string& kept) { return std::ranges::count(above, kept) > 0; });
    }
    ShowScreen(id);
}

void UIScreenController::ShowScreen(const std::string& id) {
    const auto screen = GetScreenFromCache(id);
    SetBackgroundFor(id);
    ScreenAdsManager::Instance().SetAllowCache(InterstitialLocations::AllowsCaching(id));
    screen->Show();
    // A popup may be open while the screen beneath changes, and the new top screen must then not
    // hear the back key.
    _popups.UpdateScreenBackKey();
    // The broadcast reaches active objects, so it comes after Show has activated the screen.
    screenAnchor->Broadcast("Refresh");
    if (const auto gameOver = screen.As<GameOverScreen>()) {
        // The game-over screen is set up in two halves around the celebration. With rewards
        // pending, the second half is left to PopupQueue, which runs it when the celebration
        // closes; with none it follows at once.
        gameOver->SetupBeforeMysteryBox();
        if (RewardManager::rewardsToUnlockCount() > 0) {
            QueuePopup(UIScreens::MYSTERYBOX_POPUP);
        } else {
            gameOver->SetupAfterMysteryBox();
        }
    }
    // PopupQueue raises this event for popups too, so listeners may receive a popup's id;
    // ScreenDidChange below is for screens only.
    OnChangedScreen(id);
    ScreenDidChange(id);
}

void UIScreenController::SetBackgroundFor(std::string_view id) {
    if (ShowsLiveScene(id)) {
        // A notebook that was never loaded has nothing to hide, so it is not created just for
        // that.
        if (const auto notebook = GetScreenFromCache(UIScreens::NOTEBOOK_BACKGROUND)) notebook->Hide();
    } else if (const auto notebook =
                   LoadScreenToCache(UIScreens::NOTEBOOK_BACKGROUND, SCREEN_RESOURCE_PATH, *backgroundAnchor)) {
        notebook->Show();
        notebook->object().Broadcast("CreatePanel");
        notebook->object().Broadcast("Refresh");
    }
    // The reference is kept once found, so the same camera can be turned on again after a notebook
    // screen has turned it off.
    if (!mainCamera) mainCamera = engine::Camera::Main();
    if (mainCamera) mainCamera->SetEnabled(ShowsLiveScene(id));
}

void UIScreenController::ScreenDidChange(const std::string& id) {
    if (id != UIScreens::INGAME_SCREEN) messageHelper->DisableShowLabel();
    OfferWallManager::Instance().ScreenDidChange(id);
    // Payout popups asked for during a run are held back there, and each screen change gives them
    // another chance.
    _popups.TryQueuePayoutPopups();
    if (id == UIScreens::FRONT_SCREEN || id == UIScreens::GAMEOVER_SCREEN) StartUpLink::Instance().OnRefreshAllowed();
    if (id == UIScreens::FRONT_SCREEN) QueueEndGameMissionsPopupIfDue();
    // Saving comes last so that it includes what the steps above changed, such as the flags of the
    // missions popup.
    PlayerInfo::Instance().SaveIfDirty();
    SocialManager::Instance().SaveIfDirty();
}

void UIScreenController::QueueEndGameMissionsPopupIfDue() {
    PlayerInfo& player = PlayerInfo::Instance();
    // Returning here leaves the flags untouched, so the popup stays due and is tried again at a
    // later change to the front screen.
    if (!FrontScreen::HaveButtonsTweened()) return;
    if (!player.shouldShowMission2Popup() || player.hasShownMission2Popup()) return;
    // Both flags change before the popup is queued, since queueing can show it at once and raise
    // events; a call made from there finds it no longer due.
    player.SetShouldShowMission2Popup(false);
    player.SetHasShownMission2Popup(true);
    QueuePopup(UIScreens::TUTORIAL_END_GAME_MISSIONS);
}

void UIScreenController::ShowUnlockAnimationForCharacter(Characters::CharacterType character, int outfitIndex) {
    CelebrationReward reward;
    reward.origin = CelebrationRewardOrigin::CharacterUnlock;
    reward.rewardType = CelebrationRewardType::character;
    reward.characterType = character;
    reward.characterOutfitIndex = outfitIndex;
    CelebrateUnlock(reward);
}

void UIScreenController::ShowUnlockAnimationForHoverboard(Hoverboards::BoardType board) {
    CelebrationReward reward;
    reward.origin = CelebrationRewardOrigin::BoardUnlock;
    reward.rewardType = CelebrationRewardType::specialBoard;
    reward.boardType = board;
    CelebrateUnlock(reward);
}

void UIScreenController::OnTokenPickUp(Characters::CharacterType character) {
    const Characters::Model& model = Characters::characterData.at(character);
    // The price is the number of tokens needed. With a price of 50, the 49th token ends here and
    // the 50th goes on.
    if (PlayerInfo::Instance().GetCollectedTokens(character) < model.Price) return;
    Flurry::LogEventWithAParameter(Flurry::EVENT_CHARACTER_UNLOCKED, Flurry::EVENT_ARGKEY_ID,
                                   engine::ToLower(Strings::Get(model.name)));
    // Characters of another unlock type get no celebration here. The outfit passed is index 0.
    if (model.unlockType == Characters::UnlockType::tokens) ShowUnlockAnimationForCharacter(character, 0);
}

void UIScreenController::PayoutWeeklyHuntReward(const CelebrationReward& reward) {
    RewardManager::Payout(reward);
}

void UIScreenController::QueueSlideIn(SlideInType type, std::string payload) {
    notices->QueueSlideIn(type, std::move(payload));
}

int UIScreenController::NumberOfMissionSetSlideIns() const {
    return notices->CountQueued(SlideInType::MissionSet);
}

void UIScreenController::QueueMessage(std::string text) {
    notices->QueueMessage(std::move(text));
}

void UIScreenController::SpawnCollectText(engine::Vec3 position, std::string_view text) {
    notices->SpawnCollectText(position, text);
}

void UIScreenController::PauseApplication(bool paused) {
    if (!paused) {
        OnApplicationResumed();
        return;
    }
    // Only a run in progress needs the pause screen; menus stay as they are. MayPush can still
    // refuse it when the runner is dead.
    if (GetTopScreenName() == UIScreens::INGAME_SCREEN) PushScreen(UIScreens::PAUSE_SCREEN);
    // Saved on the way out, because the system may end an app in the background without further
    // notice.
    PlayerInfo::Instance().SaveIfDirty();
    UpdateApp::AllowAgainThisSession();
    if (isShowingPopup()) ReportLeavingFromPopup();
}

void UIScreenController::ReportLeavingFromPopup() const {
    const engine::Platform platform = engine::Device::Instance().platform;
    const char* event = platform == engine::Platform::Android  ? Flurry::EVENT_HOME_BUTTON_PRESSED
                        : platform == engine::Platform::IPhone ? Flurry::EVENT_BACK_BTN_PRESSED
                                                               : "Editor back btn pressed";
    // Joins the names of the screen and the popup with an underscore, so popup P over screen S is
    // reported as S_P, and as plain P when the stack is empty.
    const std::string screen = _screenStack.empty() ? "" : GetTopScreenName() + "_";
    Flurry::LogEventWithAParameter(event, Flurry::EVENT_ARGKEY_UI_SCREENNAME, screen + GetCurrentPopupName());
}

void UIScreenController::SetPurchaseOverlay(bool visible) {
    inAppPurchaseOverlay->SetActive(visible);
    // The 3D camera is off exactly while the overlay is visible.
    Camera3D->SetEnabled(!visible);
}

void UIScreenController::UpdateToolkitTouchThresholds() {
    constexpr float INCHES = 0.1f;
    constexpr float PIXELS_WITHOUT_DENSITY = 30;
    const float dpi = engine::Screen::Dpi();
    // A tenth of an inch keeps the threshold equal to the finger on any display: 320 dpi gives 32
    // pixels. A density of zero or less means it is unknown, and 30 pixels are used.
    const float pixels = dpi > 0 ? dpi * INCHES : PIXELS_WITHOUT_DENSITY;
    toolkitCamera->SetThresholds(pixels, pixels);
}

}  // namespace dashmere
