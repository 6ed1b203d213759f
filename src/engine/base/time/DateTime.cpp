/*
 * Converts between tick counts, calendar fields and text, and between UTC and local time. A
 * `DateTime` holds only ticks since the start of year 1, so its fields are worked out anew on each
 * call. The constructor and both parsers build through `Compose`, which decides what counts as a
 * real moment. The current time and the offsets come from `Clock::Instance`, so providing another
 * clock changes them all together.
 */
#include "engine/base/time/DateTime.h"

#include <fmt/core.h>

#include <array>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/base/text/Numbers.h"
#include "engine/base/text/Text.h"
#include "engine/device/Clock.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FIRST_DAY = chrono::year(1) / chrono::January / 1;

using Triple = std::array<int, 3>;

chrono::year_month_day CalendarDay(DateTime time) {
    // Ticks are never negative, because `FromTicks` clamps them, so the division always rounds
    // down to the day's start.
    return FIRST_DAY + chrono::days(time.ticks() / TimeSpan::TICKS_PER_DAY);
}

std::optional<DateTime> Compose(Triple date, Triple time) {
    const auto [year, month, day] = date;
    const auto [hour, minute, second] = time;
    const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
    // These checks come before the calendar types, whose month and day are sure to hold values
    // only up to 255.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;

    const chrono::year_month_day calendarDay = chrono::year(year) / month / day;
    // Catches days that a month lacks, such as 30 February, or 29 February in 2023.
    if (!calendarDay.ok()) return std::nullopt;
    const std::int64_t days = (chrono::sys_days(calendarDay) - FIRST_DAY).count();
    return DateTime::FromTicks(days * TimeSpan::TICKS_PER_DAY + hour * TimeSpan::TICKS_PER_HOUR +
                               minute * TimeSpan::TICKS_PER_MINUTE + second * TimeSpan::TICKS_PER_SECOND);
}

// Numbers left out at the end stay 0, so "22:00" gives 22, 0, 0. Empty items are kept by `Split`
// and then fail to parse, so "22::00" is refused.
std::optional<Triple> ParseTriple(std::string_view text, char separator, std::size_t required) {
    const std::vector<std::string> items = Split(text, separator);
    Triple numbers{};
    if (items.size() < required || items.size() > numbers.size()) return std::nullopt;
    for (std::size_t index = 0; index < items.size(); ++index) {
        const std::optional<int> number = ParseInt(items[index]);
        if (!number) return std::nullopt;
        numbers[index] = *number;
    }
    return numbers;
}

enum class DateOrder { YearFirst, DayFirst };

std::optional<DateTime> ParseDateTime(std::string_view text, DateOrder order) {
    text = Trim(text);
    const std::size_t space = text.find(' ');
    std::optional<Triple> date = ParseTriple(text.substr(0, space), '-', 3);
    // No space means midnight. Otherwise the part handed on still begins with the space, which
    // `ParseInt` trims away.
    const std::optional<Triple> time =
        space == std::string_view::npos ? Triple{} : ParseTriple(text.substr(space), ':', 2);
    if (!date || !time) return std::nullopt;
    // "23-12-2024" was read as 23, 12, 2024; swapping the ends gives the order `Compose` expects.
    if (order == DateOrder::DayFirst) std::swap(date->front(), date->back());
    return Compose(*date, *time);
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Rounds to the nearest tick first, because `Saturate` drops the fraction and a product just
    // below a whole tick would lose one.
    return TimeSpan(Saturate<std::int64_t>(std::round(seconds * TICKS_PER_SECOND)));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    return TimeSpan(SaturatingAdd(_ticks, other._ticks));
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    return TimeSpan(SaturatingSubtract(_ticks, other._ticks));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<DateTime> composed = Compose({year, month, day}, {hour, minute, second});
    if (!composed) throw std::out_of_range("There is no such date and time");
    *this = *composed;
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    return Clock::Instance().UtcNow();
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    return ParseDateTime(text, DateOrder::YearFirst);
}

std::optional<DateTime> DateTime::ParseDayFirst(std::string_view text) {
    return ParseDateTime(text, DateOrder::DayFirst);
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year(), month(), day(), hour(), minute(), second());
}

std::string DateTime::ToDayFirstString() const {
    return fmt::format("{:02}-{:02}-{:04} {:02}:{:02}:{:02}", day(), month(), year(), hour(), minute(), second());
}

int DateTime::year() const {
    return static_cast<int>(CalendarDay(*this).year());
}

int DateTime::month() const {
    // A chrono month converts to unsigned only, hence the second cast.
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day()));
}

int DateTime::dayOfYear() const {
    // Whole days since 1 January, plus one so that the count starts at 1: 1 February is 31 + 1 =
    // 32.
    return (*this - DateTime(year(), 1, 1)).days() + 1;
}

DateTime DateTime::ToLocalTime() const {
    return *this + Clock::Instance().UtcOffsetAt(*this);
}

// The offset belongs to a UTC moment, so a first guess at that moment comes before the real look-up.
DateTime DateTime::ToUniversalTime() const {
    const Clock& clock = Clock::Instance();
    // Take a zone that goes from +1 h to +2 h at 01:00 UTC, and a local reading of 01:30. Looked
    // up as if it were UTC it gives +2 h, so the guess is 23:30 the day before. The offset there
    // is +1 h, and taking that from the reading itself gives the right 00:30.
    return *this - clock.UtcOffsetAt(*this - clock.UtcOffsetAt(*this));
}

}  // namespace engine
