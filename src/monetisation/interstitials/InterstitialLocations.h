#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/base/Enum.h"
#include "engine/base/time/DateTime.h"
#include "ui/navigation/UIScreens.h"

namespace dashmere {

// The names are part of online settings' keys and of analytics events.
ENGINE_ENUM(LocationID, DisableShow, front_screen_after_tweens, gameover_after_countup);

// A moment at which an interstitial may be shown.
struct Location {
    // As the online settings have it, or else by default.
    bool GetLocationEnabledState() const;
    std::uint32_t GetLocationTimeLimitToNextShow() const;

    LocationID id = LocationID::DisableShow;

    // In local time. It is not saved.
    engine::DateTime lastShownAdTimeStamp;
    std::uint32_t defaultTimeLimitToNextShow = 0;
    bool defaultEnabled = false;
};

class InterstitialLocations {
public:
    // The screens on which adverts may be fetched.
    static constexpr auto ALLOWED_CACHE_SCREENS = std::to_array<std::string_view>({
        UIScreens::COINS_SCREEN,
        UIScreens::CHARACTER_SCREEN,
        UIScreens::GAMEOVER_SCREEN,
        UIScreens::TROPHY_SCREEN,
        UIScreens::UPGRADE_SCREEN,
        UIScreens::BOARD_SCREEN,
        UIScreens::EARN_COINS_SCREEN,
        UIScreens::FRIENDS_SCREEN_ONLINE,
        UIScreens::FRIENDS_SCREEN_OFFLINE,
        UIScreens::LEADERBOARD_SCREEN_ONLINE,
        UIScreens::LEADERBOARD_SCREEN_OFFLINE,
    });

    static bool AllowsCaching(std::string_view screenName);

    static Location GetLocation(LocationID id);

    // Gives the location as it is then.
    static Location SetLocationLastShownAdTimeStamp(const Location& location, engine::DateTime timeStamp);
};

}  // namespace dashmere
