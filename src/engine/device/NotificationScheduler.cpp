/*
 * Collects notifications in the order they are scheduled until `CancelAll` empties the list,
 * logging both steps while `isLogging` is set.
 */
#include "engine/device/NotificationScheduler.h"

#include "engine/base/Log.h"
#include "engine/base/Services.h"

namespace engine {

NotificationScheduler& NotificationScheduler::Instance() {
    return Service<NotificationScheduler>();
}

void NotificationScheduler::Schedule(Notification notification) {
    if (isLogging) {
        // Logging comes before the move below, which may empty the strings. A span of one day is
        // shown as 2 January 1970.
        const DateTime utc = DateTime::UnixEpoch() + notification.sinceUnixEpoch;
        Log::Info("Notification for {} UTC: {}: {}", utc.ToString(), notification.title, notification.message);
    }
    _pending.push_back(std::move(notification));
}

void NotificationScheduler::CancelAll() {
    if (isLogging && !_pending.empty()) Log::Info("Notifications cancelled: {}", _pending.size());
    _pending.clear();
}

}  // namespace engine
