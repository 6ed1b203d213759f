#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "platform/notifications/LocalNotificationsManager.h"
#include "profile/Settings.h"

namespace dashmere {

using engine::DateTime;
using engine::TimeSpan;

namespace {

constexpr int HOURS_A_DAY = 24;
constexpr int MINUTE_OF_THE_HOUR = 24;
constexpr int HOUR_OF_THE_NEXT_WORD = 12;

// A simpler rule than the game's own, which also goes by the player's streak.
std::optional<DateTime> ReminderTime(DateTime now, TimeSpan timeLeft) {
    const DateTime usual = now.date().AddHours(LocalNotificationsManager::TIME_OF_NOTIFICATION);
    const DateTime expiry = now + timeLeft;
    if (expiry.AddMinutes(LocalNotificationsManager::EXPIRY_MARGIN_MINUTES).hour() == usual.hour()) {
        return usual.AddHours(1).AddDays(now < usual ? 0 : 1);
    }
    if (expiry == usual) return std::nullopt;
    return usual.AddDays(expiry < usual ? 0 : 1);
}

void ScheduleReminder(DateTime now, TimeSpan timeLeft) {
    const bool isEnabled = LocalNotificationsManager::AreEnabledOnline().value_or(false);
    if (!isEnabled || !Settings::optionReminder() || timeLeft <= TimeSpan()) return;
    if (const auto time = ReminderTime(now, timeLeft)) {
        LocalNotificationsManager::Instance().ScheduleReminder(
            *time, LocalNotificationsManager::GetLocalNotificationMessage());
    }
}

}  // namespace

// Schedules the daily word's reminder as if it were each hour of today in turn.
class LocalNotificationTest final : public engine::Component {
    void OnStart() override {
        const DateTime today = DateTime::Now().date();
        for (int hour = 0; hour < HOURS_A_DAY; ++hour) {
            const DateTime now = today.AddHours(hour).AddMinutes(MINUTE_OF_THE_HOUR);
            const TimeSpan timeLeft = today.AddDays(1).AddHours(HOUR_OF_THE_NEXT_WORD) - now;
            engine::Log::Info("DT: {}", now.ToString());
            engine::Log::Info("ts: {}.{:02}:{:02}:{:02}", timeLeft.days(), timeLeft.hours(), timeLeft.minutes(),
                              timeLeft.seconds());
            ScheduleReminder(now, timeLeft);
        }
    }
};

ENGINE_COMPONENT(LocalNotificationTest);

}  // namespace dashmere
