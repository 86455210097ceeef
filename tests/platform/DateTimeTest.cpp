/*
 * Checks the conversion between calendar fields and ticks, and the replaceable clock built on it.
 * Ticks count from the start of year 1, ten million to a second. Fixed dates with known tick
 * counts catch errors that a round trip would hide, and a walk over four centuries covers the days
 * between. The clock test swaps a process-wide clock and has to put the system one back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/FixedClock.h"
#include "engine/platform/detail/SystemClock.h"

using engine::DateTime;

namespace {

struct KnownDate {
    DateTime::Civil civil;
    std::int64_t ticks;
};

// Tick counts worked out independently of this code, by counting days and seconds.
const KnownDate KNOWN_DATES[] = {
    {{1, 1, 1, 0, 0, 0, 0}, 0},
    {{1, 12, 31, 23, 59, 59, 0}, 315'359'990'000'000},
    {{1600, 2, 29, 12, 0, 0, 0}, 504'646'416'000'000'000},  // leap day of a 400-year leap year
    {{1900, 3, 1, 0, 0, 0, 0}, 599'317'056'000'000'000},    // 1900 had no 29 February
    {{1970, 1, 1, 0, 0, 0, 0}, DateTime::UNIX_EPOCH_TICKS},
    {{2000, 2, 29, 6, 30, 15, 0}, 630'874'026'150'000'000},
    {{2024, 1, 1, 0, 0, 0, 0}, 638'396'640'000'000'000},
    {{2026, 12, 22, 19, 4, 47, 1234567}, 639'335'630'871'234'567},
    {{9999, 12, 31, 23, 59, 59, 9'999'999}, 3'155'378'975'999'999'999},
};

TEST(DateTime, KnownDatesConvertBothWays) {
    for (const KnownDate& known : KNOWN_DATES) {
        // Names the year in a failure, since the loop would otherwise not tell which date was
        // wrong.
        SCOPED_TRACE(known.civil.year);
        auto fromCivil = DateTime::FromCivil(known.civil);
        ASSERT_TRUE(fromCivil.has_value());
        EXPECT_EQ(fromCivil->Ticks(), known.ticks);
        EXPECT_EQ(DateTime::FromTicks(known.ticks).ToCivil(), known.civil);
    }
}

TEST(DateTime, EveryDayOfFourCenturiesRoundTrips) {
    // Walks day by day across 1599..2001, so every month end and leap rule is crossed.
    auto day = *DateTime::FromCivil({1599, 1, 1});
    DateTime::Civil previous = day.ToCivil();
    // 403 years of at most 366 days, so the walk covers the range without counting leap years and
    // runs some months into 2002.
    for (int i = 0; i < 403 * 366; ++i) {
        day = DateTime::FromTicks(day.Ticks() + DateTime::TICKS_PER_DAY);
        DateTime::Civil civil = day.ToCivil();
        ASSERT_EQ(DateTime::FromCivil(civil)->Ticks(), day.Ticks());
        const bool nextDay = civil.day == previous.day + 1 && civil.month == previous.month;
        // The remainder wraps December to January: 12 % 12 + 1 is 1, while 4 % 12 + 1 is 5.
        const bool nextMonth = civil.day == 1 && (civil.month == previous.month % 12 + 1);
        ASSERT_TRUE(nextDay || nextMonth) << civil.year << "-" << civil.month << "-" << civil.day;
        previous = civil;
    }
}

TEST(DateTime, RefusesFieldsOutOfRange) {
    // Nearly every entry is just one step outside its range. The last has a fraction of a full
    // second, one more than the largest valid 9,999,999.
    const DateTime::Civil bad[] = {
        {1900, 2, 29},
        {2023, 2, 29},
        {2024, 4, 31},
        {2024, 13, 1},
        {0, 1, 1},
        {10000, 1, 1},
        {2024, 1, 0},
        {2024, 1, 1, 24},
        {2024, 1, 1, 0, 60},
        {2024, 1, 1, 0, 0, 60},
        {2024, 1, 1, 0, 0, 0, DateTime::TICKS_PER_SECOND},
    };
    for (const auto& civil : bad) {
        EXPECT_FALSE(DateTime::FromCivil(civil).has_value())
            << civil.year << "-" << civil.month << "-" << civil.day << " " << civil.hour << ":"
            << civil.minute << ":" << civil.second;
    }
}

TEST(DateTime, UnixSecondsAndArithmetic) {
    auto t = DateTime::FromUnixSeconds(1.5);
    EXPECT_EQ(t.Ticks(), DateTime::UNIX_EPOCH_TICKS + 15'000'000);
    EXPECT_DOUBLE_EQ(t.ToUnixSeconds(), 1.5);
    EXPECT_DOUBLE_EQ(t.AddSeconds(3600).SecondsSince(t), 3600.0);
    // This is exactly one tick, the smallest difference two times can have.
    EXPECT_LT(t, t.AddSeconds(0.0000001));
    EXPECT_EQ(DateTime::MinValue(), DateTime());
    EXPECT_EQ(DateTime::MinValue().ToCivil(), (DateTime::Civil{1, 1, 1}));
    EXPECT_EQ(DateTime::MaxValue().ToCivil(),
              (DateTime::Civil{9999, 12, 31, 23, 59, 59, 9'999'999}));
}

TEST(Clock, IsReplaceableAndDefaultsToTheSystemClock) {
    auto start = *DateTime::FromCivil({2030, 6, 1, 12});
    auto clock = std::make_unique<engine::FixedClock>(start);
    // Keeps access to the clock after ownership moves into Clock, and is used only until the next
    // Set.
    engine::FixedClock& fixed = *clock;
    engine::Clock::Set(std::move(clock));
    EXPECT_EQ(engine::Clock::UtcNow(), start);
    fixed.Advance(90);
    // 90 s after 12:00:00 is 12:01:30.
    EXPECT_EQ(engine::Clock::UtcNow().ToCivil().minute, 1);

    // A null clock brings the system clock back; without it later tests would see time standing
    // still in 2030.
    engine::Clock::Set(nullptr);
    const double system = engine::SystemClock().UtcNow().ToUnixSeconds();
    // The two clocks are read one after the other, so they are compared with a tolerance.
    EXPECT_NEAR(engine::Clock::UtcNow().ToUnixSeconds(), system, 5.0);
    EXPECT_GT(engine::Clock::UtcNow().ToCivil().year, 2000);
}

}  // namespace
