#pragma once

#include <optional>

#include "social/widgets/LoginPrefabs.h"
#include "ui/navigation/UIScreen.h"

namespace engine {
class Grid;
class Label;
class ScrollBar;
}  // namespace engine

namespace dashmere {

// A page that lists the friends, under a login button for each service that has given none. It builds its rows anew
// when it is shown, when the friends change, and when their scores have been refreshed.
class FriendListScreen : public UIScreen {
public:
    static constexpr float HALF_LOGIN_BAR_HEIGHT = 22;

    static void Describe(engine::Fields<FriendListScreen>& fields);

    void Show() override;
    void Hide() override;

protected:
    virtual void AddRows() = 0;

    // The rows' names begin with `number`.
    void AddLoginRows(int number);

    engine::Ref<engine::Object> FriendPrefab;
    engine::Ref<engine::Grid> _grid;

private:
    void ReloadFriends();
    void OnScoresUpdated(bool success);
    engine::Routine ScrollToTop();

    std::optional<LoginPrefabs> facebookLogin;
    std::optional<LoginPrefabs> gameCenterLogin;
    engine::Ref<engine::ScrollBar> _scrollBar;
};

// The player and the friends by best score; from the cache while there are no others.
class LeaderboardOnlineScreen final : public FriendListScreen {
    void AddRows() override;
};

// The crew: the friends by the runs that they have made for the player.
class FriendsOnlineScreen final : public FriendListScreen {
public:
    static void Describe(engine::Fields<FriendsOnlineScreen>& fields);

    void Init() override;

private:
    void AddRows() override;
    void AddInviteRow();

    engine::Ref<engine::Object> InvitePrefab;
    engine::Ref<engine::Label> CrewHeader;

    // Fills the page while there is nobody to list.
    engine::Ref<engine::Object> _invitation;
};

}  // namespace dashmere
