#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/time/DateTime.h"
#include "engine/scene/Component.h"
#include "profile/catalogues/DailyWordRewards.h"

namespace dashmere {

// Fetches the day's word from the game server. What becomes of it afterwards is the profile's business.
class DailyWord final : public engine::Component {
public:
    // The fields of the server's reply, in their order.
    enum DailyWordServerData : std::size_t {
        wordIndex,
        dailyWord,
        year,
        checksum,
        month,
        day,
        hour,
        minute,
        second,
        expireSeconds,
        FIELD_COUNT
    };
    using Reply = std::vector<std::string>;

    static constexpr const char* URL = "/dm_dailyquests.php";
    static constexpr char FIELD_SEPARATOR = ';';

    // Empty when the scene has none.
    static engine::Ref<DailyWord> Instance();

    // The first day of a streak is 0.
    static DailyWordReward GetRewardForDay(int dayIndex) { return DailyWordRewards::GetRewardForDay(dayIndex); }

    // A new random key, which ties a reply to its request.
    static std::string GenerateKey();
    static bool SHA1HashCheck(const Reply& reply, std::string_view key);

    // At most one request goes out in two minutes. Whatever goes wrong, the old word stays.
    void DownloadDaily() { Start(Download()); }
    void DownloadDailyIfExpired();

private:
    void OnStart() override;
    void AutoSyncer(const std::string& screenName);
    engine::Routine Download();

    engine::DateTime _lastRequestTime;
};

}  // namespace dashmere
