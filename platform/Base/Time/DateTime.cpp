/*
 * Holds a moment as milliseconds from the Unix epoch and derives calendar fields, Unix times and
 * patterned text from it. The field getters split the value into whole days and the time within
 * the day, each time they are called. The current time comes from the system clock unless `SetNow`
 * has stopped it, which affects the whole process through one atomic value. The type keeps no time
 * zone, so local and universal moments look alike.
 */
#include "Base/Time/DateTime.h"

#include "Base/Errors.h"

#include <fmt/format.h>

#include <atomic>
#include <ctime>
#include <limits>

namespace Engine
{
namespace
{

namespace chrono = std::chrono;

// Marks a running clock. It is the lowest 64-bit value, which no date from the checked constructor
// comes near.
constexpr std::int64_t k_CalendarRuns = std::numeric_limits<std::int64_t>::min();

/// Unix milliseconds at which the calendar was stopped.
std::atomic<std::int64_t> s_StoppedAt = k_CalendarRuns;

bool IsBetween(int value, int first, int last)
{
    return value >= first && value <= last;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // The ranges are tested on the plain integers because chrono's month and day types do not
    // preserve values far outside their range. `ok()` then refuses days that a month lacks, such
    // as 30 February.
    const bool isDate = IsBetween(year, 1, 9999) && IsBetween(month, 1, 12) && IsBetween(day, 1, 31) && date.ok();
    const bool isTime = IsBetween(hour, 0, 23) && IsBetween(minute, 0, 59) && IsBetween(second, 0, 59) &&
                        IsBetween(millisecond, 0, 999);
    if (!isDate || !isTime)
    {
        throw RangeError("The date or the time does not exist.");
    }
    m_Time = chrono::sys_days(date) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second) +
             Duration(millisecond);
}

DateTime DateTime::Now()
{
    const DateTime utc = UtcNow();
    std::tm local = {};
    // With the clock stopped `local` stays zeroed, so the offset is 0 and `Now` equals `UtcNow`,
    // whatever the machine's time zone.
    if (s_StoppedAt == k_CalendarRuns)
    {
        const std::time_t seconds = utc.ToUnixTimeSeconds();
        ::localtime_r(&seconds, &local);
    }
    // The shift moves the fields to local time, and with them the moment itself: Unix times taken
    // from this result are off by the same amount.
    return utc + chrono::seconds(local.tm_gmtoff);
}

DateTime DateTime::UtcNow()
{
    // The atomic is read once into a local, so a `SetNow` on another thread cannot slip in between
    // the test and the use.
    if (const std::int64_t stoppedAt = s_StoppedAt; stoppedAt != k_CalendarRuns)
    {
        return FromUnixTimeMilliseconds(stoppedAt);
    }
    return DateTime() + chrono::floor<Duration>(chrono::system_clock::now().time_since_epoch());
}

void DateTime::SetNow(std::optional<DateTime> now)
{
    s_StoppedAt = now ? now->ToUnixTimeMilliseconds() : k_CalendarRuns;
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds)
{
    // Counts from a default-constructed value, which therefore has to stand at the epoch.
    return DateTime() + chrono::seconds(seconds);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds)
{
    return DateTime() + Duration(milliseconds);
}

std::int64_t DateTime::ToUnixTimeSeconds() const
{
    // Rounds down also before 1970: -1500 ms gives -2 seconds, where a plain division would give
    // -1.
    return chrono::floor<chrono::seconds>(m_Time).time_since_epoch().count();
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const
{
    return m_Time.time_since_epoch().count();
}

int DateTime::year() const
{
    return static_cast<int>(date().year());
}

int DateTime::month() const
{
    return static_cast<int>(static_cast<unsigned>(date().month()));
}

int DateTime::day() const
{
    return static_cast<int>(static_cast<unsigned>(date().day()));
}

int DateTime::hour() const
{
    return static_cast<int>(timeOfDay().hours().count());
}

int DateTime::minute() const
{
    return static_cast<int>(timeOfDay().minutes().count());
}

int DateTime::second() const
{
    return static_cast<int>(timeOfDay().seconds().count());
}

int DateTime::millisecond() const
{
    return static_cast<int>(timeOfDay().subseconds().count());
}

std::string DateTime::ToString(std::string_view pattern) const
{
    std::string text;
    while (!pattern.empty())
    {
        const bool isEscape = pattern[0] == '\\';
        // Takes a run of one repeated character as a field, or a backslash with the character
        // after it. The outer `min` clamps both a run that reaches the end, where the search gives
        // npos, and a lone final backslash, which writes nothing.
        const size_t length = std::min(isEscape ? 2 : pattern.find_first_not_of(pattern[0]), pattern.size());
        text += isEscape ? std::string(pattern.substr(1, 1)) : FieldText(pattern[0], length);
        pattern.remove_prefix(length);
    }
    return text;
}

DateTime DateTime::operator+(Duration duration) const
{
    DateTime result = *this;
    // The result is not checked against the years 1 to 9999 that the constructor enforces.
    result.m_Time += duration;
    return result;
}

DateTime::Duration DateTime::operator-(DateTime earlier) const
{
    return m_Time - earlier.m_Time;
}

chrono::year_month_day DateTime::date() const
{
    return chrono::floor<chrono::days>(m_Time);
}

chrono::hh_mm_ss<DateTime::Duration> DateTime::timeOfDay() const
{
    // Taking away the day rounded down keeps the rest between 0 and 24 hours, even before 1970, so
    // the time getters are never negative.
    return chrono::hh_mm_ss(m_Time - chrono::floor<chrono::days>(m_Time));
}

std::string DateTime::FieldText(char letter, size_t width) const
{
    // The width is a minimum: month 5 as "MM" gives "05", but month 12 as "M" still gives "12".
    const auto padded = [width](int value) { return fmt::format("{:0{}}", value, width); };
    switch (letter)
    {
    case 'y':
        // One or two letters show the year within its century, 2024 as "24"; three or more show it
        // in full.
        return padded(width <= 2 ? year() % 100 : year());
    case 'M':
        return padded(month());
    case 'd':
        return padded(day());
    case 'H':
        return padded(hour());
    case 'h':
        // Maps 0 to 12 and 13 to 1: (0 + 11) % 12 + 1 is 12, and (13 + 11) % 12 + 1 is 1.
        return padded((hour() + 11) % 12 + 1);
    case 'm':
        return padded(minute());
    case 's':
        return padded(second());
    case 'f':
        // Pads with zeros on the right, then cuts to the width: 7 ms gives "00" for "ff" and
        // "00700" for "fffff".
        return fmt::format("{:03}", millisecond()).append(width, '0').substr(0, width);
    default:
        // Any other character stands for itself, and the whole run is written back.
        return std::string(width, letter);
    }
}

} // namespace Engine
