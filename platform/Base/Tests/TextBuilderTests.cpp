/*
 * Checks that the text builder appends texts, numbers and dates correctly and reuses its memory. A
 * test appends several pieces to one builder and compares the whole view at once, so a wrong piece
 * shows up in its surroundings. Date formats are parsed first by `ParseStandardDateFormat` into a
 * letter and an optional number of digits, which `AppendDate` then follows.
 */
#include "Base/Errors.h"
#include "Base/Text/TextBuilder.h"
#include "TestSupport/AllocationCounter.h"

#include <gtest/gtest.h>

namespace Engine
{
namespace
{

TEST(TextBuilder, AppendsTextsPartsAndNumbers)
{
    TextBuilder text;
    text.Append("ab");
    text.Append('c');
    // Takes 3 characters from position 1, which gives "def".
    text.Append("xdefx", 1, 3);
    text.AppendInteger(-12);
    text.AppendUnsigned(18446744073709551615u);
    text.Append(' ');
    text.AppendFloat(0.1f);
    text.Append(' ');
    text.AppendDouble(2.5);
    text.AppendLine("!");
    EXPECT_EQ(text.view(), "abcdef-1218446744073709551615 0.1 2.5!\n");
    // The part must lie within the text: 2 + 2 goes beyond 3 characters. A start of 4 is refused
    // even for a length of 0.
    EXPECT_THROW(text.Append("abc", 2, 2), RangeError);
    EXPECT_THROW(text.Append("abc", 4, 0), RangeError);
}

TEST(TextBuilder, FormatsNumbersAsFormatDoes)
{
    TextBuilder text;
    text.AppendFormatted(std::int64_t{7}, "D3");
    text.Append(' ');
    text.AppendFormatted(0.256, "P0");
    text.Append(' ');
    text.AppendFormatted(1234.5f, "#,##0.00");
    EXPECT_EQ(text.view(), "007 26% 1,234.50");
    text.Clear();
    // Negative numbers are written in hexadecimal by their width, so -1 takes 8 digits as 32 bits
    // and 16 as 64 bits. The 4 in "x4" is a minimum and does not shorten ffffff01.
    text.AppendFormatted(std::int32_t{-1}, "X");
    text.Append(' ');
    text.AppendFormatted(std::int64_t{-1}, "X");
    text.Append(' ');
    text.AppendFormatted(std::int32_t{-255}, "x4");
    EXPECT_EQ(text.view(), "FFFFFFFF FFFFFFFFFFFFFFFF ffffff01");
    EXPECT_THROW(text.AppendFormatted(std::int64_t{1}, "Q"), FormatError);
}

TEST(TextBuilder, KeepsItsMemoryWhenCleared)
{
    TextBuilder text;
    // Makes the builder reserve its memory before the counter starts, so the rounds below must get
    // by with what it kept.
    text.Append(std::string(500, 'x'));
    text.Clear();
    const TestSupport::AllocationCounter allocations;
    for (int round = 0; round < 10; ++round)
    {
        text.Clear();
        text.Append("Hello ");
        text.AppendInteger(round);
    }
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_EQ(text.view(), "Hello 9");
}

TEST(TextBuilder, WritesDatesByStandardFormats)
{
    // The last argument is 60 milliseconds, written as .060. A digit after the letter sets how
    // many decimals the seconds get: "T2" gives .06, and "u1" gives .0 because further digits are
    // cut off, not rounded. "d5" shows no seconds, so its digit changes nothing.
    const DateTime date(2023, 1, 2, 15, 4, 5, 60);
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"d", "01/02/2023"},
        {"D", "Monday, 02 January 2023"},
        {"t", "15:04"},
        {"T", "15:04:05"},
        {"f", "Monday, 02 January 2023 15:04"},
        {"F", "Monday, 02 January 2023 15:04:05"},
        {"U", "Monday, 02 January 2023 15:04:05"},
        {"g", "01/02/2023 15:04"},
        {"G", "01/02/2023 15:04:05"},
        {"M", "January 02"},
        {"y", "2023 January"},
        {"s", "2023-01-02T15:04:05"},
        {"u", "2023-01-02 15:04:05Z"},
        {"o", "2023-01-02T15:04:05.0600000"},
        {"O3", "2023-01-02T15:04:05.060"},
        {"R", "Mon, 02 Jan 2023 15:04:05 GMT"},
        {"T2", "15:04:05.06"},
        {"u1", "2023-01-02 15:04:05.0Z"},
        {"d5", "01/02/2023"},
    };
    for (const auto& [format, expected] : cases)
    {
        TextBuilder text;
        text.AppendDate(date, ParseStandardDateFormat(format));
        EXPECT_EQ(text.view(), expected) << format;
    }
    TextBuilder text;
    // Without a format the date is written as by "G". The year lies before 1970, so a count of
    // seconds since then would be negative here.
    text.AppendDate(DateTime(1969, 12, 31, 23, 0, 0));
    EXPECT_EQ(text.view(), "12/31/1969 23:00:00");
}

TEST(TextBuilder, RejectsDateFormatsThatAreNotStandard)
{
    for (const std::string_view format : {"", "x", "yyyy-MM-dd", "d100", "G1a", "Dd"})
    {
        EXPECT_THROW(ParseStandardDateFormat(format), FormatError) << format;
    }
    // The parser accepts a number of digits larger than the seven decimals that "o" writes by
    // default.
    EXPECT_EQ(ParseStandardDateFormat("O12"), (StandardFormat{'O', 12}));
    EXPECT_EQ(ParseStandardDateFormat("G"), (StandardFormat{'G', std::nullopt}));
}

} // namespace
} // namespace Engine
