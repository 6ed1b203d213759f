#pragma once

#include "duels/screens/DuelsFriendCell.h"
#include "social/friends/Friend.h"
#include "social/widgets/LoginPrefabs.h"
#include "ui/navigation/UIScreen.h"

namespace engine {
class Arrangement;
class ScrollView;
}  // namespace engine

namespace dashmere {

class DuelsNotice;

// Lists the friends with the state of each one's duel. Showing it is what refreshes the duels.
class DuelsScreenOnline final : public UIScreen {
public:
    enum class DuelsOnlineScreenState { Online, CouldNotDownloadDuels, NeedToUpdate };

    static void Describe(engine::Fields<DuelsScreenOnline>& fields);

    // Duels about to expire come first, then results, the player's turns, friends without a duel and those who are
    // waited for. Within a group the order stays.
    static Friends SortFriends(Friends friends);

    void Show() override;
    void Hide() override;

    void StartLoadingDuelsOnScreen();
    void UpdateAppButtonPressed();

private:
    void Subscribe();
    void Unsubscribe();

    void OnSocialManagerCallback(bool success);
    void OnFriendsChanged();
    void OnChangedScreen();
    void OnCellButtonPressed(FriendPtr opponent, DuelsFriendCell::ButtonPressed pressed);
    void AdaptToDuelManagerState();

    void GetFriends();
    bool DownloadDuelsIfNecessary();
    void RefreshUiState();
    void FillScrollView();
    void FillLoginRows();
    void FillFriendRows();
    engine::Ref<engine::Object> AddLoginRow(int slot, std::string_view suffix, const LoginPrefabs& prefabs,
                                            bool isBonusPaid, bool offersRetry);

    engine::Ref<engine::Object> _duelsFriendCell;
    LoginPrefabs _loginToGc, _loginToFb;
    engine::Ref<engine::Arrangement> _grid;
    engine::Ref<engine::ScrollView> _draggablePanel;
    engine::Ref<engine::Object> _onlineState;
    engine::Ref<DuelsNotice> _notReadyState;
    engine::Ref<engine::Object> _comeBackLaterMessage;
    // These fill the page before the first list has come, and while there is nobody to list.
    engine::Ref<engine::Object> _firstDownload, _invitation;

    engine::Ref<engine::Object> _fbCell, _gcCell;
    std::vector<engine::Ref<DuelsFriendCell>> _cells;
    DuelsOnlineScreenState _state = DuelsOnlineScreenState::Online;
    Friends _friends;
};

}  // namespace dashmere
