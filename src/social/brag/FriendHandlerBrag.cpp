/*
 * Shows the friends' ranking after a game and finds out whom the player has passed. Reload chooses
 * between the offline block and the list, which appears two frames later with live friends or,
 * failing those, the cached ones. A live list also fills the brag list, sends the messages once
 * and enables the button that leads to the popups. ClearEverything precedes each change of view,
 * and the brag list lasts until EndBragging.
 */
#include "social/brag/FriendHandlerBrag.h"

#include <algorithm>

#include "core/GameStats.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/layout/Arrangement.h"
#include "engine/widgets/motion/ScrollView.h"
#include "platform/Bridge.h"
#include "profile/PlayerInfo.h"
#include "social/SocialManager.h"
#include "social/brag/BragPopups.h"
#include "social/friends/CachedLeaderboard.h"
#include "social/widgets/FriendRow.h"
#include "social/widgets/LoginButton.h"
#include "ui/layout/ScrollViewHeightResizer.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {
namespace {

using namespace engine;

// The live list also has the room of the login button that stands over the cached one.
constexpr float LIVE_LIST_HEIGHT_CHANGE = -40;
// Both are added to the position the list had at creation; they are not positions themselves.
constexpr float LIVE_LIST_Y = 37;
constexpr float CACHED_LIST_Y = -6;

}  // namespace

ENGINE_COMPONENT(FriendHandlerBrag);
ENGINE_COMPONENT(GameOverOfflineHelper);

void FriendHandlerBrag::Describe(Fields<FriendHandlerBrag>& fields) {
    using Self = FriendHandlerBrag;
    fields.Required("friendNoBragPrefab", &Self::friendNoBragPrefab);
    fields.Optional("facebookLogin", &Self::facebookLogin);
    fields.Required("FacebookLoginButtonParent", &Self::FacebookLoginButtonParent);
    fields.Required("gettingLabel", &Self::gettingLabel);
    fields.Required("OfflineParent", &Self::OfflineParent);
    fields.Required("offlineLoginButton", &Self::offlineLoginButton);
    fields.Required("facebookBonus", &Self::facebookBonus);
    fields.Required("gameCenterBonus", &Self::gameCenterBonus);
    fields.Required("OnlineBothNoBragParent", &Self::OnlineBothNoBragParent);
    fields.Required("OnlineBothNoBragGrid", &Self::OnlineBothNoBragGrid);
    fields.Required("heightResizerBothNoBrag", &Self::heightResizerBothNoBrag);
    fields.Required("bragButton", &Self::bragButton);
    fields.Optional("preBragPopupString", &Self::preBragPopupString);
}

Ref<FriendHandlerBrag> FriendHandlerBrag::Instance() {
    // A missing panel is only logged, and the null reference is still returned, so callers that
    // can run without a panel must test it.
    if (!InstanceSlot<FriendHandlerBrag>())
        Log::Error("FriendHandlerBrag _instance was null when you tried to access it!");
    return InstanceSlot<FriendHandlerBrag>();
}

void FriendHandlerBrag::OnCreate() {
    InstanceSlot<FriendHandlerBrag>() = this;
    // Measured once, before PlaceList changes anything. PlaceList starts from these values each
    // time, so repeated reloads don't add up their shifts.
    initialPositionBothGrid = OnlineBothNoBragParent->localPosition();
    initialHeightBothGrid = heightResizerBothNoBrag->Height();
}

// The new best's own celebration hides the screen for a while, before the player has had the chance to brag.
void FriendHandlerBrag::OnDisable() {
    // The panel can be disabled when no controller exists, and then there is no popup to ask
    // about.
    if (!UIScreenController::isInstanced()) return;
    if (UIScreenController::Instance().GetCurrentPopupName() != UIScreens::MYSTERYBOX_POPUP) EndBragging();
}

void FriendHandlerBrag::EndBragging() {
    _bragList.clear();
    PlayerInfo::Instance().BragCompleted();
}

void FriendHandlerBrag::ClearEverything() {
    // A list that is still waiting to appear, or a scroll still being held, would otherwise go on
    // working in the view that replaces this one.
    StopAllRoutines();
    DestroyRows(OnlineBothNoBragGrid->object());
    DestroyRows(*FacebookLoginButtonParent);
    for (const auto& block : {gettingLabel, OfflineParent, OnlineBothNoBragParent}) block->SetActive(false);
    bragButton->object().SetActive(false);
}

void FriendHandlerBrag::ShowGettingReadyLabel() {
    ClearEverything();
    gettingLabel->SetActive(true);
}

void FriendHandlerBrag::GoOffline() {
    ClearEverything();
    OfflineParent->SetActive(true);
    OfflineParent->Broadcast("CreatePanel");
    offlineLoginButton->Init(false);
    const auto& player = PlayerInfo::Instance();
    // The bonus marks show only while the bonus for that login has not been paid out.
    facebookBonus->SetActive(!player.hasPayedOutFacebook());
    // Gone with its button once the block has started.
    if (gameCenterBonus) gameCenterBonus->SetActive(!player.hasPayedOutGameCenter());
}

void FriendHandlerBrag::Reload() {
    // The offline block is the last resort: a cached leaderboard is preferred to it even when the
    // online screen should not be shown.
    if (!UIScreenController::ShouldShowOnlineScreen() && !CachedLeaderboard::IsAvailable()) return GoOffline();
    ClearEverything();
    // Started after ClearEverything, which would stop it. Two reloads in quick succession
    // therefore leave a single list to come.
    Start(ShowFriendListSoon());
}

Routine FriendHandlerBrag::ShowFriendListSoon() {
    co_await Frames(2);
    ShowFriendList();
}

// Only live friends are bragged to.
void FriendHandlerBrag::ShowFriendList() {
    const bool isLive = SocialManager::Instance().hasFacebookFriends();
    if (!isLive) ShowLoginButton();
    // With neither live nor cached friends, the login button is all that is shown.
    if (!isLive && !CachedLeaderboard::IsAvailable()) return;

    const Friends friends = isLive ? SocialManager::Instance().FriendsSortedByScore() : CachedLeaderboard::Load();
    OnlineBothNoBragParent->SetActive(true);
    const int friendsAbove =
        FriendHelperHighScore::AddRanking(*friendNoBragPrefab, OnlineBothNoBragGrid->object(), friends);
    // A live list of initial height 300 becomes 260 high and moves by 37; a cached one keeps 300
    // and moves by -6.
    PlaceList(isLive ? LIVE_LIST_HEIGHT_CHANGE : 0, isLive ? LIVE_LIST_Y : CACHED_LIST_Y);
    bragButton->object().SetActive(isLive);
    // The button may still be enabled from an earlier list, so it starts disabled and has to earn
    // its state again.
    bragButton->DisableButton();
    // NotePassed also fills the brag list, so it must run before the friends are notified. A
    // cached list never gets that far.
    if (isLive && NotePassed(friends)) {
        bragButton->EnableButton();
        // The list can be shown several times after one game; the flag keeps the friends from
        // being told again.
        if (!GameStats::Instance().bragNotifyDone) BragNotifyFriends();
    }
    Start(ScrollToPlayer(friendsAbove));
}

void FriendHandlerBrag::ShowLoginButton() {
    if (!facebookLogin) return;
    facebookLogin->AddButton(*FacebookLoginButtonParent, "facebookLoginButton", -THREE_QUARTERS_LOGIN_BAR_HEIGHT,
                             PlayerInfo::Instance().hasPayedOutFacebook(),
                             SocialManager::Instance().facebookIsLoggedIn());
}

// Whether the player has gained a place. A friend whom they have only equalled gives that, but is not told.
bool FriendHandlerBrag::NotePassed(const Friends& friends) {
    for (const FriendPtr& beaten : SocialManager::Instance().FriendsJustBeaten()) {
        // The list survives reloads, so friends found before are recognised by their user id and
        // not added twice.
        if (std::ranges::count(_bragList, beaten->userid, &Friend::userid) == 0) _bragList.push_back(beaten);
    }
    const PlayerInfo& player = PlayerInfo::Instance();
    return std::ranges::any_of(friends, [&](const FriendPtr& someone) {
        // With an old best of 1000 and a new one of 1500, friends at 1001 to 1500 count; one at
        // 1000 had already been equalled, and one at 1501 is still ahead.
        return someone->score > player.oldHighestScore() && someone->score <= player.highestScore();
    });
}

void FriendHandlerBrag::PlaceList(float heightChange, float y) {
    OnlineBothNoBragGrid->Reposition();
    OnlineBothNoBragParent->SetLocalPosition(initialPositionBothGrid + Vec3(0, y, 0));
    heightResizerBothNoBrag->SetHeight(initialHeightBothGrid + heightChange);
    heightResizerBothNoBrag->RearrangeWidgets();
}

// One friend shows above the player, as far as the list's end allows. The list returns to its top while it takes its
// height, so it is held in place over those frames.
Routine FriendHandlerBrag::ScrollToPlayer(int friendsAbove) {
    constexpr int SETTLING_FRAMES = 5;
    const auto view = OnlineBothNoBragGrid->object().GetComponentInParents<ScrollView>();
    // With five friends above and cells 60 high, the offset is 4 * 60 = 240, which puts the fifth
    // friend at the top and the player below. With none or one above, it is 0.
    const float offset = static_cast<float>(std::max(0, friendsAbove - 1)) * OnlineBothNoBragGrid->cellHeight;
    // This makes six passes, the first of them before any waiting.
    for (int frame = 0; frame <= SETTLING_FRAMES; ++frame) {
        view->ContentChanged();
        // The move below is relative, so without this reset the second pass would scroll to 480
        // instead of 240.
        view->ResetPosition();
        view->MoveRelative({0, offset, 0});
        view->RestrictWithinBounds(true);
        co_await NextFrame();
    }
}

void FriendHandlerBrag::BragNotifyFriends() const {
    SocialManager::Instance().BragNotify(PlayerInfo::Instance().oldHighestScore(), _bragList);
    // Besides preventing a second message, this makes BragPopup show its message button as used.
    GameStats::Instance().bragNotifyDone = true;
}

void FriendHandlerBrag::CompletedBrag() {
    EndBragging();
    // ShowFriendList clears nothing itself, so the old rows and the login button have to go first.
    ClearEverything();
    ShowFriendList();
}

void GameOverOfflineHelper::Describe(Fields<GameOverOfflineHelper>& fields) {
    using Self = GameOverOfflineHelper;
    fields.Optional("FacebookLoginButton", &Self::FacebookLoginButton);
    fields.Optional("GameCenterLoginButton", &Self::GameCenterLoginButton);
    fields.Optional("FacebookIcon", &Self::FacebookIcon);
    fields.Optional("GameCenterIcon", &Self::GameCenterIcon);
}

void GameOverOfflineHelper::OnStart() {
    // Only a block with both buttons is rearranged: Game Center's goes, and the other moves to its
    // parent's origin. GoOffline tests gameCenterBonus for this reason.
    if (!FacebookLoginButton || !GameCenterLoginButton) return;
    GameCenterLoginButton->SetActive(false);
    GameCenterLoginButton->Destroy();
    FacebookLoginButton->SetLocalX(0);
}

}  // namespace dashmere
