/*
 * Checks date arithmetic against known instants and the two parsers against valid and impossible
 * dates.
 */
#include <gmock/gmock.h>

#include "engine/base/time/DateTime.h"

namespace engine {
namespace {

TEST(DateTime, CountsTicksFromYearOneAndStopsAtBothEnds) {
    EXPECT_EQ(DateTime(2001, 9, 9, 1, 46, 40).unixSeconds(), 1'000'000'000);
    // A tick is 100 nanoseconds: 719,162 days of 864,000,000,000 ticks lie before 1970.
    EXPECT_EQ(DateTime(1970, 1, 1).ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2024, 12, 31).dayOfYear(), 366);
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(1e30).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(-1e30).ToString(), "0001-01-01 00:00:00");
}

TEST(DateTime, ReadsOnlyRealDates) {
    EXPECT_EQ(DateTime::ParseDayFirst(" 23-12-2012 22:00:05 "), DateTime(2012, 12, 23, 22, 0, 5));
    EXPECT_EQ(DateTime::ParseDayFirst("1-2-2013"), DateTime(2013, 2, 1));
    EXPECT_EQ(DateTime::Parse("2024-02-29 07:30"), DateTime(2024, 2, 29, 7, 30));
    // 2023 has no 29 February, and "257" must not be read as day 25 with a digit left over.
    for (const char* text : {"", "disabled", "2023-02-29", "2024-01-257", "2024-01-01 24:00", "2024-01-01 1:2:3:4"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace engine
