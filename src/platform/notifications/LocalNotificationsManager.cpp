#include "platform/notifications/LocalNotificationsManager.h"

#include "engine/device/Device.h"
#include "platform/notifications/LocalNotificationControllers.h"

namespace dashmere {
namespace {

std::unique_ptr<ILocalNotificationController> ControllerFor(engine::Platform platform) {
    switch (platform) {
        case engine::Platform::Android: return std::make_unique<AndroidLocalNotificationsController>();
        case engine::Platform::IPhone: return std::make_unique<IOSLocalNotificationsController>();
        default: return std::make_unique<EditorLocalNotificationCtrl>();
    }
}

}  // namespace

LocalNotificationsManager::LocalNotificationsManager()
    : _notificationCtrl(ControllerFor(engine::Device::Instance().platform)) {}

LocalNotificationsManager& LocalNotificationsManager::Instance() {
    return engine::Service<LocalNotificationsManager>();
}

engine::DateTime LocalNotificationsManager::GetNextNotificationTimeForVideos() {
    return engine::DateTime::Now().date().AddHours(TIME_OF_NOTIFICATION_DAILY_VIDEO);
}

}  // namespace dashmere
