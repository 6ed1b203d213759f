#include <fmt/format.h>

#include <string>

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

// As a countdown reads, with the days only when there are any.
std::string SpanText(TimeSpan span) {
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", span.hours(), span.minutes(), span.seconds());
    return span.days() == 0 ? clock : fmt::format("{}.{}", span.days(), clock);
}

void ScheduleReminder(DateTime now, TimeSpan timeLeft) {
    const bool isEnabled = LocalNotificationsManager::AreEnabledOnline().value_or(false);
    if (!isEnabled || !Settings::optionReminder() || timeLeft <= TimeSpan()) return;
    // As for a player whose streak has reached today.
    if (const auto time = LocalNotificationsManager::DailyWordReminderTime(now, timeLeft, true)) {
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
            engine::Log::Info("ts: {}", SpanText(timeLeft));
            ScheduleReminder(now, timeLeft);
        }
    }
};

ENGINE_COMPONENT(LocalNotificationTest);

}  // namespace dashmere
