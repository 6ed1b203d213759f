/*
 * Checks local notifications at three points: what reaches the scheduler, what other platforms do
 * instead, and at which hour the daily word reminder falls. The first two tests go through the
 * controller that LocalNotificationsManager hands out, then read the scheduler's pending list or
 * the log. The last calls a static function with times alone, so it needs no engine fixture.
 */
#include "engine/base/Log.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/device/NotificationScheduler.h"
#include "platform/notifications/LocalNotificationsManager.h"
#include "support/engine/EngineTest.h"

namespace dashmere {
namespace {

using namespace engine;
using ::testing::IsEmpty;

using LocalNotificationsTest = EngineTest;

TEST_F(LocalNotificationsTest, TheSchedulerGetsWholeNotificationsInUniversalTime) {
    ProvideNew<Clock, SimulatedClock>(DateTime(2014, 3, 15), TimeSpan::FromHours(5.5));
    ILocalNotificationController& controller = LocalNotificationsManager::Instance().NotificationController();
    // The clock is five and a half hours ahead of universal time, so 05:31 local is 00:01
    // universal, the 60 seconds expected below. The calls with an empty title or message leave
    // nothing pending.
    const DateTime local(1970, 1, 1, 5, 31);
    controller.ScheduleLocalNotification(local, "", "Message", "ding");
    controller.ScheduleLocalNotification(local, "Title", "", "ding");
    controller.ScheduleLocalNotification(local, "Title", "Message", "ding");

    // A reference, so the same list is seen to empty after the cancel.
    const std::vector<Notification>& pending = NotificationScheduler::Instance().pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].sinceUnixEpoch.totalSeconds(), 60);
    controller.CancelAllNotifications();
    EXPECT_THAT(pending, IsEmpty());
}

TEST_F(LocalNotificationsTest, OtherPlatformsScheduleNothingAndADesktopSaysWhatItWouldHave) {
    const DateTime five(2014, 3, 15, 17);
    const std::string line = "Local notification was scheduled for " + five.ToString() + " with message: B";
    for (const auto& [platform, said] :
         {std::pair(Platform::IPhone, std::vector<std::string>()), {Platform::Other, {line}}}) {
        Relaunch();
        Device::Instance().platform = platform;
        const Tracked listener;
        std::vector<std::string> log;
        Log::OnMessage().Add(&listener, [&log](LogLevel, std::string_view text) { log.emplace_back(text); });
        LocalNotificationsManager::Instance().NotificationController().ScheduleLocalNotification(five, "A", "B", "C");
        EXPECT_THAT(NotificationScheduler::Instance().pending(), IsEmpty());
        EXPECT_EQ(log, said);
    }
}

TEST(LocalNotificationsManagerTest, TheDailyWordReminderKeepsClearOfTheWordsChange) {
    // Hours since this morning's midnight; -1 for no reminder.
    const struct {
        double now, expiry;
        bool isSolvedToday;
        double reminder;
    } cases[] = {
        {12, 33, true, 41},      {12, 14, true, 17},    {12, 33, false, 17},     {12, 14, false, -1},
        {19, 33, false, -1},     {12, 16.75, true, 18}, {17.1, 17.25, true, 42}, {17.3, 17.4, false, 18},
        {16.6, 17.4, false, -1}, {18.5, 41, false, -1},
    };
    const DateTime midnight(2014, 3, 15);
    for (const auto& each : cases) {
        // The function takes the time left, not the hour of expiry: {12, 16.75, true} passes 4.75
        // hours. There 17:00 would come a quarter of an hour after the change, and 18:00 is
        // expected.
        const auto time = LocalNotificationsManager::DailyWordReminderTime(
            midnight.AddHours(each.now), TimeSpan::FromHours(each.expiry - each.now), each.isSolvedToday);
        EXPECT_EQ(time ? (*time - midnight).totalHours() : -1, each.reminder) << each.now << " " << each.expiry;
    }
}

}  // namespace
}  // namespace dashmere
