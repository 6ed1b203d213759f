/*
 * Signs the player in to Game Center and mirrors the profile and the achievements locally. Login
 * installs OnAuthenticated, which keeps any login view for ShowLoginView and, for an authenticated
 * player, renews an old or missing profile. That renewal also starts loading the photo and the
 * achievements. Both replies come later, so they are matched against the current player or the
 * latest load before they are stored.
 */
#include "social/account/GameCenterAccount.h"

#include "common/analytics/Flurry.h"
#include "engine/base/Log.h"
#include "social/gamecenter/SocialManagerIOS.h"

namespace dashmere {

using engine::DateTime;
using GCState = SocialManagerIOS::GCState;

void GameCenterAccount::Login() {
    // OnAuthenticated reports a failure only when the state is not LoggedOut, so this has to come
    // first to make a second attempt report again.
    SocialManagerIOS::Instance().SetGameCenterState(GCState::Authenticating);
    GameCenter::Init(engine::Bind(this, &GameCenterAccount::OnAuthenticated));
}

void GameCenterAccount::Logout() {
    _gcProfile = nullptr;
    SocialManagerIOS::Instance().ClearFriends();
    SocialManagerIOS::Instance().AbortAsynchronousProcesses();
}

void GameCenterAccount::ShowLoginView() {
    // The member is emptied before the call, so a view is shown once, and one that arrives during
    // the call is not overwritten.
    if (const auto show = std::exchange(_gameCenterShowLoginView, nullptr)) show();
}

void GameCenterAccount::OnAuthenticated(std::function<void()> showLoginView, const GameCenter::Error&) {
    _gameCenterShowLoginView = std::move(showLoginView);
    SocialManagerIOS& service = SocialManagerIOS::Instance();
    if (const GameCenter::LocalPlayer player = GameCenter::GetLocalPlayer(); player.authenticated) {
        // The same player coming back after 300 seconds keeps the profile and its photo; after 601
        // seconds both are fetched again.
        const bool isFresh =
            _gcProfile && _gcProfile->id == player.playerID &&
            DateTime::Now() <= _gcProfile->refreshedTime.AddSeconds(USER_DATA_REFRESH_ON_AUTHENTICATE_AGE);
        if (!isFresh) RefreshProfile(player);
        Flurry::LogGameCenterLogin();
    } else if (service.gameCenterState() != GCState::LoggedOut) {
        service.SetGameCenterState(GCState::LoggedOut);
        OnAuthenticationFailed();
    }
}

void GameCenterAccount::RefreshProfile(const GameCenter::LocalPlayer& player) {
    constexpr int SIZE = SocialManagerIOS::PHOTO_SIZE;
    _gcProfile = std::make_shared<GameCenterProfile>(
        GameCenterProfile{player.playerID, player.alias, player.displayName, nullptr, DateTime::Now()});
    GameCenter::LoadPhoto(player.playerID, GameCenter::PhotoSize::Small, SIZE, SIZE,
                          [this](const std::string& playerID, const SocialPicture& photo, const auto&) {
                              // The player may have logged out or changed while the photo was
                              // loading.
                              if (_gcProfile && _gcProfile->id == playerID) _gcProfile->image = photo;
                          });
    InitAchievements();
}

void GameCenterAccount::InitAchievements() {
    if (!GameCenter::GetLocalPlayer().authenticated) return;
    // Of two loads in flight, numbered 1 and 2, the reply to 1 no longer matches the counter and
    // is dropped.
    GameCenter::LoadAchievements([this, context = ++_initAchievementsContext](const auto& achievements, const auto&) {
        if (!achievements || context != _initAchievementsContext) return;
        if (!_achievements) _achievements.emplace();
        for (const GameCenter::Achievement& loaded : *achievements) (*_achievements)[loaded.identifier] = loaded;
    });
}

void GameCenterAccount::ReportAchievement(const std::string& achievementId, float percentCompleted) {
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(percentCompleted >= 0 && percentCompleted <= 100)) {
        return engine::Log::Error(
            "SocialManager.ReportAchievement: percentCompleted has invalid value: {} (must be >= 0  and <= 100)",
            percentCompleted);
    }
    // With 50 stored, another 50 is dropped and 60 is sent. Before the achievements are loaded,
    // any value counts as news.
    const bool isNews = !_achievements || !_achievements->contains(achievementId) ||
                        _achievements->at(achievementId).percentComplete < percentCompleted;
    if (!isNews || !GameCenter::GetLocalPlayer().authenticated) return;
    GameCenter::ReportAchievement(achievementId, percentCompleted, false, [=, this](const auto& error) {
        // Stored only once the service has accepted it, so a failed report is still news the next
        // time.
        if (!error && _achievements)
            (*_achievements)[achievementId] = {achievementId, percentCompleted, DateTime::Now()};
    });
}

}  // namespace dashmere
