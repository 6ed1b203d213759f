#pragma once

#include <optional>

#include "engine/base/time/DateTime.h"

namespace dashmere {

// The two local notifications that bring a player back: for the daily word, and for the day's video that pays keys.
// All times are local.
class Reminders {
public:
    static void ScheduleLocalNotificationsIfNecessarry();
    static void CancellAllLocalNotifications();

    // When to remind a player with a streak of a word that has `remaining` to run, if at all. It may have passed.
    static std::optional<engine::DateTime> DailyWordTime(engine::DateTime now, engine::TimeSpan remaining,
                                                         bool isSolvedToday);
};

}  // namespace dashmere
