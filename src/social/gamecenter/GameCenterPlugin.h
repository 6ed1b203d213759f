#pragma once

#include "engine/assets/Image.h"
#include "engine/base/Services.h"
#include "social/gamecenter/GameCenterRecords.h"

namespace dashmere {

// The device's side of `GameCenter`. It answers a request with a message that carries the request's context, and lists
// cross joined by "|". This one is that of a phone without the service, where nobody is ever authenticated.
class GameCenterPlugin : public GameCenterRecords {
public:
    using Text = const std::string&;

    virtual ~GameCenterPlugin() = default;

    static GameCenterPlugin& Instance() { return engine::Service<GameCenterPlugin>(); }

    virtual void Init(Text objectName);
    virtual void ShowLoginView() {}
    virtual LocalPlayer GetLocalPlayer() { return {}; }
    virtual void ShowView(ShowViewState, Text /*leaderboardCategory*/, LeaderboardTimeScope) {}

    virtual void LoadFriends(int /*context*/) {}
    virtual void LoadPlayers(Text /*playerIDs*/, int /*context*/) {}

    virtual bool ArePhotosSupported() { return false; }
    virtual void LoadPhoto(Text /*playerID*/, PhotoSize, int /*context*/) {}

    // Fills the picture, at the size that it has, with the photo that was loaded under that context.
    virtual bool GetPhotoPixels(int /*context*/, engine::Image& /*picture*/) { return false; }

    virtual void ReportScore(Text /*category*/, std::int64_t /*value*/, std::uint64_t /*scoreContext*/,
                             int /*context*/) {}
    virtual void LoadLeaderboard(Text /*category*/, LeaderboardPlayerScope, LeaderboardTimeScope, int /*rangeBegin*/,
                                 int /*rangeCount*/, int /*context*/) {}
    virtual void LoadLeaderboardForIDs(Text /*category*/, Text /*playerIDs*/, LeaderboardTimeScope, int /*context*/) {}

    virtual void ReportAchievement(Text /*identifier*/, float /*percent*/, bool /*showsBanner*/, int /*context*/) {}
    virtual void ReportAchievements(Text /*identifiersAndPercents*/, bool /*showsBanner*/, int /*context*/) {}
    virtual void LoadAchievements(int /*context*/) {}
    virtual void LoadAchievementDescriptions(int /*context*/) {}
    virtual void ResetAchievements(int /*context*/) {}
};

}  // namespace dashmere
