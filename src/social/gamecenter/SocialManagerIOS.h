#pragma once

#include "engine/scene/Component.h"
#include "social/gamecenter/GameCenter.h"

namespace dashmere {

// The game service's half of the social layer: the state of its login, and the friends on its score leaderboard.
class SocialManagerIOS final : public engine::Component {
public:
    enum class GCState { LoggedOut, Authenticating, LoadingFriends, LoggedIn };

    static constexpr const char* GC_LEADERBOARD_ID = "com.tavrel.dashmere.ScoreLeaderboard";
    static constexpr int PHOTO_SIZE = 50;
    static constexpr int LARGE_PHOTO_SIZE = 250;

    using ProfilePtr = std::shared_ptr<GameCenterProfile>;
    using PictureHandler = std::function<void(const ProfilePtr&, const SocialPicture&)>;

    // Made on first use.
    static SocialManagerIOS& Instance();
    static bool isInstanced();

    GCState gameCenterState() const { return _gcState; }
    void SetGameCenterState(GCState state);
    bool IsDoneAuthenticating() const { return _gcState == GCState::LoggedOut || _gcState == GCState::LoggedIn; }

    void AddGameCenterStateChangedHandler(auto* owner, auto method) { _gameCenterStateChanged.Add(owner, method); }
    void RemoveGameCenterStateChangedHandler(auto* owner, auto method) {
        _gameCenterStateChanged.Remove(owner, method);
    }

    // A friends load has finished.
    void AddInvalidateHandler(auto* owner, auto method) { _invalidate.Add(owner, method); }
    void AddPlayerPhotoDownloadedHandler(auto* owner, auto method) { _playerPhotoDownloadedHandler.Add(owner, method); }
    void RemovePlayerPhotoDownloadedHandler(auto* owner, auto method) {
        _playerPhotoDownloadedHandler.Remove(owner, method);
    }

    // Friends

    // Reads who they are and then their names. That ends the login, and their photos follow.
    void LoadFriends();
    void PerformLoadFriendsDoneActions();
    void ClearFriends();

    // Drops the results of a friends load or a photo pass that is under way.
    void AbortAsynchronousProcesses();

    bool GCFriendsContainKey(const std::string& id) const { return _gcFriends && _gcFriends->contains(id); }
    ProfilePtr TryGetUserProfileFromKey(const std::string& id) const;
    static void FlurryLogGCFriendsRetrieved(int total, int withGameInstalled);

    // The friends' ids, joined by ";" for the game server.
    std::string GetGCListAsStringAndSaveAsPreConsolidated();
    void HandleConsolidatedFriendsSuccess();
    bool HasUnconsolidatedGCFriends() const;

    // Photos

    engine::Routine RefreshFriendImages(GameCenterProfiles friends);

    // A photo of the last hour is not fetched again. The handler is called only on success.
    static engine::Routine DownloadPictureForProfile(ProfilePtr profile, SocialPictureSize size,
                                                     PictureHandler handler);

    bool pausePhotoDownloading = false;

    // Scores

    static void ReportScore(int newScore);

    // Opens the service's own view where the player last left it.
    void ShowLeaderBoard();

private:
    std::vector<std::string> FriendIds() const;
    bool IsCurrentLoad(int context, std::string_view what) const;
    void TakeFriends(const std::optional<GameCenter::Leaderboard>& leaderboard);
    void TakeNames(const std::vector<GameCenter::Player>& players);

    GCState _gcState = GCState::LoggedOut;
    std::optional<GameCenterProfiles> _gcFriends;
    std::optional<std::vector<std::string>> _latestPreConsolidationGCIds;
    std::optional<std::vector<std::string>> _latestSuccesfullyConsolidationGCIds;
    int _loadFriendsContext = 0;
    int _photoDownloadContext = 0;

    GameCenter::ShowViewState _lastViewState = GameCenter::ShowViewState::LeaderBoards;
    std::string _lastLeaderboardCategory = GC_LEADERBOARD_ID;
    GameCenter::LeaderboardTimeScope _lastTimeScope = GameCenter::LeaderboardTimeScope::Today;

    engine::Event<> _gameCenterStateChanged;
    engine::Event<> _invalidate;
    engine::Event<const ProfilePtr&> _playerPhotoDownloadedHandler;
};

}  // namespace dashmere
