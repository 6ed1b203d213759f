/*
 * Picks the times of the local reminders and hands them to the notification manager. Scheduling
 * checks the two switches, then works out the daily word and the daily video independently, and
 * both end in a helper that drops a time that is not in the future. Cancelling is a call of its
 * own, which scheduling does not make.
 */
#include "app/startup/Reminders.h"

#include "monetisation/videos/VideoAdsManager.h"
#include "platform/notifications/LocalNotificationsManager.h"
#include "profile/PlayerInfo.h"
#include "profile/Settings.h"
#include "profile/text/Strings.h"

namespace dashmere {

using engine::DateTime;
using engine::TimeSpan;

namespace {

void ScheduleNotification(DateTime time, const std::string& message) {
    if (time > DateTime::Now()) LocalNotificationsManager::Instance().ScheduleReminder(time, message);
}

void ScheduleDailyWordNotificationIfNecessary() {
    const PlayerInfo& player = PlayerInfo::Instance();
    const TimeSpan remaining = player.dailyWordTimeLeft();
    const auto [days, mostRecentIsToday] = player.GetDailyWordDaysInARow();
    if (remaining <= TimeSpan() || days < 1) return;
    if (const auto time =
            LocalNotificationsManager::DailyWordReminderTime(DateTime::Now(), remaining, mostRecentIsToday)) {
        ScheduleNotification(*time, LocalNotificationsManager::GetLocalNotificationMessage());
    }
}

// The reminder is for the day after the last video, or after the game was installed.
void ScheduleDailyVideoNotificationIfNecessary() {
    const PlayerInfo& player = PlayerInfo::Instance();
    const DateTime tonight = LocalNotificationsManager::GetNextNotificationTimeForVideos();
    // A video seen on the 9th matches a reminder on the 10th, one seen on the 10th matches the
    // 11th. The first match ends the search, so a call asks for at most one video reminder.
    for (const DateTime time : {tonight, tonight.AddDays(1)}) {
        const DateTime dayBefore = time.date().AddDays(-1);
        if (VideoAdsManager::GetLastTimeAVideoForKeysWasSeen().date() == dayBefore ||
            player.lastTimeAppWasUpdatedOrInstalled().date() == dayBefore) {
            return ScheduleNotification(time, Strings::Get(StringID::LOCAL_NOTIFICATION_MESSAGE_DAILY_VIDEO));
        }
    }
}

}  // namespace

void Reminders::ScheduleLocalNotificationsIfNecessarry() {
    // While the online switch has no value it counts as on; the player's own setting must be on as
    // well.
    if (!LocalNotificationsManager::AreEnabledOnline().value_or(true) || !Settings::optionReminder()) return;
    ScheduleDailyWordNotificationIfNecessary();
    ScheduleDailyVideoNotificationIfNecessary();
}

void Reminders::CancellAllLocalNotifications() {
    LocalNotificationsManager::Instance().NotificationController().CancelAllNotifications();
}

}  // namespace dashmere
