/*
 * Fills a grid with rows and rebuilds it from nothing on each change: the old rows go, the
 * subclass adds its own through AddRows, the grid lays them out and the view scrolls to the top.
 * Show draws what is known at once and then asks for fresh scores, whose arrival draws the list
 * again. Hide ends the subscription and removes the rows.
 */
#include "social/screens/FriendListScreens.h"

#include "engine/device/Device.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/layout/Arrangement.h"
#include "engine/widgets/motion/ScrollBar.h"
#include "engine/widgets/motion/ScrollView.h"
#include "profile/PlayerInfo.h"
#include "social/SocialManager.h"
#include "social/friends/CachedLeaderboard.h"
#include "social/widgets/FriendHelperCrew.h"

namespace dashmere {

using namespace engine;

ENGINE_COMPONENT(LeaderboardOnlineScreen);
ENGINE_COMPONENT(FriendsOnlineScreen);

void FriendListScreen::Describe(Fields<FriendListScreen>& fields) {
    fields.Inherit<UIScreen>();
    fields.Required("FriendPrefab", &FriendListScreen::FriendPrefab);
    fields.Required("grid", &FriendListScreen::_grid);
    fields.Required("scrollBar", &FriendListScreen::_scrollBar);
    fields.Optional("facebookLogin", &FriendListScreen::facebookLogin);
    fields.Optional("gameCenterLogin", &FriendListScreen::gameCenterLogin);
}

void FriendListScreen::Show() {
    UIScreen::Show();
    SocialManager& social = SocialManager::Instance();
    // Removing first keeps one registration even if Show runs twice without a Hide between.
    social.RemoveFriendsChangedHandler(this, &FriendListScreen::ReloadFriends);
    social.AddFriendsChangedHandler(this, &FriendListScreen::ReloadFriends);
    ReloadFriends();
    social.UpdateFriendScores(Bind(this, &FriendListScreen::OnScoresUpdated));
}

void FriendListScreen::Hide() {
    UIScreen::Hide();
    SocialManager::Instance().RemoveFriendsChangedHandler(this, &FriendListScreen::ReloadFriends);
    DestroyRows(_grid->object());
}

void FriendListScreen::OnScoresUpdated(bool) {
    // The answer may come after the page has been left, when new rows would undo the clearing in
    // Hide.
    if (isLive()) ReloadFriends();
}

void FriendListScreen::ReloadFriends() {
    DestroyRows(_grid->object());
    AddRows();
    _grid->Reposition();
    Start(ScrollToTop());
}

// The list takes its height in its first frames.
Routine FriendListScreen::ScrollToTop() {
    _grid->object().GetComponentInParents<ScrollView>()->ContentChanged();
    _scrollBar->SetValue(0);
    co_await Frames(2);
    _scrollBar->SetValue(0);
}

void FriendListScreen::AddLoginRows(int number) {
    const auto add = [&](const LoginPrefabs& prefabs, const char* nameFormat, bool isBonusPaid, bool isLoggedIn) {
        // A number of 1 gives 001fb and 001gc.
        const std::string name = FormatText(nameFormat, number);
        prefabs.AddButton(*Object::Create(name, _grid->object()), name, -HALF_LOGIN_BAR_HEIGHT, isBonusPaid,
                          isLoggedIn);
    };
    const SocialManager& social = SocialManager::Instance();
    const PlayerInfo& player = PlayerInfo::Instance();
    // A player who is logged in but has no friends there still gets the row, with the login passed
    // on to the button.
    if (facebookLogin && !social.hasFacebookFriends()) {
        add(*facebookLogin, "{0:000}fb", player.hasPayedOutFacebook(), social.facebookIsLoggedIn());
    }
    if (gameCenterLogin && Device::Instance().platform == Platform::IPhone && !social.hasGameCenterFriends()) {
        add(*gameCenterLogin, "{0:000}gc", player.hasPayedOutGameCenter(), social.gamecenterIsLoggedIn());
    }
}

void LeaderboardOnlineScreen::AddRows() {
    AddLoginRows(1);
    const Friends friends = SocialManager::Instance().FriendsSortedByScore();
    // AddRanking puts the player's own row in, so even an empty cache gives one row.
    FriendHelperHighScore::AddRanking(*FriendPrefab, _grid->object(),
                                      friends.empty() ? CachedLeaderboard::Load() : friends);
}

void FriendsOnlineScreen::Describe(Fields<FriendsOnlineScreen>& fields) {
    fields.Inherit<FriendListScreen>();
    fields.Required("InvitePrefab", &FriendsOnlineScreen::InvitePrefab);
    fields.Required("CrewHeader", &FriendsOnlineScreen::CrewHeader);
    fields.Required("invitation", &FriendsOnlineScreen::_invitation);
}

void FriendsOnlineScreen::Init() {
    UIScreen::Init();
    InitializeCoinbox(nullptr, true, true, true);
}

void FriendsOnlineScreen::AddRows() {
    AddLoginRows(-1);
    int rows = 0;
    // The count before the increase is the row's name: 000000, then 000001. Login and invite rows
    // do not go through here, so they are not counted.
    const auto addRow = [&] {
        const Ref<Object> row = FriendPrefab->Instantiate(_grid->object());
        row->SetName(FormatText("{0:000000}", rows++));
        return row->GetComponent<FriendHelperCrew>();
    };
    const PlayerInfo& player = PlayerInfo::Instance();
    if (player.dummyFriendShouldShow() && !player.dummyFriendCollected()) addRow()->InitDummyFriend(true, true);
    for (const FriendPtr& someone : SocialManager::Instance().FriendsSortedByCash()) {
        // Read before addRow raises the count; taken inside the call below, it would shade the
        // wrong rows. After the bonus row, which is row 0 and shaded, the first friend is row 1
        // and plain.
        const bool isShaded = rows % 2 == 0;
        addRow()->InitFriend(someone, isShaded);
    }
    if (SocialManager::Instance().facebookIsLoggedIn()) AddInviteRow();
    CrewHeader->SetText(fmt::format("Friends ({})", rows));
    // The bonus row counts too, so it alone is enough to hide the invitation.
    _invitation->SetActive(rows == 0);
}

void FriendsOnlineScreen::AddInviteRow() {
    // The grid places the outer object, which leaves the button's own offset of half a cell
    // untouched.
    const Ref<Object> button = InvitePrefab->Instantiate(Object::Create("invite", _grid->object()));
    button->SetName("invite");
    button->SetLocalPosition({0, -_grid->cellHeight / 2, 0});
}

}  // namespace dashmere
