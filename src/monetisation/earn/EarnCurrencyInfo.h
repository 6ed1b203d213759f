#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/base/Enum.h"
#include "profile/text/StringID.h"

namespace dashmere {

// The ways to earn coins without paying: the rewarded video, and following the makers' pages. A link pays on the
// click, and the profile keeps the version of the game in which it did.
class EarnCurrencyInfo {
public:
    // The names are saved.
    ENGINE_NESTED_ENUM(Id, FacebookTavrel, FacebookOrlen, TwitterTavrel, TwitterOrlen, YoutubeTavrel, YoutubeOrlen,
                       Review, AdColony, VideoAd);
    enum class Type { OpenURL, VideoAd };
    enum class Repeatability { Once, OncePerVersion, Forever };

    struct EarnCurrencyProfile {
        int GetAmountOfCoins() const;

        // A link's address, from the "followLinks" settings.
        std::string url() const;

        Id id;
        Type type;
        Repeatability repeatability;
        int defaultAmountOfCoins;
        StringID title;
        StringID desc;
        const char* iconName;
        const char* overrideAmountOfCoinsOnlineSettingKey;
    };

    static constexpr int VIDEO_AD_DEFAULT_REWARD = 100;
    static constexpr const char* ONLINESETTINGS_VIDEOADS_DEFAULTREWARD_KEY = "videoads_defaultreward";

    // The video comes first. Every `index` below is a place in this table.
    static const std::array<EarnCurrencyProfile, 7> profiles;

    // Whether the entry is still offered.
    static bool ShouldShowInGUI(std::size_t index);
    static int GetNumberOfVisibleEarners();

    // The player has chosen the entry.
    static void Trigger(std::size_t index);

    static std::optional<std::string> GetProfileData(std::size_t index);
    static void SetAndSaveProfileData(std::size_t index, std::string data);
};

}  // namespace dashmere
