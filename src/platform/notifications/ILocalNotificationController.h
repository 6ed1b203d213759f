#pragma once

#include <string>

#include "engine/base/time/DateTime.h"

namespace dashmere {

// Reminders that the device shows while the game is not running.
class ILocalNotificationController {
public:
    virtual ~ILocalNotificationController() = default;

    // `date` is local time. One that has passed is handed on like any other.
    virtual void ScheduleLocalNotification(engine::DateTime date, const std::string& title, const std::string& message,
                                           const std::string& soundName) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void EnableLogs(bool enable) = 0;
};

}  // namespace dashmere
