/*
 * Limits interstitials by time and by number. NextAllowedShowTime works out the earliest moment
 * from saved stamps, DidNotExceedNumberOfInterstitials checks the counters in PlayerInfo, and
 * CountShow moves the stamp and the counters on once an advert has been shown. The delays are in
 * local time but the counters' windows are in UTC, so stamps of the two kinds must not be
 * compared.
 */
#include "monetisation/interstitials/InterstitialLimits.h"

#include <algorithm>

#include "common/analytics/Flurry.h"
#include "engine/base/text/Numbers.h"
#include "engine/device/storage/Preferences.h"
#include "profile/OnlineSettings.h"
#include "profile/PlayerInfo.h"

namespace dashmere {

using namespace engine;

namespace {

DateTime FirstShowTime() {
    constexpr const char* KEY = InterstitialLimits::ALLOWNEXT_TICKS_KEY;
    // The stamp is written only once, so asking again does not prolong the wait. 72000 seconds are
    // 20 hours: first asked at 10:00, it gives 06:00 the next day, and still does at noon.
    if (!Preferences::HasKey(KEY)) {
        const DateTime time = DateTime::Now().AddSeconds(InterstitialLimits::FIRSTTIME_DELAY_SECONDS);
        Preferences::SetString(KEY, std::to_string(time.ticks()));
    }
    // A stamp that cannot be read holds nothing back.
    return DateTime::FromTicks(ParseInt64(Preferences::GetString(KEY)).value_or(0));
}

bool IsUnderCap(int count, const char* capKey, std::uint32_t defaultCap, const char* refusalEvent) {
    // 64 bits hold both the signed count and the unsigned cap, so the comparison cannot go wrong
    // by conversion. With a cap of 5 the counts 0 to 4 pass and 5 is refused.
    const std::int64_t cap = OnlineSettings::Instance().GetValue(capKey, defaultCap);
    if (count < cap) return true;
    Flurry::LogEventWithAParameter(refusalEvent, Flurry::EVENT_ARGKEY_INTERSTITIAL_LIMIT, std::to_string(cap));
    return false;
}

void OpenHourWindow(PlayerInfo& player, DateTime now) {
    // The hour runs from this moment and not from the full hour of the clock.
    player.SetHourlyInterstitialsTimeLeft(now.AddHours(1));
    player.SetNumberOfInterstitialsPerHour(0);
}

}  // namespace

DateTime InterstitialLimits::NextAllowedShowTime(const Location& location) {
    // No clock gets past this time, so the location never comes due.
    if (location.id == LocationID::DisableShow) return DateTime::Max();
    if (!Preferences::HasKey(HAS_SEEN_FIRST_INTERSTITIAL_KEY)) return FirstShowTime();

    const std::uint32_t delay =
        OnlineSettings::Instance().GetValue("interstitials_delay_seconds", DEFAULT_DELAY_SECONDS);
    // The later of the two waits decides. If the last advert was seen at 12:00:00 with a delay of
    // 10, and this location's own was at 11:58:00 with a limit of 300, the answer is 12:03:00.
    return std::max(PlayerInfo::Instance().lastTimeInterstitialWasSeen().AddSeconds(delay),
                    location.lastShownAdTimeStamp.AddSeconds(location.GetLocationTimeLimitToNextShow()));
}

bool InterstitialLimits::DidNotExceedNumberOfInterstitials() {
    PlayerInfo& player = PlayerInfo::Instance();
    const DateTime now = DateTime::UtcNow();
    // A new day opens a new hour as well, so the old hour's count does not carry over into it.
    if (now >= player.dailyInterstitialsTimeLeft()) {
        player.SetDailyInterstitialsTimeLeft(now.AddDays(1));
        player.SetNumberOfInterstitialsPerDay(0);
        OpenHourWindow(player, now);
        return true;
    }
    if (!IsUnderCap(player.numberOfInterstitialsPerDay(), "interstitials_limit_per_day", DEFAULT_LIMIT_PER_DAY,
                    Flurry::EVENT_INTERSTITIAL_SHOW_DAILY_LIMIT_REACHED)) {
        return false;
    }
    if (now >= player.hourlyInterstitialsTimeLeft()) {
        OpenHourWindow(player, now);
        return true;
    }
    return IsUnderCap(player.numberOfInterstitialsPerHour(), "interstitials_limit_per_hour", DEFAULT_LIMIT_PER_HOUR,
                      Flurry::EVENT_INTERSTITIAL_SHOW_HOURLY_LIMIT_REACHED);
}

// The location's own stamp is not touched here. It is set through InterstitialLocations.
void InterstitialLimits::CountShow() {
    if (!Preferences::HasKey(HAS_SEEN_FIRST_INTERSTITIAL_KEY)) Preferences::SetInt(HAS_SEEN_FIRST_INTERSTITIAL_KEY, 1);
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetLastTimeInterstitialWasSeen(DateTime::Now());
    // A saturating sum stays at the largest value, where a plain one could overflow and leave a
    // count that passes every cap.
    player.SetNumberOfInterstitialsPerHour(SaturatingAdd(player.numberOfInterstitialsPerHour(), 1));
    player.SetNumberOfInterstitialsPerDay(SaturatingAdd(player.numberOfInterstitialsPerDay(), 1));
}

}  // namespace dashmere
