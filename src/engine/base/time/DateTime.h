#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A signed length of time, in ticks of 100 ns. Its arithmetic saturates.
class TimeSpan {
public:
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    constexpr std::int64_t ticks() const { return _ticks; }

    // The span split up as a countdown shows it. Each number has the span's sign.
    int days() const { return static_cast<int>(_ticks / TICKS_PER_DAY); }
    int hours() const { return static_cast<int>(_ticks / TICKS_PER_HOUR % 24); }
    int minutes() const { return static_cast<int>(_ticks / TICKS_PER_MINUTE % 60); }
    int seconds() const { return static_cast<int>(_ticks / TICKS_PER_SECOND % 60); }

    double totalDays() const { return static_cast<double>(_ticks) / TICKS_PER_DAY; }
    double totalHours() const { return static_cast<double>(_ticks) / TICKS_PER_HOUR; }
    double totalMinutes() const { return static_cast<double>(_ticks) / TICKS_PER_MINUTE; }
    double totalSeconds() const { return static_cast<double>(_ticks) / TICKS_PER_SECOND; }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return TimeSpan() - *this; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t _ticks = 0;
};

// A reading of a clock, from year 1 to 9999, that does not know its time zone. Arithmetic stops at those ends.
class DateTime {
public:
    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime Max() { return FromTicks(MAX_TICKS); }
    static constexpr DateTime UnixEpoch() { return FromTicks(719'162 * TimeSpan::TICKS_PER_DAY); }

    // The running application's `Clock`.
    static DateTime Now();
    static DateTime UtcNow();

    constexpr DateTime() = default;

    // Throws `std::out_of_range` when there is no such moment.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime FromTicks(std::int64_t ticks) {
        DateTime time;
        time._ticks = ticks < 0 ? 0 : ticks > MAX_TICKS ? MAX_TICKS : ticks;
        return time;
    }
    static DateTime FromUnixSeconds(double seconds) { return UnixEpoch().AddSeconds(seconds); }

    // "2024-12-23 22:00:00" and "23-12-2024 22:00:00". The seconds, or the whole time, may be left out.
    static std::optional<DateTime> Parse(std::string_view text);
    static std::optional<DateTime> ParseDayFirst(std::string_view text);
    std::string ToString() const;
    std::string ToDayFirstString() const;

    constexpr std::int64_t ticks() const { return _ticks; }
    std::int64_t unixSeconds() const { return (*this - UnixEpoch()).ticks() / TimeSpan::TICKS_PER_SECOND; }

    int year() const;
    int month() const;
    int day() const;
    int dayOfYear() const;
    int hour() const { return timeOfDay().hours(); }
    int minute() const { return timeOfDay().minutes(); }
    int second() const { return timeOfDay().seconds(); }

    // The midnight that began this day, and the time since.
    DateTime date() const { return *this - timeOfDay(); }
    TimeSpan timeOfDay() const { return TimeSpan(_ticks % TimeSpan::TICKS_PER_DAY); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    // Take this reading as UTC, or as local time, and give the other.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    DateTime operator+(TimeSpan span) const { return FromTicks((TimeSpan(_ticks) + span).ticks()); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    static constexpr std::int64_t MAX_TICKS = 3'652'059 * TimeSpan::TICKS_PER_DAY - 1;

    std::int64_t _ticks = 0;
};

}  // namespace engine
