#include "engine/device/NotificationScheduler.h"

#include <fmt/chrono.h>

#include "engine/base/Log.h"
#include "engine/base/Services.h"

namespace engine {
namespace {

constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

}  // namespace

NotificationScheduler& NotificationScheduler::Instance() {
    return Service<NotificationScheduler>();
}

void NotificationScheduler::Schedule(Notification notification) {
    if (isLogging) {
        Log::Info("Notification for {:%F %T} UTC: {}: {}",
                  fmt::gmtime(notification.ticksSinceUnixEpoch / TICKS_PER_SECOND), notification.title,
                  notification.message);
    }
    _pending.push_back(std::move(notification));
}

void NotificationScheduler::CancelAll() {
    if (isLogging && !_pending.empty()) Log::Info("Notifications cancelled: {}", _pending.size());
    _pending.clear();
}

}  // namespace engine
