#pragma once

#include "social/account/FacebookAccount.h"
#include "social/account/GameCenterAccount.h"
#include "social/account/Registration.h"
#include "social/friends/FriendList.h"

namespace dashmere {

// The way in to everything social: the player's identities, the friends, and the messages to them. It lives as long as
// the application, and brings the game server up to date when a push token arrives or a login ends.
//
// Handlers are added and removed by owner and method, and end with their owner. Any completion may be empty.
class SocialManager final : public engine::Component {
public:
    using FacebookState = FacebookAccount::FacebookState;
    enum class PokeType { Poke, Duel };

    static constexpr int FACEBOOK_CONSOLIDATED = Friend::RELATION_FACEBOOK_MASK;
    static constexpr int GAMECENTER_CONSOLIDATED = Friend::RELATION_GAMECENTER_MASK;
    static constexpr const char* POKE_URL = "/poke.php?android";
    static constexpr const char* BRAG_URL = "/brag.php?android";
    static constexpr const char* ANNOUNCE_URL = "/announce.php?android";

    // Either makes it if need be.
    static void Init();
    static SocialManager& Instance();

    // The player

    // The game server's; 0 until it has given one.
    int localUserId() const { return _registration.userid(); }
    bool isRegisterUserCompleted() const { return _registration.hasHadReply(); }
    std::string localUserName() const;
    SocialPicture localUserImage() const;

    // The player's name as that friend knows it; empty when there is none.
    std::string GetNameForRelation(const Friend& someone) const;

    // Counts a game, and reports it when it is a new best or enough have gathered.
    void ReportScore(int newScore, bool isNewHighscore, [[maybe_unused]] int newMeters) const {
        _registration.ReportScore(newScore, isNewHighscore);
    }

    // After every registration's reply, with its success.
    engine::Event<bool> onRegisterUserCompleted;

    // The player's picture has arrived.
    void AddLocalUserUpdatedHandler(auto* owner, auto method) { _localUserUpdatedHandler.Add(owner, method); }
    void RemoveLocalUserUpdatedHandler(auto* owner, auto method) { _localUserUpdatedHandler.Remove(owner, method); }

    // Push messages

    void UpdateRemoteNotificationControl(bool newValue) { _registration.UpdateRemoteNotificationControl(newValue); }
    bool requestInvolvingDevicetokenInProgress() const { return _registration.requestInvolvingDevicetokenInProgress(); }
    bool canUnregisterDevice() const { return _registration.canUnregisterDevice(); }

    // The social network

    // False while another login runs. Otherwise the completion comes once, with true when the friends have been read.
    bool FacebookLogin(SocialCompletion completion = nullptr) { return _facebook.Login(std::move(completion)); }
    void FacebookLogout() { _facebook.Logout(); }
    bool facebookIsLoggedIn() const { return FacebookSession::HasOpenInstance(); }
    FacebookState facebookState() const { return _facebook.state(); }
    const std::shared_ptr<FacebookProfile>& facebookProfile() const { return _facebook.profile(); }

    void RecommendAppFacebook() const;
    void BragFacebook(const Friends& friends) const;

    void AddFacebookStateChangedHandler(auto* owner, auto method) { _facebook.OnStateChanged.Add(owner, method); }
    void RemoveFacebookStateChangedHandler(auto* owner, auto method) { _facebook.OnStateChanged.Remove(owner, method); }

    // With the profile, the player's or a friend's.
    void AddFacebookPictureDownloadedHandler(auto* owner, auto method) {
        _facebook.OnPictureDownloaded.Add(owner, method);
    }
    void RemoveFacebookPictureDownloadedHandler(auto* owner, auto method) {
        _facebook.OnPictureDownloaded.Remove(owner, method);
    }

    // The handler gets no picture after a failure, and is not called for a friend who is not on the social network.
    using LargePictureHandler = std::function<void(const FriendPtr&, const SocialPicture&)>;
    void DownloadLargePictureForUser(const FriendPtr& someone, const LargePictureHandler& handler);

    // For the length of a run.
    bool pausePhotoDownloading() const { return _facebook.pausePhotoDownloading; }
    void SetPausePhotoDownloading(bool isPaused);

    // The game service

    void InitGameCenter() { _gameCenter.Login(); }
    void ClearGameCenter();
    bool gamecenterIsLoggedIn() const;
    bool gamecenterIsLoggedOut() const;
    const std::shared_ptr<GameCenterProfile>& gamecenterProfile() const { return _gameCenter.profile(); }
    bool hasGameCenterShowLoginView() const { return _gameCenter.hasLoginView(); }
    void ShowGameCenterLoginView() { _gameCenter.ShowLoginView(); }

    // From 0 to 100. Only progress is sent on.
    void ReportAchievement(const std::string& achievementId, float percentCompleted) {
        _gameCenter.ReportAchievement(achievementId, percentCompleted);
    }

    // Friends

    // The highest first.
    Friends FriendsSortedByScore() const { return _friends.SortedBy(&Friend::score); }
    Friends FriendsSortedByCash() const { return _friends.SortedBy(&Friend::gamesToCashIn); }
    FriendPtr FindFriend(int userid) const { return _friends.Find(userid); }

    // Those whom the best score has passed since the player last had the chance to brag, the highest first.
    Friends FriendsJustBeaten() const;

    // Asked again too soon, or without friends, it does nothing and never completes.
    void UpdateFriendScores(SocialCompletion completion) { _friends.UpdateFriendScores(std::move(completion)); }

    int consolidationState() const { return _friends.consolidationState(); }
    bool consolidatedFriendsCompleted() const { return _friends.consolidatedFriendsCompleted(); }

    // The player is logged in to that service, and the game server has matched its friends.
    bool hasFacebookFriends() const { return facebookIsLoggedIn() && (consolidationState() & FACEBOOK_CONSOLIDATED); }
    bool hasGameCenterFriends() const {
        return gamecenterIsLoggedIn() && (consolidationState() & GAMECENTER_CONSOLIDATED);
    }

    // With its success when a consolidation ends, and with true when none was needed.
    void AddFriendsConsolidatedHandler(auto* owner, auto method) { _friends.OnConsolidated.Add(owner, method); }
    void RemoveFriendsConsolidatedHandler(auto* owner, auto method) { _friends.OnConsolidated.Remove(owner, method); }

    // After a consolidation and a log-out.
    void AddFriendsChangedHandler(auto* owner, auto method) { _friends.OnChanged.Add(owner, method); }
    void RemoveFriendsChangedHandler(auto* owner, auto method) { _friends.OnChanged.Remove(owner, method); }

    // Their statuses

    void CollectFriendReward(Friend& someone);
    void SetPokeFirstTime(Friend& someone) { Stamp(someone.status->lastPokeTime); }
    void ResetDuelPokeTime(int friendId);

    bool dirty() const { return _friends.statuses.dirty(); }
    bool Save() { return _friends.statuses.Save(); }
    void SaveIfDirty();

    // Messages to them, whose failure nobody sees

    void Poke(Friend& someone, PokeType pokeType);
    void BragNotify(int oldScore, const Friends& friends) const;
    void AnnounceToFriends(int relationsMask) const;

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override { _facebook.appHasFocus = focused; }

private:
    void OnCreate() override;
    void Connect();
    void ResumeServices();

    // Registers and consolidates, if either is due.
    void Invalidate();
    void OnFacebookLoggedOut();
    void OnGameCenterAuthenticationFailed();
    void OnFacebookPictureDownloaded(const std::shared_ptr<FacebookProfile>& profile);
    void Stamp(engine::DateTime& pokeTime);

    Registration _registration;
    FacebookAccount _facebook{*this};
    GameCenterAccount _gameCenter;
    FriendList _friends{_facebook.friends()};
    engine::Event<> _localUserUpdatedHandler;
};

}  // namespace dashmere
