/*
 * Decides when the player and the push token go to the game server, and turns the replies into
 * local state. RegisterIfDue compares the time and data of the last success with the present ones;
 * a good reply renews both and may bring the user id, without which ReportScore sends nothing.
 * Enabling push raises OnDeviceToken so that listeners can register the new token. Unregistering
 * is possible only after a registration has been answered, and it clears the stored data so that
 * the next check registers again.
 */
#include "social/account/Registration.h"

#include "common/analytics/Flurry.h"
#include "common/device/DeviceUtility.h"
#include "engine/base/text/Numbers.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/device/storage/Preferences.h"
#include "platform/push/RemoteNotificationControl.h"
#include "profile/OnlineSettings.h"
#include "profile/PlayerInfo.h"
#include "profile/online/GameServer.h"

namespace dashmere {
namespace {

using namespace engine;

constexpr const char* LAST_TIME_KEY = "socmanlastregtime";
constexpr const char* LAST_DATA_KEY = "socmanlastregdata";

std::string DeviceToken() {
    return RemoteNotificationControl::GetDeviceToken().value_or("");
}

// When any of this changes, the player registers again.
std::string RegisterUserData(const std::string& networkId) {
    return networkId + DeviceToken() + DeviceUtility::GetBundleVersion() +
           std::to_string(PlayerInfo::Instance().highestScore());
}

Form FetchRegisterUserParams(const std::string& networkId) {
    const PlayerInfo& player = PlayerInfo::Instance();
    return {
        {"version", DeviceUtility::GetBundleVersion()},
        {"gcid", ""},
        {"fbid", networkId},
        {"devicetoken", DeviceToken()},
        {"score", std::to_string(player.highestScore())},
        {"meters", "0"},
        {"games", "0"},
        {"rank", std::to_string(player.GetCurrentRank())},
        {"timezone", fmt::format("{:g}", Clock::Instance().UtcOffsetAt(DateTime::UtcNow()).totalHours())},
        {"locale", DeviceUtility::GetLocale()},
    };
}

bool IsLastRegistrationStale() {
    // A time that is missing or can't be read counts as stale, so the worst outcome is one
    // registration too many.
    if (!Preferences::HasKey(LAST_TIME_KEY)) return true;
    const std::string text = Preferences::GetString(LAST_TIME_KEY);
    const auto ticks = ParseInt64(text);
    if (!ticks) {
        Log::Error("SocialManager.ShouldRegisterUser() Invalid ticks in prefbox: {}", text);
        return true;
    }
    const int interval =
        OnlineSettings::Instance().GetValue("social_register_min_seconds", Registration::REGISTER_MIN_SECONDS_DEFAULT);
    // With the default of 3600 seconds, a success at 12:00 is stale from 13:00 on.
    return DateTime::Now() >= DateTime::FromTicks(*ticks).AddSeconds(interval);
}

bool AreGamesDueForReport(int games) {
    const int most =
        OnlineSettings::Instance().GetValue("social_report_games_count", Registration::REPORT_GAMES_COUNT_DEFAULT);
    // With the defaults, the fifth game is due at once. The second to fourth are due only when the
    // first unreported game is more than 1200 seconds old, and a single game waits for more.
    if (games >= most) return true;
    return games >= 2 && DateTime::Now() > PlayerInfo::Instance().GetFirstUnreportedGameTimestamp() +
                                               Registration::GetForceReportScoreTimeSpan();
}

}  // namespace

void Registration::RegisterIfDue(const std::string& networkId) {
    // The server needs something to know the player by, so without a network id and a token
    // nothing is sent, however old the last registration is.
    const bool hasIdentity = !networkId.empty() || !DeviceToken().empty();
    if (ShouldRegisterUser(networkId) && hasIdentity) RegisterUser(networkId);
}

bool Registration::ShouldRegisterUser(const std::string& networkId) const {
    // The user id starts at 0 in each run and is not stored here, so a player with a network id
    // registers again after a start even if the stored time and data are still good.
    return IsLastRegistrationStale() || (!networkId.empty() && _userid == 0) ||
           Preferences::GetString(LAST_DATA_KEY) != RegisterUserData(networkId);
}

void Registration::RegisterUser(const std::string& networkId) {
    ++_registrationsInFlight;
    // The data is captured when the request is sent. If the best score rises before the reply, the
    // older data is stored and the next check finds a difference.
    const auto onReply = [this, data = RegisterUserData(networkId)](const ServerReply& reply) {
        WWWRegisterUserCompleted(reply, data);
    };
    SendSocialRequest(REGISTER_DEVICE_URL, FetchRegisterUserParams(networkId), onReply);
}

void Registration::WWWRegisterUserCompleted(const ServerReply& reply, const std::string& registerUserData) {
    --_registrationsInFlight;
    _isEnabling = false;
    // An answer is enough here, even when its user data is then rejected: the device may be
    // unregistered from now on.
    if (reply) _canUnregisterDevice = true;
    // A reply without a user id is a success too, and leaves the id and the profile as they were.
    const bool success = reply && (!reply->contains("userid") || TakeUser(*reply));
    if (success) {
        // Written after a success only, so a failed attempt doesn't postpone the next one.
        Preferences::SetString(LAST_TIME_KEY, std::to_string(DateTime::Now().ticks()));
        Preferences::SetString(LAST_DATA_KEY, registerUserData);
    }
    // Set after a failure as well, and before the event, so that listeners already see hasHadReply
    // as true.
    _registerUserCompleted = true;
    OnReply(success);
}

// The server's best score stands, even when it is lower than the profile's.
bool Registration::TakeUser(const Properties& reply) {
    // An incomplete reply skips the signature check and is turned away by the later test, which
    // gives the two cases different log messages.
    const bool isWhole = std::ranges::all_of(std::array{"score", "meters", "games", "rank", "checksum"},
                                             [&](const char* key) { return reply.contains(key); });
    if (isWhole && !GameServer::IsSigned(reply, {"userid", "score", "meters", "games", "rank"})) {
        Log::Error("Output data from register user corrupted or tampered with");
        return false;
    }
    const auto number = [&](const char* key) { return ParseInt(reply.ValueOr(key, "")); };
    const auto userid = number("userid"), score = number("score"), meters = number("meters");
    if (!isWhole || !userid || !score || !meters) {
        Log::Error("Error parsing output data from register user");
        return false;
    }
    // Nothing is stored until all checks have passed, so a rejected reply leaves the id and the
    // scores untouched.
    _userid = *userid;
    PlayerInfo::Instance().SetHighestMeters(*meters);
    PlayerInfo::Instance().ResetHighestScoreTo(*score);
    return true;
}

TimeSpan Registration::GetForceReportScoreTimeSpan() {
    const int seconds = OnlineSettings::Instance().GetValue("social_report_min_seconds", REPOST_MIN_SECONDS_DEFAULT);
    // A negative setting falls back to the default. Zero is kept, and makes two games due as soon
    // as any time has passed.
    return TimeSpan::FromSeconds(seconds < 0 ? REPOST_MIN_SECONDS_DEFAULT : seconds);
}

void Registration::ReportScore(int newScore, bool isNewHighscore) const {
    // This comes before the counter, so games played without a user id are not counted as
    // unreported.
    if (_userid <= 0) return;
    const int games = PlayerInfo::Instance().IncrementUnreportedGames();
    if (!isNewHighscore && !AreGamesDueForReport(games)) return;
    const Form fields = {
        {"userid", std::to_string(_userid)}, {"score", std::to_string(newScore)}, {"games", std::to_string(games)}};
    SendSocialRequest(REPORT_SCORE_URL, fields, [](const ServerReply& reply) {
        // Without a reply the count stays, and the next report carries these games too: 5 now, 6
        // after the next game.
        if (reply) PlayerInfo::Instance().ClearUnreportedGames();
    });
}

void Registration::EnablePushIfNeeded() {
    if (PlayerInfo::Instance().remoteNotificationsEnabled() && DeviceToken().empty()) EnablePush();
}

void Registration::EnablePush() {
    RemoteNotificationControl::Enable(
        [this](const std::string&, const auto& oldToken) { OnRemoteNotificationsEnabled(oldToken); },
        NOTIFICATION_SOUND_NAME);
}

void Registration::OnRemoteNotificationsEnabled(const std::optional<std::string>& oldDeviceToken) {
    // Where a new token replaces an old one, the server is told to forget the old one. The test
    // for an empty value also guarantees that the optional holds a value when it is read below.
    if (Device::Instance().platform != Platform::IPhone && !oldDeviceToken.value_or("").empty()) {
        Flurry::LogEvent(Flurry::EVENT_OLD_DEVICE_TOKEN_UNREGISTERED);
        SendSocialRequest(UNREGISTER_DEVICE_URL, {{"devicetoken", *oldDeviceToken}});
    }
    // The event must come before the test below, because a listener may start a registration. If
    // one is in flight, the enabling lasts until its reply; if not, it ends here.
    OnDeviceToken();
    if (_registrationsInFlight == 0) _isEnabling = false;
}

void Registration::UpdateRemoteNotificationControl(bool newValue) {
    if (newValue) {
        // Set before the request, since the callback may clear it.
        _isEnabling = true;
        EnablePush();
    } else if (PlayerInfo::Instance().remoteNotificationsEnabled() && _canUnregisterDevice) {
        UnregisterDevice(
            [](bool success) { Log::Info("SocialManager Unregister device success: {}", BoolText(success)); });
    }
}

void Registration::UnregisterDevice(const SocialCompletion& completion) {
    if (!_canUnregisterDevice) {
        Log::Error("SocialManager.UnregisterDevice: Can't unregister before register.");
    } else if (!PlayerInfo::Instance().remoteNotificationsEnabled()) {
        Log::Error("SocialManager.UnregisterDevice: Already unregistered");
    }
    if (!_canUnregisterDevice || DeviceToken().empty()) return completion(false);

    _isUnregistering = true;
    // Cleared at once, so a second call is refused while this request is running. The next
    // registration reply sets it again.
    _canUnregisterDevice = false;
    const auto onReply = [this, completion](const ServerReply& reply) {
        _isUnregistering = false;
        if (reply) {
            // The device goes quiet only after the server has answered; a failed request leaves
            // push on.
            RemoteNotificationControl::Disable();
            Preferences::SetString(LAST_DATA_KEY, "");
        }
        completion(reply.has_value());
    };
    SendSocialRequest(UNREGISTER_DEVICE_URL, {{"devicetoken", DeviceToken()}}, onReply);
}

}  // namespace dashmere
