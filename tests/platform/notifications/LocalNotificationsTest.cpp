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
    const DateTime local(1970, 1, 1, 5, 31);
    controller.ScheduleLocalNotification(local, "", "Message", "ding");
    controller.ScheduleLocalNotification(local, "Title", "", "ding");
    controller.ScheduleLocalNotification(local, "Title", "Message", "ding");

    const std::vector<Notification>& pending = NotificationScheduler::Instance().pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].sinceUnixEpoch.totalSeconds(), 60);
    controller.CancelAllNotifications();
    EXPECT_THAT(pending, IsEmpty());
}

TEST_F(LocalNotificationsTest, OtherPlatformsScheduleNothing) {
    for (const Platform platform : {Platform::IPhone, Platform::Other}) {
        Relaunch();
        Device::Instance().platform = platform;
        LocalNotificationsManager::Instance().NotificationController().ScheduleLocalNotification({}, "A", "B", "C");
        EXPECT_THAT(NotificationScheduler::Instance().pending(), IsEmpty());
    }
}

}  // namespace
}  // namespace dashmere
