#pragma once

#include "engine/base/Event.h"
#include "engine/base/time/DateTime.h"
#include "social/SocialRequests.h"

namespace dashmere {

// The player's entry on the game server: the user id, the device's push token, and the scores that are reported.
class Registration {
public:
    static constexpr const char* REGISTER_DEVICE_URL = "/register2.php?android";
    static constexpr const char* UNREGISTER_DEVICE_URL = "/unregisterdevice.php?android";
    static constexpr const char* REPORT_SCORE_URL = "/report2.php?android";
    static constexpr const char* NOTIFICATION_SOUND_NAME = "cpush.wav";
    static constexpr int REGISTER_MIN_SECONDS_DEFAULT = 3600;
    static constexpr int REPORT_GAMES_COUNT_DEFAULT = 5;
    static constexpr int REPOST_MIN_SECONDS_DEFAULT = 1200;

    static engine::TimeSpan GetForceReportScoreTimeSpan();

    // `networkId` is the player's on the social network, or empty.
    void RegisterIfDue(const std::string& networkId);
    void ReportScore(int newScore, bool isNewHighscore) const;

    // Asks for a token, if messages are on and there is none.
    void EnablePushIfNeeded();
    void UpdateRemoteNotificationControl(bool newValue);
    void UnregisterDevice(const SocialCompletion& completion);

    int userid() const { return _userid; }
    bool hasHadReply() const { return _registerUserCompleted; }
    bool requestInvolvingDevicetokenInProgress() const { return _isEnabling || _isUnregistering; }
    bool canUnregisterDevice() const { return _canUnregisterDevice; }

    engine::Event<> OnDeviceToken;
    engine::Event<bool> OnReply;

private:
    bool ShouldRegisterUser(const std::string& networkId) const;
    void RegisterUser(const std::string& networkId);
    void WWWRegisterUserCompleted(const ServerReply& reply, const std::string& registerUserData);
    bool TakeUser(const Properties& reply);

    void EnablePush();
    void OnRemoteNotificationsEnabled(const std::optional<std::string>& oldDeviceToken);

    int _userid = 0;
    int _registrationsInFlight = 0;
    bool _registerUserCompleted = false;
    bool _isEnabling = false;
    bool _isUnregistering = false;
    bool _canUnregisterDevice = false;
};

}  // namespace dashmere
