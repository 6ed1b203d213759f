#pragma once

#include <memory>
#include <optional>

#include "platform/notifications/ILocalNotificationController.h"

namespace dashmere {

// Chooses the platform's notification controller, once, and words the reminders.
class LocalNotificationsManager {
public:
    // The local hours of the daily word's reminder and of the daily video's.
    static constexpr int TIME_OF_NOTIFICATION = 17;
    static constexpr int TIME_OF_NOTIFICATION_DAILY_VIDEO = 19;

    // A word that changes within this many minutes of the usual hour has its reminder an hour later.
    static constexpr int EXPIRY_MARGIN_MINUTES = 30;

    // The online setting that, when false, switches every reminder off.
    static constexpr const char* ONLINE_SETTING = "enable_local_notifications";

    LocalNotificationsManager();

    static LocalNotificationsManager& Instance();

    // Today's, even when it has passed.
    static engine::DateTime GetNextNotificationTimeForVideos();

    // Nothing, with a warning, when the online setting cannot be read.
    static std::optional<bool> AreEnabledOnline();

    // When to remind a player with a streak of a word that has `remaining` to run, if at all. It may have passed.
    static std::optional<engine::DateTime> DailyWordReminderTime(engine::DateTime now, engine::TimeSpan remaining,
                                                                 bool isSolvedToday);

    // The daily word's, which names the next reward of the streak.
    static std::string GetLocalNotificationMessage();

    // With the game's title and sound.
    void ScheduleReminder(engine::DateTime time, const std::string& message) const;

    ILocalNotificationController& NotificationController() const { return *_notificationCtrl; }

private:
    std::unique_ptr<ILocalNotificationController> _notificationCtrl;
};

}  // namespace dashmere
