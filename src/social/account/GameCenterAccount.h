/*
 * Holds what the Game Center callbacks bring in: a pending login view, the profile and the
 * achievements. Login starts the flow, and the members then change whenever a reply arrives.
 */
#pragma once

#include <map>

#include "engine/base/Event.h"
#include "social/friends/SocialProfiles.h"
#include "social/gamecenter/GameCenterRecords.h"

namespace dashmere {

// The player's identity on the game service, and the achievements that are mirrored to it.
class GameCenterAccount : public engine::Tracked {
public:
    // In seconds.
    static constexpr int USER_DATA_REFRESH_ON_AUTHENTICATE_AGE = 600;

    void Login();
    void Logout();

    bool hasLoginView() const { return static_cast<bool>(_gameCenterShowLoginView); }
    void ShowLoginView();

    const std::shared_ptr<GameCenterProfile>& profile() const { return _gcProfile; }

    void InitAchievements();
    void ReportAchievement(const std::string& achievementId, float percentCompleted);

    engine::Event<> OnAuthenticationFailed;

private:
    void OnAuthenticated(std::function<void()> showLoginView, const GameCenterRecords::Error& error);
    void RefreshProfile(const GameCenterRecords::LocalPlayer& player);

    std::shared_ptr<GameCenterProfile> _gcProfile;
    std::function<void()> _gameCenterShowLoginView;
    // Empty until a first load succeeds, which is different from a loaded map without entries.
    std::optional<std::map<std::string, GameCenterRecords::Achievement>> _achievements;
    // The number of the latest load, by which replies to earlier ones are recognised.
    int _initAchievementsContext = 0;
};

}  // namespace dashmere
