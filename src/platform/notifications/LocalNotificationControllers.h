#pragma once

#include "platform/notifications/ILocalNotificationController.h"

namespace engine {
class Object;
}

namespace dashmere {

// Hands notifications to the device's scheduler. Its static operations do nothing on other platforms.
class AndroidLocalNotificationsController final : public ILocalNotificationController {
public:
    static void SetLocaleNotificationAndroid(engine::DateTime date, const std::string& title,
                                             const std::string& message, const std::string& soundName);
    static void RemoveAllLocalNotifications();
    static void ShowLogInNotificationPlugin(bool enable);

    // The scheduler needs no setting up.
    static void CheckIfInitialized() {}

    // To the game's log. The context, if there is one, is named after the message.
    static void Log(std::string_view message, const engine::Object* context = nullptr);
    static void LogWarning(std::string_view message, const engine::Object* context = nullptr);
    static void LogError(std::string_view message, const engine::Object* context = nullptr);

    // Without a title or a message it schedules nothing.
    void ScheduleLocalNotification(engine::DateTime date, const std::string& title, const std::string& message,
                                   const std::string& soundName) override;
    void CancelAllNotifications() override { RemoveAllLocalNotifications(); }
    void EnableLogs(bool enable) override { ShowLogInNotificationPlugin(enable); }
};

// The game has no reminders on this platform.
class IOSLocalNotificationsController final : public ILocalNotificationController {
public:
    void ScheduleLocalNotification(engine::DateTime, const std::string&, const std::string&,
                                   const std::string&) override {}
    void CancelAllNotifications() override {}
    void EnableLogs(bool) override {}
};

// Only logs what would have been scheduled.
class EditorLocalNotificationCtrl final : public ILocalNotificationController {
public:
    void ScheduleLocalNotification(engine::DateTime date, const std::string& title, const std::string& message,
                                   const std::string& soundName) override;
    void CancelAllNotifications() override {}
    void EnableLogs(bool) override {}
};

}  // namespace dashmere
