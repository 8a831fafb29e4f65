#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

/// A calendar date and a time of day, to the millisecond and without a time zone. The default is 1970-01-01 00:00:00.
class DateTime
{
public:
    using Duration = std::chrono::milliseconds;

    DateTime() = default;
    /// Raises RangeError on a date or a time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    /// The device's local time.
    static DateTime Now();
    static DateTime UtcNow();
    /// Stops the calendar: both `Now` and `UtcNow` answer this time, until none is set. Any thread may call all three.
    static void SetNow(std::optional<DateTime> now);

    /// Unix time counts from 1970, taking the value as UTC.
    static DateTime FromUnixTimeSeconds(std::int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);
    std::int64_t ToUnixTimeSeconds() const;
    std::int64_t ToUnixTimeMilliseconds() const;

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;

    /// Runs of y, M, d, H, h, m and s are fields padded to the run's length, and a run of f is the second's fraction.
    /// Anything else, and a character after a backslash, stands for itself.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    DateTime operator+(Duration duration) const;
    Duration operator-(DateTime earlier) const;
    auto operator<=>(const DateTime&) const = default;

private:
    std::chrono::year_month_day date() const;
    std::chrono::hh_mm_ss<Duration> timeOfDay() const;
    std::string FieldText(char letter, size_t width) const;

    std::chrono::sys_time<Duration> m_Time;
};

} // namespace Engine
