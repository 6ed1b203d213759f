/*
 * Loads the player's friends with their names and photos, tells the game server's side which
 * friends are new, and reports scores. A friends load goes in stages: the leaderboard gives the
 * ids, a second request the names, and a routine then fetches missing photos one after another.
 * Two counters mark the current friends load and the current photo pass, and a stage that finds
 * its number outdated stops. `_gcFriends` is unset while no list is known, which differs from a
 * list without friends.
 */
#include "social/gamecenter/SocialManagerIOS.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "platform/Bridge.h"
#include "social/friends/FriendCountReport.h"

namespace dashmere {
namespace {

using namespace engine;

constexpr int MOST_FRIENDS = 100;
constexpr int PHOTO_FRESH_SECONDS = 3600;

}  // namespace

SocialManagerIOS& SocialManagerIOS::Instance() {
    if (!isInstanced()) InstanceSlot<SocialManagerIOS>() = CreateBridge<SocialManagerIOS>("SocialManagerIOS");
    return *InstanceSlot<SocialManagerIOS>();
}

// Lets a caller ask without creating the component, as `Instance` would.
bool SocialManagerIOS::isInstanced() {
    return static_cast<bool>(InstanceSlot<SocialManagerIOS>());
}

void SocialManagerIOS::SetGameCenterState(GCState state) {
    // The new state is stored before the event, so handlers already see it. Setting the same state
    // again raises nothing.
    if (std::exchange(_gcState, state) != state) _gameCenterStateChanged();
}

void SocialManagerIOS::LoadFriends() {
    if (!GameCenter::GetLocalPlayer().authenticated)
        return Log::Error("SocialManagerIOS.LoadFriends: Not authenticated");
    // Outdates a load still under way: once this one is number 5, answers that captured 4 are
    // dropped by `IsCurrentLoad`.
    const int context = ++_loadFriendsContext;
    SetGameCenterState(GCState::LoadingFriends);

    const auto onPlayers = [this, context](const auto& players, const auto&) {
        if (!IsCurrentLoad(context, "players")) return;
        // Without names the load still ends normally, and the friends stay with the names they
        // had.
        if (players) TakeNames(*players);
        // Tested again because `ClearFriends` may have dropped the list meanwhile, and it does not
        // move the load's number.
        if (_gcFriends) Start(RefreshFriendImages(*_gcFriends));
        PerformLoadFriendsDoneActions();
    };
    const auto onLeaderboard = [this, context, onPlayers](const auto& leaderboard, const auto&) {
        if (!IsCurrentLoad(context, "leaderboard")) return;
        TakeFriends(leaderboard);
        // Without a leaderboard there is nobody to name, but the load must still leave
        // `LoadingFriends`.
        if (!_gcFriends) return PerformLoadFriendsDoneActions();
        GameCenter::LoadPlayers(FriendIds(), onPlayers);
    };
    GameCenter::LoadLeaderboard(GC_LEADERBOARD_ID, GameCenter::LeaderboardPlayerScope::FriendsOnly,
                                GameCenter::LeaderboardTimeScope::AllTime, 1, MOST_FRIENDS, onLeaderboard);
}

bool SocialManagerIOS::IsCurrentLoad(int context, std::string_view what) const {
    if (context == _loadFriendsContext) return true;
    Log::Warning("SocialManagerIOS.LoadFriends: Loading {} complete but was started in another context.", what);
    return false;
}

// Those who were there before keep their profiles, and so their photos.
void SocialManagerIOS::TakeFriends(const std::optional<GameCenter::Leaderboard>& leaderboard) {
    // A failed load also drops the friends of an earlier one.
    if (!leaderboard) return _gcFriends.reset();
    GameCenterProfiles friends;
    for (const GameCenter::Score& score : leaderboard->scores) {
        // The leaderboard can list the player too, who is not a friend.
        if (score.playerID == leaderboard->localPlayerScore.playerID) continue;
        // This looks into the old list, so the new one is built aside and replaces it only after
        // the loop.
        const ProfilePtr known = TryGetUserProfileFromKey(score.playerID);
        friends[score.playerID] =
            known ? known : std::make_shared<GameCenterProfile>(GameCenterProfile{score.playerID});
    }
    _gcFriends = std::move(friends);
}

void SocialManagerIOS::TakeNames(const std::vector<GameCenter::Player>& players) {
    for (const GameCenter::Player& player : players) {
        if (const ProfilePtr profile = TryGetUserProfileFromKey(player.playerID)) {
            profile->alias = player.alias;
            profile->displayName = player.displayName;
        }
    }
}

void SocialManagerIOS::PerformLoadFriendsDoneActions() {
    // Set before `_invalidate`, so that its listeners find `IsDoneAuthenticating` true.
    SetGameCenterState(GCState::LoggedIn);
    _invalidate();
}

void SocialManagerIOS::ClearFriends() {
    // The lists of consolidated ids go too, so that friends loaded later all count as new.
    _latestPreConsolidationGCIds.reset();
    _latestSuccesfullyConsolidationGCIds.reset();
    _gcFriends.reset();
}

void SocialManagerIOS::AbortAsynchronousProcesses() {
    // Requests are not cancelled. Moving the numbers on makes the callbacks and the photo pass see
    // at their next check that they are outdated.
    ++_loadFriendsContext;
    ++_photoDownloadContext;
}

SocialManagerIOS::ProfilePtr SocialManagerIOS::TryGetUserProfileFromKey(const std::string& id) const {
    // Null stands both for an unknown id and for no list at all.
    return _gcFriends ? _gcFriends->ValueOr(id, nullptr) : nullptr;
}

void SocialManagerIOS::FlurryLogGCFriendsRetrieved(int total, int withGameInstalled) {
    ReportFriendCounts(Flurry::EVENT_SOCIAL_GC_FRIENDS_RETRIEVED, Flurry::EVENT_ARGKEYS_SOCIAL_FRIENDS_RETRIEVED,
                       {static_cast<std::size_t>(total), static_cast<std::size_t>(withGameInstalled)});
}

std::vector<std::string> SocialManagerIOS::FriendIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, profile] : _gcFriends.value_or(GameCenterProfiles())) ids.push_back(id);
    return ids;
}

std::string SocialManagerIOS::GetGCListAsStringAndSaveAsPreConsolidated() {
    // What is joined is the stored copy, so a later success confirms just the ids that were sent,
    // even if the friends changed in between. Friends a and b give "a;b".
    return Join(_latestPreConsolidationGCIds.emplace(FriendIds()), ";");
}

void SocialManagerIOS::HandleConsolidatedFriendsSuccess() {
    // Call it once for each list that was sent: with none pending, the confirmed list becomes
    // unset.
    _latestSuccesfullyConsolidationGCIds = std::exchange(_latestPreConsolidationGCIds, std::nullopt);
}

// Only additions count. With a and b confirmed, a and c give true because of c, while a alone
// gives false. Before the first success any friend is enough.
bool SocialManagerIOS::HasUnconsolidatedGCFriends() const {
    const auto& consolidated = _latestSuccesfullyConsolidationGCIds;
    return std::ranges::any_of(FriendIds(), [&](const std::string& id) {
        return !consolidated || std::ranges::count(*consolidated, id) == 0;
    });
}

// The map is taken by value because the routine runs over many frames, in which `_gcFriends` may
// be replaced. The profiles are shared, so photos still reach the list. A new pass ends the one
// before it.
Routine SocialManagerIOS::RefreshFriendImages(GameCenterProfiles friends) {
    const int context = ++_photoDownloadContext;
    const PictureHandler keep = [](const ProfilePtr& profile, const SocialPicture& photo) { profile->image = photo; };
    for (const auto& entry : friends) {
        if (entry.second->image) continue;
        co_await DownloadPictureForProfile(entry.second, SocialPictureSize::Normal, keep);
        while (pausePhotoDownloading && context == _photoDownloadContext) co_await NextFrame();
        // The pause above also ends when the number changes, so a paused pass can be aborted and
        // leaves here.
        if (context != _photoDownloadContext) co_return;
    }
}

Routine SocialManagerIOS::DownloadPictureForProfile(ProfilePtr profile, SocialPictureSize size,
                                                    PictureHandler handler) {
    // Both must hold: a photo, and an attempt within the last 3600 seconds. The time is set after
    // a failure too, so an old photo is then kept for another hour, while a profile without one is
    // tried again on the next call.
    if (profile->image && DateTime::Now() <= profile->refreshedTime.AddSeconds(PHOTO_FRESH_SECONDS)) co_return;
    const int pixels = size == SocialPictureSize::Large ? LARGE_PHOTO_SIZE : PHOTO_SIZE;
    // Shared with the completion, which may run inside `LoadPhoto`, before the wait begins, or
    // many frames later.
    const auto isAnswered = std::make_shared<bool>(false);
    GameCenter::LoadPhoto(profile->id, GameCenter::PhotoSize::Small, pixels, pixels,
                          [=](const std::string&, const SocialPicture& photo, const GameCenter::Error& error) {
                              *isAnswered = true;
                              profile->refreshedTime = DateTime::Now();
                              if (!error && handler) handler(profile, photo);
                          });
    while (!*isAnswered) co_await NextFrame();
}

void SocialManagerIOS::ReportScore(int newScore) {
    // Without a login the score is dropped, not kept for later.
    if (!GameCenter::GetLocalPlayer().authenticated) return;
    GameCenter::ReportScore(GC_LEADERBOARD_ID, newScore, 0, [](const GameCenter::Error& error) {
        if (error) Log::Error("SocialManagerIOS.ReportToGameCenter: Error reporting score to GameCenter");
    });
}

void SocialManagerIOS::ShowLeaderBoard() {
    // The three values change only when the view reports its closing; until then another call
    // opens the same place.
    GameCenter::ShowView(_lastViewState, _lastLeaderboardCategory, _lastTimeScope,
                         [this](auto viewState, const auto& category, auto timeScope) {
                             _lastViewState = viewState;
                             _lastLeaderboardCategory = category.value_or("");
                             _lastTimeScope = timeScope;
                         });
}

}  // namespace dashmere
