#pragma once

#include <optional>

#include "profile/text/StringID.h"
#include "social/friends/Friend.h"
#include "social/widgets/LoginPrefabs.h"

namespace engine {
class Grid;
class Sprite;
}  // namespace engine

namespace dashmere {

class BragButtonHelper;
class LoginButton;
class ScrollViewHeightResizer;

// The game-over screen's friends: it ranks the player among them, and tells those whom a new best has just passed.
class FriendHandlerBrag final : public engine::Component {
public:
    static constexpr float THREE_QUARTERS_LOGIN_BAR_HEIGHT = 18;

    static void Describe(engine::Fields<FriendHandlerBrag>& fields);

    // Empty, with an error, until the game-over screen has been shown.
    static engine::Ref<FriendHandlerBrag> Instance();

    // Shows the friends, or the offline block when there are none to show.
    void Reload();

    void ShowGettingReadyLabel();
    void GoOffline();
    void ShowFriendList();
    void ClearEverything();

    // The friends who have been passed, until the player has bragged or left the screen.
    const Friends& bragList() const { return _bragList; }
    void BragNotifyFriends() const;
    void CompletedBrag();

    StringID preBragPopupString = StringID::Null;

private:
    void OnCreate() override;
    void OnDisable() override;

    engine::Routine ShowFriendListSoon();
    void ShowLoginButton();
    bool NotePassed(const Friends& friends);
    void PlaceList(float heightChange, float y);
    engine::Routine ScrollToPlayer(int friendsAbove);
    void EndBragging();

    engine::Ref<engine::Object> friendNoBragPrefab;
    std::optional<LoginPrefabs> facebookLogin;
    engine::Ref<engine::Object> FacebookLoginButtonParent;
    engine::Ref<engine::Object> gettingLabel;
    engine::Ref<engine::Object> OfflineParent;
    engine::Ref<LoginButton> offlineLoginButton;
    engine::Ref<engine::Object> facebookBonus;
    engine::Ref<engine::Object> gameCenterBonus;
    engine::Ref<engine::Object> OnlineBothNoBragParent;
    engine::Ref<engine::Grid> OnlineBothNoBragGrid;
    engine::Ref<ScrollViewHeightResizer> heightResizerBothNoBrag;
    engine::Ref<BragButtonHelper> bragButton;

    engine::Vec3 initialPositionBothGrid{0};
    float initialHeightBothGrid = 0;
    Friends _bragList;
};

// The offline block has room for both logins, but offers the social network's alone, in the middle of its row.
class GameOverOfflineHelper final : public engine::Component {
public:
    static void Describe(engine::Fields<GameOverOfflineHelper>& fields);

private:
    void OnStart() override;

    engine::Ref<engine::Object> FacebookLoginButton;
    engine::Ref<engine::Object> GameCenterLoginButton;
    engine::Ref<engine::Sprite> FacebookIcon;
    engine::Ref<engine::Sprite> GameCenterIcon;
};

}  // namespace dashmere
