#pragma once

namespace dashmere {

// The two local notifications that bring a player back: for the daily word, and for the day's video that pays keys.
// All times are local.
class Reminders {
public:
    static void ScheduleLocalNotificationsIfNecessarry();
    static void CancellAllLocalNotifications();
};

}  // namespace dashmere
