/*
 * Keeps the duel page in step with the social services and the duel service. Show subscribes to
 * their events and starts a load; when friends or duels change, _friends is rebuilt, _state is
 * derived from the duel service and RefreshUiState draws either the list or the notice. A full
 * refresh is requested only when friends, registration and the minimum interval allow it;
 * otherwise the page is drawn from what is already known. Friend rows are kept between redraws and
 * refilled, while login rows are built anew.
 */
#include "duels/screens/DuelsScreenOnline.h"

#include <algorithm>

#include "duels/screens/DuelResultPopup.h"
#include "duels/screens/DuelVSPopup.h"
#include "duels/screens/DuelsNotice.h"
#include "duels/service/DuelManager.h"
#include "engine/device/Device.h"
#include "engine/widgets/layout/Arrangement.h"
#include "engine/widgets/motion/ScrollView.h"
#include "profile/PlayerInfo.h"
#include "profile/online/UpdatePrompt.h"
#include "social/SocialManager.h"
#include "social/widgets/LoginButton.h"
#include "ui/navigation/UIScreenController.h"

namespace dashmere {
namespace {

constexpr float HALF_LOGIN_BAR_HEIGHT = 22;

// The list is ordered by its rows' names, which begin with these numbers.
enum Slot { GAME_SERVICE_SLOT, SOCIAL_NETWORK_SLOT, FIRST_FRIEND_SLOT };

// The order of declaration is the sort order of the list, since SortFriends compares these values.
enum class Group { Expiring, Finished, YourTurn, Open, Waiting };

// Padding to three digits makes the order by name equal the order by number: slot 2 gives
// "002_child" and slot 10 "010_child", while a bare "10" would come before "2".
std::string RowName(int slot) {
    return engine::FormatText("{0:000}_child", slot);
}

Group GroupOf(const FriendPtr& opponent) {
    const DuelManager& duels = DuelManager::Instance();
    const std::optional<Duel> duel = duels.FindDuelWithUserId(opponent->userid);
    switch (duels.GetDuelState(duel)) {
        case DuelState::Finished: return Group::Finished;
        // The state is WaitingForMe only for a duel that exists, so the optional can be
        // dereferenced here.
        case DuelState::WaitingForMe: return duel->isExpiring() ? Group::Expiring : Group::YourTurn;
        case DuelState::WaitingForOpponent:
        case DuelState::WaitingForSystem: return Group::Waiting;
        // Friends without a duel and those whose duel expired both land here, as both can be
        // challenged anew.
        default: return Group::Open;
    }
}

std::vector<int> UserIdsOf(const Friends& friends) {
    std::vector<int> ids;
    for (const auto& each : friends) ids.push_back(each->userid);
    return ids;
}

}  // namespace

ENGINE_COMPONENT(DuelsScreenOnline);

void DuelsScreenOnline::Describe(engine::Fields<DuelsScreenOnline>& fields) {
    using Self = DuelsScreenOnline;
    fields.Inherit<UIScreen>();
    fields.Required("duelsFriendCell", &Self::_duelsFriendCell);
    fields.Required("loginToGc", &Self::_loginToGc);
    fields.Required("loginToFb", &Self::_loginToFb);
    fields.Required("grid", &Self::_grid);
    fields.Required("draggablePanel", &Self::_draggablePanel);
    fields.Required("onlineState", &Self::_onlineState);
    fields.Required("notReadyState", &Self::_notReadyState);
    fields.Required("comeBackLaterMessage", &Self::_comeBackLaterMessage);
    fields.Required("firstDownload", &Self::_firstDownload);
    fields.Required("invitation", &Self::_invitation);
    fields.Message("StartLoadingDuelsOnScreen", &Self::StartLoadingDuelsOnScreen);
    fields.Message("UpdateAppButtonPressed", &Self::UpdateAppButtonPressed);
}

void DuelsScreenOnline::Show() {
    UIScreen::Show();
    // The handlers must be in place before loading starts, because the end of a download is
    // reported only through onDuelRefreshCompleted.
    Subscribe();
    StartLoadingDuelsOnScreen();
}

void DuelsScreenOnline::Hide() {
    UIScreen::Hide();
    Unsubscribe();
}

// A screen is shown again without being hidden when it is pushed while on top.
void DuelsScreenOnline::Subscribe() {
    using Self = DuelsScreenOnline;
    Unsubscribe();
    SocialManager& social = SocialManager::Instance();
    social.AddFriendsConsolidatedHandler(this, &Self::OnSocialManagerCallback);
    social.AddFriendsChangedHandler(this, &Self::OnFriendsChanged);
    social.onRegisterUserCompleted.Add(this, &Self::OnSocialManagerCallback);
    // A full refresh and a change to a single duel lead to the same redraw of the whole page.
    DuelManager::Instance().onDuelRefreshCompleted.Add(this, &Self::AdaptToDuelManagerState);
    DuelManager::Instance().onDuelChanged.Add(this, &Self::AdaptToDuelManagerState);
    UIScreenController::Instance().OnChangedScreen.Add(this, &Self::OnChangedScreen);
}

void DuelsScreenOnline::Unsubscribe() {
    using Self = DuelsScreenOnline;
    SocialManager& social = SocialManager::Instance();
    social.RemoveFriendsConsolidatedHandler(this, &Self::OnSocialManagerCallback);
    social.RemoveFriendsChangedHandler(this, &Self::OnFriendsChanged);
    social.onRegisterUserCompleted.RemoveAll(this);
    DuelManager::Instance().onDuelRefreshCompleted.RemoveAll(this);
    DuelManager::Instance().onDuelChanged.RemoveAll(this);
    UIScreenController::Instance().OnChangedScreen.RemoveAll(this);
}

void DuelsScreenOnline::StartLoadingDuelsOnScreen() {
    GetFriends();
    // When a download has started, drawing is left to the event that ends it; otherwise the
    // present state is drawn at once.
    if (!DownloadDuelsIfNecessary()) RefreshUiState();
}

void DuelsScreenOnline::GetFriends() {
    _friends = SortFriends(SocialManager::Instance().FriendsSortedByScore());
}

Friends DuelsScreenOnline::SortFriends(Friends friends) {
    // GroupOf is the sort key and runs on each comparison, looking up the duel every time, so it
    // should stay cheap. Stability preserves the order by score inside a group.
    std::ranges::stable_sort(friends, {}, GroupOf);
    return friends;
}

bool DuelsScreenOnline::DownloadDuelsIfNecessary() {
    const SocialManager& social = SocialManager::Instance();
    // The server can be asked about duels only once the friends are consolidated and the local
    // user is registered under a nonzero id.
    const bool isKnownToServer =
        social.consolidatedFriendsCompleted() && social.isRegisterUserCompleted() && social.localUserId() != 0;
    // An empty friend list never causes a request; the page then goes straight to drawing, where
    // the invitation is shown.
    if (_friends.empty() || !isKnownToServer || !DuelManager::Instance().shouldRefreshAllDuels()) return false;
    DuelManager::Instance().RefreshAllDuels(social.localUserId(), UserIdsOf(_friends));
    return true;
}

void DuelsScreenOnline::OnSocialManagerCallback(bool success) {
    _comeBackLaterMessage->SetActive(!success);
    if (success) {
        StartLoadingDuelsOnScreen();
    } else {
        _state = DuelsOnlineScreenState::CouldNotDownloadDuels;
    }
}

void DuelsScreenOnline::OnFriendsChanged() {
    // Duels with people who are no longer friends are dropped first, so that the redraw below does
    // not see them.
    DuelManager::Instance().SetFriends(UserIdsOf(SocialManager::Instance().FriendsSortedByCash()));
    AdaptToDuelManagerState();
}

void DuelsScreenOnline::AdaptToDuelManagerState() {
    GetFriends();
    const DuelManager& duels = DuelManager::Instance();
    // The order decides which page wins: a failure hides a call to update, and both hide the list
    // even when the service is Ready. If no branch matches, _state keeps its value and the same
    // page is drawn again.
    if (duels.state() == DuelManagerState::Error || duels.lastResultCode() == DuelResultCode::ServerOffline) {
        _state = DuelsOnlineScreenState::CouldNotDownloadDuels;
    } else if (duels.lastResultCode() == DuelResultCode::VersionTooOld) {
        _state = DuelsOnlineScreenState::NeedToUpdate;
    } else if (duels.state() == DuelManagerState::Ready) {
        _state = DuelsOnlineScreenState::Online;
    }
    RefreshUiState();
}

void DuelsScreenOnline::RefreshUiState() {
    // The list and the notice exclude each other. The notice activates itself in its Show methods,
    // so only the Online case has to turn it off.
    _onlineState->SetActive(_state == DuelsOnlineScreenState::Online);
    switch (_state) {
        case DuelsOnlineScreenState::Online: _notReadyState->object().SetActive(false); return FillScrollView();
        case DuelsOnlineScreenState::CouldNotDownloadDuels: return _notReadyState->ShowCouldNotDownload();
        case DuelsOnlineScreenState::NeedToUpdate: return _notReadyState->ShowNeedToUpdate();
    }
}

void DuelsScreenOnline::FillScrollView() {
    FillLoginRows();
    FillFriendRows();
    _firstDownload->SetActive(false);
    _invitation->SetActive(_friends.empty());
    // Rows must exist before the grid places them, and the scroll view must measure the placed
    // rows before it can pull the content back within bounds.
    _grid->Reposition();
    _draggablePanel->ContentChanged();
    _draggablePanel->RestrictWithinBounds(true);
}

void DuelsScreenOnline::FillLoginRows() {
    for (const auto& row : {_fbCell, _gcCell}) {
        if (row) row->Destroy();
    }
    const PlayerInfo& player = PlayerInfo::Instance();
    const SocialManager& social = SocialManager::Instance();
    // The social network's row also stays while the duels are not Ready, even if friends from
    // there are known.
    if (!social.hasFacebookFriends() || DuelManager::Instance().state() != DuelManagerState::Ready) {
        // Logged in but without friends means that fetching them did not work, so the button
        // offers a retry.
        const bool hasFailed = social.facebookIsLoggedIn() && !social.hasFacebookFriends();
        _fbCell = AddLoginRow(SOCIAL_NETWORK_SLOT, "_fb", _loginToFb, player.hasPayedOutFacebook(), hasFailed);
    }
    // The game service exists on iPhone only. Its slot 0 makes the row "000_child_gc", which sorts
    // above "001_child_fb".
    if (engine::Device::Instance().platform == engine::Platform::IPhone && !social.hasGameCenterFriends()) {
        _gcCell = AddLoginRow(GAME_SERVICE_SLOT, "_gc", _loginToGc, player.hasPayedOutGameCenter(),
                              social.gamecenterIsLoggedIn());
    }
}

engine::Ref<engine::Object> DuelsScreenOnline::AddLoginRow(int slot, std::string_view suffix,
                                                           const LoginPrefabs& prefabs, bool isBonusPaid,
                                                           bool offersRetry) {
    auto row = engine::Object::Create(RowName(slot).append(suffix), _grid->object());
    // A button is told what to wait for before it is created.
    row->SetActive(false);
    prefabs.AddButton(*row, "LogIn", -HALF_LOGIN_BAR_HEIGHT, isBonusPaid, offersRetry);
    if (const auto login = row->child(0).GetComponent<FacebookLoginButtonOnline>()) login->shouldWaitForDuels = true;
    row->SetActive(true);
    return row;
}

void DuelsScreenOnline::FillFriendRows() {
    // Surplus rows go from the end, so the remaining ones keep their numbers without gaps: with
    // five rows and three friends, the last two are destroyed.
    for (; _cells.size() > _friends.size(); _cells.pop_back()) _cells.back()->object().Destroy();
    while (_cells.size() < _friends.size()) {
        const auto row = _duelsFriendCell->Instantiate(_grid->object());
        // The count before the push is the row's index, so the first friend gets slot 2 and the
        // name "002_child", just below the login rows.
        row->SetName(RowName(FIRST_FRIEND_SLOT + static_cast<int>(_cells.size())));
        _cells.push_back(row->GetComponent<DuelsFriendCell>());
        // Hooked up once, at creation; doing it on each refill would make one press arrive several
        // times.
        _cells.back()->OnButtonPressed.Add(this, &DuelsScreenOnline::OnCellButtonPressed);
    }
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        // Row i shows friend i, so a changed sort order alters only the contents of the rows and
        // never their names.
        _cells[i]->Fill(_friends[i], DuelManager::Instance().FindDuelWithUserId(_friends[i]->userid),
                        static_cast<int>(i));
    }
}

void DuelsScreenOnline::OnChangedScreen() {
    // A popup that opens or closes counts as a screen change, and the notice must then hide its
    // runners or bring them back.
    _notReadyState->UpdateCharacters();
}

void DuelsScreenOnline::OnCellButtonPressed(FriendPtr opponent, DuelsFriendCell::ButtonPressed pressed) {
    using enum DuelsFriendCell::ButtonPressed;
    switch (pressed) {
        case AcceptPressed:
        case DuelPressed:
            // The opponent is set before the popup is queued, so that it is there when the popup
            // opens.
            DuelVSPopup::SetCurrentOpponent(opponent);
            return UIScreenController::Instance().QueuePopup(UIScreens::DUEL_VERSUS_POPUP);
        case ResultPressed:
            // The duel is looked up at the press, not taken from the row, so the popup gets the
            // service's current copy.
            DuelResultPopup::SetDuel(DuelManager::Instance().FindDuelWithUserId(opponent->userid));
            return UIScreenController::Instance().QueuePopup(UIScreens::DUEL_RESULT_POPUP);
        case PokePressed: return SocialManager::Instance().Poke(*opponent, SocialManager::PokeType::Duel);
    }
}

void DuelsScreenOnline::UpdateAppButtonPressed() {
    UpdatePrompt::OpenStorePage();
}

}  // namespace dashmere
