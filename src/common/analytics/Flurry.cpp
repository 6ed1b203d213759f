/*
 * Turns the game's reports into calls on the engine's analytics service. The popup methods share
 * one helper, which sends the pressed button as a parameter value, and the other senders build
 * their parameters themselves. The first login and the daily check keep their marks in the
 * preferences, so these hold across runs.
 */
#include "common/analytics/Flurry.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/text/Text.h"
#include "engine/base/time/DateTime.h"
#include "engine/device/Analytics.h"
#include "engine/device/storage/Preferences.h"

namespace dashmere {

using engine::Analytics;
using engine::Preferences;

namespace {

constexpr char PARAMETER_SPLITTERS = ';';
constexpr const char* DAILY_EVENT_KEY_PREFIX = "socflurdaily";
constexpr const char* HAS_LOGGED_FACEBOOK_KEY = "flurry_has_logged_fb";

struct FriendBracket {
    int start;
    int end;
    int step;
};

// The brackets adjoin without gaps, and each `step` is the width of the ranges inside its bracket.
constexpr FriendBracket FRIEND_BRACKETS[] = {
    {-1, 10, 1}, {11, 30, 5}, {31, 100, 10}, {101, 1000, 100}, {1001, 999999, 1000},
};

void LogPopupResult(std::string_view eventName, std::string_view result) {
    if (!eventName.empty()) Flurry::LogEventWithAParameter(eventName, Flurry::EVENT_ARGKEY_POPUPRESULT, result);
}

}  // namespace

void Flurry::LogEvent(std::string_view eventName) {
    Analytics::Instance().LogEvent(eventName, {});
}

void Flurry::LogEventWithAParameter(std::string_view eventName, std::string_view argKey, std::string_view argValue) {
    Analytics::Instance().LogEvent(eventName, {{std::string(argKey), std::string(argValue)}});
}

// Keys "Total;Facebook" with values "5;3;2" send Total = 5 and Facebook = 3; the unpaired 2 is
// dropped.
void Flurry::LogEventWithSeveralParameters(std::string_view eventName, std::string_view argKeys,
                                           std::string_view argValues) {
    const auto keys = engine::Split(argKeys, PARAMETER_SPLITTERS);
    const auto values = engine::Split(argValues, PARAMETER_SPLITTERS);
    Analytics::Parameters parameters;
    for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) parameters.emplace_back(keys[i], values[i]);
    Analytics::Instance().LogEvent(eventName, parameters);
}

void Flurry::LogOkPressedOnPopup(std::string_view eventName) {
    LogPopupResult(eventName, EVENT_ARGKEY_POPUPRESULT_OK);
}

void Flurry::LogClosePressedOnPopup(std::string_view eventName) {
    LogPopupResult(eventName, EVENT_ARGKEY_POPUPRESULT_CANCEL);
}

// Only the presence of the key counts; the stored 1 is not read here.
void Flurry::LogFacebookLogin() {
    if (Preferences::HasKey(HAS_LOGGED_FACEBOOK_KEY)) return;
    LogEvent(EVENT_FIRST_FACEBOOK_LOGIN);
    Preferences::SetInt(HAS_LOGGED_FACEBOOK_KEY, 1);
}

// Marks the day before it returns true, so asking uses up the day's turn, and the caller must then
// log the event itself.
bool Flurry::ShouldLogDailyEvent(std::string_view eventName) {
    const std::string key = DAILY_EVENT_KEY_PREFIX + std::string(eventName);
    const int today = engine::DateTime::Now().dayOfYear();
    if (Preferences::HasKey(key) && Preferences::GetInt(key) == today) return false;
    Preferences::SetInt(key, today);
    return true;
}

// A count of 47 falls in the bracket from 31 with step 10: 47 - 16 % 10 = 41, which gives "41-50".
// Below -1 or above 999999 it warns and returns the plain number.
std::string Flurry::ConvertFriendCountToBracket(int count) {
    for (const auto [start, end, step] : FRIEND_BRACKETS) {
        if (count < start || count > end) continue;
        const int first = count - (count - start) % step;
        return step == 1 ? std::to_string(count) : fmt::format("{}-{}", first, first + step - 1);
    }
    engine::Log::Warning("ConvertFriendCountToBracket: Count is outside any brackets: {}", count);
    return std::to_string(count);
}

}  // namespace dashmere
