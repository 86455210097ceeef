/*
 * Converts between ticks, Gregorian dates and Unix seconds. Ticks count from 0001-01-01 while the
 * calendar helpers count days from 1970-01-01, so both civil conversions shift by the days
 * between. The helpers check nothing themselves: FromCivil rejects bad fields before calling them.
 */
#include "engine/platform/DateTime.h"

#include <cmath>

namespace engine {

namespace {

constexpr std::int64_t DAYS_TO_UNIX_EPOCH = 719'162;  // 0001-01-01 to 1970-01-01

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

// Days since 1970-01-01 of a Gregorian date, by counting in 400-year eras that start in March
// (so the leap day is the last day of an era's year).
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    // January and February belong to the year that began the March before, so 1970-01-01 counts as
    // 1969.
    year -= month <= 2;
    // Rounds down for negative years too: -1 gives era -1, not 0.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // The month term gives the days before a month counted from March: January is month 10, and
    // (1530 + 2) / 5 = 306.
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1970-01-01, era 4 gives 584,388 days and the day of era is 135,080; together they make
    // 719,468, so the result is 0.
    return era * 146'097 + dayOfEra - 719'468;
}

void CivilFromDays(std::int64_t days, DateTime::Civil& civil) {
    days += 719'468;
    const std::int64_t era = (days >= 0 ? days : days - 146'096) / 146'097;
    const std::int64_t dayOfEra = days - era * 146'097;
    // Takes out the leap days before dividing by 365. The last term keeps an era's final day in
    // year 399: 146,096 - 100 + 4 - 1 = 145,999, just short of 400 * 365.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula: day 306 gives month 10, which becomes January, and the year below
    // then goes up by one.
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    civil.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    civil.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    civil.year = static_cast<int>(yearOfEra + era * 400 + (civil.month <= 2));
}

}  // namespace

std::optional<DateTime> DateTime::FromCivil(const Civil& c) {
    // The month is checked before DaysInMonth uses it as an array index. A leap second, 60, is
    // rejected.
    if (c.year < 1 || c.year > 9999 || c.month < 1 || c.month > 12 || c.day < 1 ||
        c.day > DaysInMonth(c.year, c.month) || c.hour < 0 || c.hour > 23 || c.minute < 0 ||
        c.minute > 59 || c.second < 0 || c.second > 59 || c.fraction < 0 ||
        c.fraction >= TICKS_PER_SECOND) {
        return std::nullopt;
    }
    const std::int64_t days = DaysFromCivil(c.year, c.month, c.day) + DAYS_TO_UNIX_EPOCH;
    const std::int64_t seconds = c.hour * 3600 + c.minute * 60 + c.second;
    return DateTime(days * TICKS_PER_DAY + seconds * TICKS_PER_SECOND + c.fraction);
}

DateTime::Civil DateTime::ToCivil() const {
    Civil civil;
    // Floor division, so ticks before year 1 still give a consistent (if out of range) date.
    std::int64_t days = ticks_ / TICKS_PER_DAY;
    std::int64_t inDay = ticks_ % TICKS_PER_DAY;
    // One tick before the origin gives day 0 and remainder -1; this makes it the last tick of day
    // -1.
    if (inDay < 0) {
        inDay += TICKS_PER_DAY;
        --days;
    }
    CivilFromDays(days - DAYS_TO_UNIX_EPOCH, civil);
    const std::int64_t seconds = inDay / TICKS_PER_SECOND;
    civil.hour = static_cast<int>(seconds / 3600);
    civil.minute = static_cast<int>(seconds / 60 % 60);
    civil.second = static_cast<int>(seconds % 60);
    civil.fraction = inDay % TICKS_PER_SECOND;
    return civil;
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    // Rounds to the nearest tick instead of cutting off, so small floating-point errors don't lose
    // a tick.
    return DateTime(UNIX_EPOCH_TICKS +
                    static_cast<std::int64_t>(std::llround(seconds * TICKS_PER_SECOND)));
}

double DateTime::ToUnixSeconds() const {
    return static_cast<double>(ticks_ - UNIX_EPOCH_TICKS) / TICKS_PER_SECOND;
}

DateTime DateTime::AddSeconds(double seconds) const {
    return DateTime(ticks_ + static_cast<std::int64_t>(std::llround(seconds * TICKS_PER_SECOND)));
}

// The result is negative when `earlier` is in fact the later time.
double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(ticks_ - earlier.ticks_) / TICKS_PER_SECOND;
}

}  // namespace engine
