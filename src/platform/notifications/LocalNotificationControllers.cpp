/*
 * Carries reminders from the game to the device, or to the log. On Android a reminder passes a
 * check for empty texts, then a check of the platform, and its local date becomes a span since the
 * Unix epoch before the shared scheduler takes it. The editor's controller only writes a line to
 * the log.
 */
#include "platform/notifications/LocalNotificationControllers.h"

#include "engine/base/Log.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/device/NotificationScheduler.h"
#include "engine/scene/Object.h"

namespace dashmere {

using engine::DateTime;
using engine::NotificationScheduler;

namespace {

bool IsAndroid() {
    return engine::Device::Instance().platform == engine::Platform::Android;
}

// Without a context the message comes back unchanged; otherwise the object's path follows it in
// brackets.
std::string WithContext(std::string_view message, const engine::Object* context) {
    return context ? fmt::format("{} ({})", message, context->Path()) : std::string(message);
}

}  // namespace

// The offset is the one that holds now, not at the date.
void AndroidLocalNotificationsController::SetLocaleNotificationAndroid(DateTime date, const std::string& title,
                                                                       const std::string& message,
                                                                       const std::string& soundName) {
    // Checked here as well as where the controller is chosen, because this is a public static that
    // can be called without a controller.
    if (!IsAndroid()) return;
    // Moving the epoch by the UTC offset puts it in local time like `date`, so the difference is
    // the true time since the epoch. At UTC+2 the local epoch is 02:00 on 1 January 1970, and a
    // date of 17:00 that day gives 15 hours, which is 15:00 UTC.
    const DateTime localEpoch = DateTime::UnixEpoch() + engine::Clock::Instance().UtcOffsetAt(DateTime::UtcNow());
    NotificationScheduler::Instance().Schedule({date - localEpoch, title, message, soundName});
}

void AndroidLocalNotificationsController::RemoveAllLocalNotifications() {
    if (IsAndroid()) NotificationScheduler::Instance().CancelAll();
}

void AndroidLocalNotificationsController::ShowLogInNotificationPlugin(bool enable) {
    if (IsAndroid()) NotificationScheduler::Instance().isLogging = enable;
}

void AndroidLocalNotificationsController::Log(std::string_view message, const engine::Object* context) {
    engine::Log::Info(WithContext(message, context));
}

void AndroidLocalNotificationsController::LogWarning(std::string_view message, const engine::Object* context) {
    engine::Log::Warning(WithContext(message, context));
}

void AndroidLocalNotificationsController::LogError(std::string_view message, const engine::Object* context) {
    engine::Log::Error(WithContext(message, context));
}

void AndroidLocalNotificationsController::ScheduleLocalNotification(DateTime date, const std::string& title,
                                                                    const std::string& message,
                                                                    const std::string& soundName) {
    // An empty title or message drops the reminder without a log line; an empty sound name does
    // not.
    if (!title.empty() && !message.empty()) SetLocaleNotificationAndroid(date, title, message, soundName);
}

// The title and the sound are ignored, and empty texts are not filtered out as they are on
// Android.
void EditorLocalNotificationCtrl::ScheduleLocalNotification(DateTime date, const std::string&,
                                                            const std::string& message, const std::string&) {
    engine::Log::Info("Local notification was scheduled for {} with message: {}", date.ToString(), message);
}

}  // namespace dashmere
