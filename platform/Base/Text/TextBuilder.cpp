/*
 * Builds text in one growing buffer and writes dates in the standard one-letter formats.
 * `ParseStandardDateFormat` turns text such as "s3" into a letter and a precision, and
 * `AppendDate` maps that letter to a layout put together from a few shared date and time parts.
 * Numbers go through fmt or `NumberToText`, so they look the same as elsewhere. Nothing here
 * converts between time zones: a date is written with the fields it holds.
 */
#include "Base/Text/TextBuilder.h"

#include "Base/Errors.h"
#include "Base/Text/NumberText.h"

#include <array>

namespace Engine
{
namespace
{

// Has to list the same letters as the switch in `AppendDate`: a letter missing here is refused on
// parsing, and one missing there raises the error only when a date is written.
constexpr std::string_view k_DateSymbols = "dDfFgGmMoOrRstTuUyY";
constexpr int k_MaxPrecision = 99;
constexpr int k_MaxFractionDigits = 7;
constexpr int k_RoundTripDigits = 7;
constexpr std::int64_t k_MillisecondsPerDay = 86'400'000;
constexpr std::int64_t k_ThursdayIndex = 4; ///< 1970-01-01 was a Thursday.

constexpr std::array<std::string_view, 7> k_DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                        "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> k_MonthNames = {"January",   "February", "March",    "April",
                                                           "May",       "June",     "July",     "August",
                                                           "September", "October",  "November", "December"};

int DayOfWeek(const DateTime& date)
{
    const std::int64_t milliseconds = date.ToUnixTimeMilliseconds();
    std::int64_t days = milliseconds / k_MillisecondsPerDay;
    // Division rounds towards zero, so a moment before 1970 that is not at midnight needs one day
    // less: -1 ms gives day 0, corrected to -1, a Wednesday.
    if (milliseconds % k_MillisecondsPerDay < 0)
    {
        --days;
    }
    // The remainder can be negative, hence the added 7 and second modulo. Day 0 gives 4, Thursday;
    // day -5 gives -1, then 6, Saturday.
    return static_cast<int>(((days + k_ThursdayIndex) % 7 + 7) % 7);
}

// The round-trip form is absent because `AppendDate` writes its fraction itself, with a default of
// seven digits.
bool ShowsSeconds(char symbol)
{
    return std::string_view("TFGUsu").find(symbol) != std::string_view::npos;
}

} // namespace

StandardFormat ParseStandardDateFormat(std::string_view text)
{
    const bool isLetterKnown = !text.empty() && k_DateSymbols.find(text[0]) != std::string_view::npos;
    const std::string_view digits = text.empty() ? text : text.substr(1);
    bool areDigits = digits.size() <= 2;
    int precision = 0;
    for (const char digit : digits)
    {
        areDigits = areDigits && digit >= '0' && digit <= '9';
        precision = precision * 10 + (digit - '0');
    }
    if (!isLetterKnown || !areDigits || precision > k_MaxPrecision)
    {
        throw FormatError("Not a standard date format: \"" + std::string(text) + "\"");
    }
    StandardFormat format{.symbol = text[0], .precision = std::nullopt};
    // No digits and a zero are kept apart: "O" writes seven fraction digits, while "O0" writes
    // none.
    if (!digits.empty())
    {
        format.precision = precision;
    }
    return format;
}

// The fmt buffer cannot be copied, so its contents are appended to a new one. As the copy
// operations are declared, no move is generated, and moving a builder copies its text.
TextBuilder::TextBuilder(const TextBuilder& other)
{
    m_Buffer.append(other.view());
}

TextBuilder& TextBuilder::operator=(const TextBuilder& other)
{
    // Without this test, assigning a builder to itself would clear the text before reading it.
    if (this != &other)
    {
        m_Buffer.clear();
        m_Buffer.append(other.view());
    }
    return *this;
}

void TextBuilder::Append(std::string_view text, std::size_t startIndex, std::size_t count)
{
    // The start is tested first so that the subtraction cannot wrap below zero. Adding
    // `startIndex` and `count` instead could overflow and let a bad range through.
    if (startIndex > text.size() || count > text.size() - startIndex)
    {
        throw RangeError("The part lies outside the text");
    }
    m_Buffer.append(text.substr(startIndex, count));
}

void TextBuilder::AppendLine(std::string_view text)
{
    m_Buffer.append(text);
    m_Buffer.push_back('\n');
}

void TextBuilder::AppendInteger(std::int64_t value)
{
    fmt::format_to(std::back_inserter(m_Buffer), "{}", value);
}

void TextBuilder::AppendUnsigned(std::uint64_t value)
{
    fmt::format_to(std::back_inserter(m_Buffer), "{}", value);
}

void TextBuilder::AppendFloat(float value)
{
    Append(NumberToText(value, {}));
}

void TextBuilder::AppendDouble(double value)
{
    Append(NumberToText(value, {}));
}

void TextBuilder::AppendFormatted(std::int32_t value, std::string_view format)
{
    // The value is widened with its sign before it becomes unsigned, so -1 sets all 64 bits; the
    // size of 4 and the sign travel beside it.
    Append(NumberToText(
        FormatArgument::Integer{static_cast<std::uint64_t>(std::int64_t{value}), sizeof(value), value < 0}, format));
}

void TextBuilder::AppendFormatted(std::int64_t value, std::string_view format)
{
    Append(NumberToText(FormatArgument::Integer{static_cast<std::uint64_t>(value), sizeof(value), value < 0}, format));
}

void TextBuilder::AppendFormatted(float value, std::string_view format)
{
    Append(NumberToText(value, format));
}

void TextBuilder::AppendFormatted(double value, std::string_view format)
{
    Append(NumberToText(value, format));
}

void TextBuilder::AppendFraction(const DateTime& date, int digits)
{
    // With no digits the point is left out too.
    if (digits <= 0)
    {
        return;
    }
    constexpr int k_MillisecondDigits = 3;
    fmt::format_to(std::back_inserter(m_Buffer), ".{:03}", date.millisecond());
    for (int digit = k_MillisecondDigits; digit < digits; ++digit)
    {
        m_Buffer.push_back('0');
    }
    // Surplus digits are cut off, not rounded: 999 ms with one digit gives ".9". With five digits,
    // 120 ms gives ".12000".
    if (digits < k_MillisecondDigits)
    {
        m_Buffer.resize(m_Buffer.size() - static_cast<std::size_t>(k_MillisecondDigits - digits));
    }
}

void TextBuilder::AppendDate(const DateTime& date, StandardFormat format)
{
    // A format without a letter may still carry a precision, so the code below tests this `symbol`
    // and not `format.symbol`.
    const char symbol = format.isDefault() ? 'G' : format.symbol;
    // The iterator appends to the buffer and holds no position, so the lambdas and direct `Append`
    // calls can be mixed and still write in order.
    const auto out = std::back_inserter(m_Buffer);
    const std::string_view dayName = k_DayNames[static_cast<std::size_t>(DayOfWeek(date))];
    const std::string_view monthName = k_MonthNames[static_cast<std::size_t>(date.month() - 1)];
    const auto shortDate = [&] { fmt::format_to(out, "{:02}/{:02}/{:04}", date.month(), date.day(), date.year()); };
    const auto longDate = [&] {
        fmt::format_to(out, "{}, {:02} {} {:04}", dayName, date.day(), monthName, date.year());
    };
    const auto shortTime = [&] { fmt::format_to(out, "{:02}:{:02}", date.hour(), date.minute()); };
    const auto longTime = [&] { fmt::format_to(out, "{:02}:{:02}:{:02}", date.hour(), date.minute(), date.second()); };
    const auto sortable = [&](char between) {
        fmt::format_to(out, "{:04}-{:02}-{:02}{}", date.year(), date.month(), date.day(), between);
        longTime();
    };
    switch (symbol)
    {
    case 'd':
        shortDate();
        break;
    case 'D':
        longDate();
        break;
    case 't':
        shortTime();
        break;
    case 'T':
        longTime();
        break;
    case 'f':
        longDate();
        Append(' ');
        shortTime();
        break;
    case 'F':
    case 'U':
        longDate();
        Append(' ');
        longTime();
        break;
    case 'g':
        shortDate();
        Append(' ');
        shortTime();
        break;
    case 'G':
        shortDate();
        Append(' ');
        longTime();
        break;
    case 'M':
    case 'm':
        fmt::format_to(out, "{} {:02}", monthName, date.day());
        break;
    case 'Y':
    case 'y':
        fmt::format_to(out, "{:04} {}", date.year(), monthName);
        break;
    case 's':
        sortable('T');
        break;
    case 'u':
        sortable(' ');
        break;
    case 'O':
    case 'o':
        sortable('T');
        AppendFraction(date, std::min(format.precision.value_or(k_RoundTripDigits), k_MaxFractionDigits));
        // Returns early, or a given precision might be taken up again by the shared step below.
        return;
    case 'R':
    case 'r':
        fmt::format_to(out, "{}, {:02} {} {:04} ", dayName.substr(0, 3), date.day(), monthName.substr(0, 3),
                       date.year());
        longTime();
        Append(" GMT");
        return;
    // Reached when a `StandardFormat` was filled in by hand with another letter instead of being
    // parsed.
    default:
        throw FormatError(std::string("Not a standard date format: \"") + symbol + "\"");
    }
    if (ShowsSeconds(symbol) && format.precision)
    {
        AppendFraction(date, std::min(*format.precision, k_MaxFractionDigits));
    }
    // The "Z" comes after the fraction, so "u3" ends in a form like "05.120Z"; that is why it is
    // not written in the switch.
    if (symbol == 'u')
    {
        Append('Z');
    }
}

} // namespace Engine
