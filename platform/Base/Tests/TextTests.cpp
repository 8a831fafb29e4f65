/*
 * Checks the text functions, from formatting and parsing to Unicode, comparison and regular
 * expressions, together with number conversions and the clock. The tests are mostly tables of
 * input and expected output that pin down edge cases: rounding, overflow, broken encodings and bad
 * patterns. They do not depend on each other, except that the last one stops the clock for the
 * whole process and has to release it again.
 */
#include "Base/Compare.h"
#include "Base/Errors.h"
#include "Base/Numbers.h"
#include "Base/Text/Parse.h"
#include "Base/Text/Regex.h"
#include "Base/Text/Strings.h"
#include "Base/Text/Unicode.h"
#include "Base/Time/DateTime.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Engine
{
namespace
{

using testing::ElementsAre;

struct Coin
{
    int worth;
};

// Lets `Format` write a Coin, so that a type of one's own can be passed like a built-in one.
std::string ToText(const Coin& coin)
{
    return Format("{0}c", coin.worth);
}

TEST(Format, FillsAndAlignsFieldsOfEveryKind)
{
    // A doubled brace stands for a single one, so `{{{0}}}` is a brace, the field and a brace.
    EXPECT_EQ(Format("{1}{0}{{{0}}}", 'a', "b"), "ba{a}");
    // Width counts characters, not bytes: "é" has two bytes in UTF-8 and still gets three spaces.
    // A positive width aligns to the right, a negative one to the left.
    EXPECT_EQ(Format("[{0,4}|{0,-4}|{1,5:F1}]", "é", 2.f), "[   é|é   |  2.0]");
    EXPECT_EQ(Format("{0} {1} {2}|{3}", true, Coin{5}, std::optional(7), std::optional<std::string>()), "True 5c 7|");
    EXPECT_EQ(Format("{0:yyyy}", DateTime(2024, 1, 2)), "2024");
}

TEST(Format, RefusesBadPatterns)
{
    // One argument is given, so `{1}` points to none. `{0:D}` is meant for whole numbers and is
    // refused for 1.5.
    for (const char* pattern : {"{", "}", "{}", "{1}", "{-1}", "{a}", "{0,}", "{0,99999999}", "{0:Q}", "{0:D}"})
    {
        EXPECT_THROW(Format(pattern, 1.5), FormatError) << pattern;
    }
}

TEST(Format, WritesFloatsInTheirShortestForm)
{
    // A float switches to an exponent at 1E+07, where a double of the same value is still written
    // out in full.
    EXPECT_EQ(Format("{0} {1} {2} {3} {4}", 0.1f, 100.f, 1e7f, 0.0001f, 1e-5f), "0.1 100 1E+07 0.0001 1E-05");
    EXPECT_EQ(Format("{0} {1} {2} {3}", 1e7, 0.1 + 0.2, NAN, -INFINITY), "10000000 0.30000000000000004 NaN -Infinity");
}

TEST(Format, FollowsNumberSpecifiers)
{
    // Halves round away from zero, so 2.5 gives 3. A negative number that rounds to zero loses its
    // sign, and rounding may carry into a new digit, as 9.996 does to 10.00. Percent forms
    // multiply by 100 first. In a custom pattern `0` forces a digit and `#` leaves it out, so 0.5
    // becomes ".5".
    const std::tuple<double, const char*, const char*> cases[] = {{2.5, "F0", "3"},
                                                                  {-0.004, "F2", "0.00"},
                                                                  {9.996, "F2", "10.00"},
                                                                  {0.005, "F2", "0.01"},
                                                                  {0.0005, "F2", "0.00"},
                                                                  {-1234567.5, "N1", "-1,234,567.5"},
                                                                  {0.5, "P0", "50%"},
                                                                  {0, "P1", "0.0%"},
                                                                  {1234.5, "e2", "1.23e+003"},
                                                                  {1234.5, "G2", "1.2E+03"},
                                                                  {0.5, "#.##", ".5"},
                                                                  {3, "00.0#", "03.0"},
                                                                  {0.126, "0.#%", "12.6%"},
                                                                  {12345, "x #,##0 y", "x 12,345 y"}};
    for (const auto& [value, specifier, expected] : cases)
    {
        EXPECT_EQ(FormatValue(value, specifier), expected) << specifier;
    }
    // The sign is not counted among the three digits of D3. An `int16_t` of -1 is written as FFFF,
    // by its own width. INT64_MIN has no positive counterpart in 64 bits, so it cannot simply be
    // negated before writing.
    EXPECT_EQ(Format("{0:D3} {1:X} {2:x4} {3:N0}", -7, std::int16_t{-1}, 171, INT64_MIN),
              "-007 FFFF 00ab -9,223,372,036,854,775,808");
}

TEST(Parse, ReadsWholeTextsOnly)
{
    EXPECT_EQ(Parse<int>(" +42\t"), 42);
    EXPECT_EQ(Parse<std::int64_t>("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(Parse<float>("-.5e1"), -5.f);
    // Too small for a float, it becomes 0 without an error, whereas a number that is too large
    // raises `OverflowError`.
    EXPECT_EQ(Parse<float>("1e-99"), 0.f);
    EXPECT_TRUE(Parse<bool>("tRue"));
    for (const char* text : {"", "-", "+-1", "1 2", "1f", "0x1", "inf", "1e"})
    {
        EXPECT_THROW(Parse<int>(text), FormatError) << text;
        EXPECT_FALSE(TryParse<double>(text)) << text;
    }
}

TEST(Parse, TellsOverflowFromBadText)
{
    EXPECT_THROW(Parse<int>("2147483648"), OverflowError);
    // A well-formed number outside the range of the type is an overflow, not bad text, even if the
    // type has no sign.
    EXPECT_THROW(Parse<std::uint8_t>("-1"), OverflowError);
    EXPECT_THROW(Parse<std::uint64_t>("18446744073709551616"), OverflowError);
    EXPECT_THROW(Parse<float>("1e39"), OverflowError);
}

TEST(Numbers, ConversionsAreDefinedForEveryInput)
{
    // The fraction is cut off towards zero, NaN becomes 0, and values out of range stop at the
    // nearest limit: 2147483648 is one more than INT32_MAX and becomes INT32_MAX.
    EXPECT_THAT((std::array{ToInt(-1.9f), ToInt(NAN), ToInt(2147483648.f), ToInt(-1e30)}),
                ElementsAre(-1, 0, INT32_MAX, INT32_MIN));
    EXPECT_THROW(Narrow<std::uint16_t>(-1), OverflowError);
}

TEST(Unicode, ConvertsBetweenEncodingsAndReplacesWhatIsBroken)
{
    EXPECT_EQ(ToUtf16("a中😀"), u"a中😀");
    EXPECT_EQ(ToUtf8(u"a中😀"), "a中😀");
    // The emoji needs two UTF-16 units, so the length is 1 + 1 + 2.
    EXPECT_EQ(Utf16Length("a中😀"), 4u);
    // E4 opens a sequence of three bytes that is cut short here. It becomes one replacement
    // character, as does the lone half of a pair in the next line.
    EXPECT_EQ(ToUtf32("a\xE4"), U"a\uFFFD");
    EXPECT_EQ(ToUtf8(std::u16string(1, 0xD800)), "\uFFFD");
    EXPECT_TRUE(IsValidUtf8("\uFFFD"));
    // An overlong form of the null character, which UTF-8 forbids.
    EXPECT_FALSE(IsValidUtf8("\xC0\x80"));
}

TEST(Strings, TrimsSplitsAndEncodes)
{
    // Both "à" and the no-break space end in the byte A0 in UTF-8. Trimming byte by byte would
    // damage the letter, so it has to go by whole characters.
    EXPECT_EQ(Trim("\u3000 a à\u00A0\n"), "a à");
    EXPECT_THAT(Split(",a,,", ','), ElementsAre("", "a", "", ""));
    EXPECT_THAT(Split("a::b::", "::", SplitOptions::RemoveEmptyEntries), ElementsAre("a", "b"));
    // `\r\n` counts as one line end and a single `\r` as another, which gives the empty line. The
    // final `\n` does not begin a further one.
    EXPECT_THAT(SplitLines("a\r\n\rb\n"), ElementsAre("a", "", "b"));
    // The search goes on behind the replacement: the first two letters become one, the third is
    // left over, and the result is not searched again.
    EXPECT_EQ(Replace("aaa", "aa", "a"), "aa");
    EXPECT_EQ(PercentEncode("a b/é~"), "a%20b%2F%C3%A9~");
    // A percent sign without two hexadecimal digits after it is kept as it stands.
    EXPECT_EQ(PercentDecode("%zz%c3%A9%4"), "%zzé%4");
    EXPECT_TRUE(EqualsIgnoreCase("Été", "éTÉ"));
    EXPECT_LT(CompareIgnoreCase("a", "AB"), 0);
}

TEST(Strings, DictionaryOrderWeighsLettersThenAccentsThenCase)
{
    // Accents decide only between words with the same letters, so "á" comes before "ab" but after
    // "A".
    const std::array ordered = {"", "_", "1", "a", "A", "á", "ab", "B"};
    for (size_t index = 1; index < ordered.size(); ++index)
    {
        EXPECT_LT(CompareValues(ordered[index - 1], ordered[index]), 0) << ordered[index];
    }
    EXPECT_EQ(CompareValues("\u00E9", "e\u0301"), 0);
}

TEST(Regex, FindsGroupsAndGivesUpOnRunawayPatterns)
{
    const auto match = Regex(R"((\w+)=(x)?(\d+))").Find("; é=12");
    ASSERT_TRUE(match);
    EXPECT_EQ(match->index, 2u);
    // The optional group that took no part in the match is an empty text and keeps its place, so
    // later groups do not shift.
    EXPECT_THAT(match->groups, ElementsAre("é=12", "é", "", "12"));
    EXPECT_THROW(Regex("("), ArgumentError);
    // The nested repetition can split 64 letters in about 2^63 ways before it fails at the "b", so
    // the search must give up with an error.
    EXPECT_THROW(Regex("^(a+)+$").Find(std::string(64, 'a') + "b"), InvalidOperationError);
}

TEST(DateTime, FormatsAndCanBeStopped)
{
    const DateTime leapDay(2024, 2, 29, 13, 4, 5, 60);
    DateTime::SetNow(leapDay);
    // `h` is the hour on a 12-hour clock, so 13 gives 1, and the backslash makes the second h a
    // plain letter.
    EXPECT_EQ(DateTime::Now().ToString("yyyy-MM-dd_HH-mm-ss.ff h\\h"), "2024-02-29_13-04-05.06 1h");
    EXPECT_EQ(DateTime::UtcNow().ToUnixTimeSeconds(), 1709211845);
    // Lets the clock run again. Without this, later tests in the same process would still see the
    // leap day.
    DateTime::SetNow(std::nullopt);
    EXPECT_GT(DateTime::Now(), leapDay);
    EXPECT_THROW(DateTime(2023, 2, 29), RangeError);
}

} // namespace
} // namespace Engine
