/*
 * Works out whether, when and with what words to remind the player, and passes the result to the
 * controller picked for the platform at construction. The functions for the setting, the time and
 * the message are static and schedule nothing themselves. A caller combines them and then calls
 * ScheduleReminder, which does not look at the online setting, so that check has to come first.
 */
#include "platform/notifications/LocalNotificationsManager.h"

#include "engine/base/Log.h"
#include "engine/base/text/Numbers.h"
#include "engine/device/Device.h"
#include "platform/notifications/LocalNotificationControllers.h"
#include "profile/OnlineSettings.h"
#include "profile/PlayerInfo.h"
#include "profile/catalogues/DailyWordRewards.h"
#include "profile/text/Strings.h"

namespace dashmere {
namespace {

constexpr const char* SOUND_NAME = "cpush.wav";

// Any platform other than the two phones gets the controller that only logs.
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

std::optional<engine::DateTime> LocalNotificationsManager::DailyWordReminderTime(engine::DateTime now,
                                                                                 engine::TimeSpan remaining,
                                                                                 bool isSolvedToday) {
    const engine::DateTime usual = now.date().AddHours(TIME_OF_NOTIFICATION);
    const engine::DateTime expiry = now + remaining;

    // Adding the margin and comparing hours catches an expiry from 16:30 up to, but not including,
    // 17:30, on whatever day it falls. With now at 10:00 and 7 hours left, expiry is 17:00, which
    // becomes 17:30 and matches, so a solved word is reminded at 18:00 today.
    if (expiry.AddMinutes(EXPIRY_MARGIN_MINUTES).hour() == usual.hour()) {
        const engine::DateTime later = usual.AddHours(1);
        if (isSolvedToday) return now < usual ? later : later.AddDays(1);
        // An unsolved word in this case gets a time only strictly between 17:00 and 18:00;
        // otherwise the result is empty.
        if (now > usual && now < later) return later;
    } else if (isSolvedToday) {
        // A solved word needs no reminder, so this one is for the next word. At 10:24, an expiry
        // at 12:00 today gives 17:00 today, while one at 12:00 tomorrow gives 17:00 tomorrow.
        return expiry < usual ? usual : usual.AddDays(1);
    } else if (now < usual && usual < expiry) {
        return usual;
    }
    return std::nullopt;
}

std::optional<bool> LocalNotificationsManager::AreEnabledOnline() {
    const auto text = OnlineSettings::Instance().TryGetValue(ONLINE_SETTING);
    // A missing setting counts as enabled, unlike an unreadable one, which is left for the caller
    // to decide.
    if (!text) return true;
    const std::optional<bool> enabled = engine::ParseBool(*text);
    if (!enabled) {
        engine::Log::Warning("Unable to convert '{0}'.", *text);
        engine::Log::Warning("Reading from online failed ");
    }
    return enabled;
}

std::string LocalNotificationsManager::GetLocalNotificationMessage() {
    const auto reward = DailyWordRewards::GetRewardForDay(PlayerInfo::Instance().dailyWordInRow());
    // Only a coin reward has an amount to put in the text; every other type shares one fixed
    // message.
    if (reward.type != DailyWordRewardType::Coins) return Strings::Get(StringID::LOCAL_NOTIFICATION_MESSAGE_SMB);
    return Strings::Format(StringID::LOCAL_NOTIFICATION_MESSAGE_COINS, reward.coins);
}

void LocalNotificationsManager::ScheduleReminder(engine::DateTime time, const std::string& message) const {
    _notificationCtrl->ScheduleLocalNotification(time, Strings::Get(StringID::LOCAL_NOTIFICATION_TITLE), message,
                                                 SOUND_NAME);
}

}  // namespace dashmere
