/*
 * Compares the stored date of the last play with now and, on another day of the year, stores the
 * new date and logs the reminder setting, the coin balance as a band and the days since. Without a
 * usable stored date it only stores one.
 */
#include "app/startup/DailyReport.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/analytics/Flurry.h"
#include "engine/base/text/Numbers.h"
#include "engine/base/time/DateTime.h"
#include "profile/PlayerInfo.h"
#include "profile/Settings.h"

namespace dashmere {

using engine::DateTime;

namespace {

constexpr int DAYS_IN_A_YEAR = 365;

struct BandRange {
    int highestBalance;
    int bandWidth;
};

// Must stay in ascending order, as the first range that fits is taken. Each upper end is also a
// multiple of the next width, so that the bands join without overlap.
constexpr BandRange BAND_RANGES[] = {{10'000, 1'000}, {100'000, 10'000}, {1'000'000, 100'000}, {3'000'000, 500'000}};

int RoundUpToTargetValue(int coins, int bandWidth) {
    // A balance of 0 or less counts as 1 and lands in the lowest band. With a width of 1000, 2000
    // stays 2000 and 2001 becomes 3000.
    return (std::max(coins, 1) + bandWidth - 1) / bandWidth * bandWidth;
}

bool didUserReturnOnTheSameDay(DateTime lastPlay, DateTime now) {
    return lastPlay.dayOfYear() == now.dayOfYear();
}

// Not above 0 for a date that lies ahead, or two years back or more.
int getNumberOfDaysSinceLastPlay(DateTime lastPlay, DateTime now) {
    const int days = now.dayOfYear() - lastPlay.dayOfYear();
    if (now.year() == lastPlay.year()) return days;
    // From day 364 of one year to day 2 of the next is 365 - 362 = 3 days. Anything longer than a
    // year counts as 365.
    return now.year() == lastPlay.year() + 1 ? std::min(DAYS_IN_A_YEAR + days, DAYS_IN_A_YEAR) : -1;
}

}  // namespace

void DailyReport::PostFlurryEventsOnceADay() {
    PlayerInfo& player = PlayerInfo::Instance();
    const DateTime now = DateTime::Now();
    const std::optional<DateTime> lastPlay = DateTime::Parse(player.lastPlayDate());
    if (lastPlay && didUserReturnOnTheSameDay(*lastPlay, now)) return;
    // Stored before the check below, so that a first run, or a date that could not be parsed,
    // leaves one to compare with next time.
    player.SetLastPlayDate(now.ToString());
    if (!lastPlay) return;

    Flurry::LogEventWithAParameter(Flurry::EVENT_REMINDERS_STATE, Flurry::EVENT_ARGKEY_NOTIFICATIONS_ENABLED,
                                   engine::BoolText(Settings::optionReminder()));
    Flurry::LogEventWithAParameter(Flurry::EVENT_AMOUNT_OF_COINS, Flurry::EVENT_ARGKEY_AMOUNT,
                                   CoinBand(player.amountOfCoins()));
    if (const int days = getNumberOfDaysSinceLastPlay(*lastPlay, now); days > 0) {
        Flurry::LogEventWithAParameter(Flurry::EVENT_DAYS_PASSED_SINCE_LAST_PLAY, Flurry::EVENT_ARGKEY_RESULT,
                                       std::to_string(days));
    }
}

std::string DailyReport::CoinBand(int coins) {
    for (const auto [highestBalance, bandWidth] : BAND_RANGES) {
        // The upper end belongs to its range: 10000 gives `9000 - 10000`, and 10001 gives `10000 -
        // 20000`.
        if (coins > highestBalance) continue;
        const int high = RoundUpToTargetValue(coins, bandWidth);
        return fmt::format("{} - {}", high - bandWidth, high);
    }
    return fmt::format("{}+", std::rbegin(BAND_RANGES)->highestBalance);
}

}  // namespace dashmere
