#pragma once

#include <memory>

#include "platform/notifications/ILocalNotificationController.h"

namespace dashmere {

// Chooses the platform's notification controller, once.
class LocalNotificationsManager {
public:
    // The local hours of the daily word's reminder and of the daily video's.
    static constexpr int TIME_OF_NOTIFICATION = 17;
    static constexpr int TIME_OF_NOTIFICATION_DAILY_VIDEO = 19;

    // The online setting that, when false, switches every reminder off.
    static constexpr const char* ONLINE_SETTING = "enable_local_notifications";

    LocalNotificationsManager();

    static LocalNotificationsManager& Instance();

    // Today's, even when it has passed.
    static engine::DateTime GetNextNotificationTimeForVideos();

    ILocalNotificationController& NotificationController() const { return *_notificationCtrl; }

private:
    std::unique_ptr<ILocalNotificationController> _notificationCtrl;
};

}  // namespace dashmere
