#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace engine {

// A UTC date and time counted in ticks: 100-nanosecond intervals since 0001-01-01T00:00:00 in
// the proleptic Gregorian calendar (the count the save data stores).
class DateTime {
  public:
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr std::int64_t TICKS_PER_DAY = 86'400 * TICKS_PER_SECOND;
    static constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;  // 1970-01-01
    static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;       // end of 9999

    struct Civil {
        int year = 1;
        int month = 1;  // 1..12
        int day = 1;    // 1..31
        int hour = 0;
        int minute = 0;
        int second = 0;
        std::int64_t fraction = 0;  // ticks within the second
        bool operator==(const Civil&) const = default;
    };

    constexpr DateTime() = default;  // MinValue
    static constexpr DateTime MinValue() { return DateTime(0); }
    static constexpr DateTime MaxValue() { return DateTime(MAX_TICKS); }
    static constexpr DateTime FromTicks(std::int64_t ticks) { return DateTime(ticks); }
    // Nothing when a field is out of range (30 February, hour 24, a year outside 1..9999).
    static std::optional<DateTime> FromCivil(const Civil& civil);
    static DateTime FromUnixSeconds(double seconds);

    constexpr std::int64_t Ticks() const { return ticks_; }
    Civil ToCivil() const;
    double ToUnixSeconds() const;
    DateTime AddSeconds(double seconds) const;
    double SecondsSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;

  private:
    explicit constexpr DateTime(std::int64_t ticks) : ticks_(ticks) {}
    std::int64_t ticks_ = 0;
};

}  // namespace engine
