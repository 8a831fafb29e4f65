/*
 * Pins down decimal arithmetic by comparing result texts, because equality ignores trailing zeros
 * and would miss a wrong number of places. The cases cover exact results, rounding at the last
 * place that fits, overflow and refused text. The last test holds the number parsers to one short
 * list of white space.
 */
#include "Base/Decimal.h"
#include "Base/Errors.h"
#include "Base/Text/Parse.h"

#include <gtest/gtest.h>

namespace Engine
{
namespace
{

// This is 2^96 - 1, the largest magnitude that the type holds.
constexpr const char* k_Largest = "79228162514264337593543950335";

Decimal D(std::string_view text)
{
    return Decimal::Parse(text);
}

TEST(Decimal, IsExactAndKeepsItsPlaces)
{
    EXPECT_EQ((D("0.1") + D("0.2")).ToString(), "0.3");
    EXPECT_EQ((D("1.50") - 2).ToString(), "-0.50");
    // A product has the places of both factors together: one and one make two.
    EXPECT_EQ((D("1.5") * D("-2.0")).ToString(), "-3.00");
    EXPECT_EQ((D("6.00") / -2).ToString(), "-3.00");
    EXPECT_EQ((Decimal(100) / D("0.5")).ToString(), "200");
    EXPECT_EQ(D("1.50"), D("1.5"));
    EXPECT_LT(D("-2"), D("0.001"));
    EXPECT_EQ(D("-0.25").ToDouble(), -0.25);
}

TEST(Decimal, RoundsOnceWithTiesToEven)
{
    // With 27 zeros, the next digit is the 28th and last place kept. So 25 is a tie and goes to
    // the even 2, and 35 goes to 4.
    const std::string zeros = "0." + std::string(27, '0');
    EXPECT_EQ(D(zeros + "25").ToString(), zeros + "2");
    EXPECT_EQ(D(zeros + "35").ToString(), zeros + "4");
    // Just above the tie, so it rounds up. Rounding in two steps would first shorten it to 25 and
    // then wrongly give 2.
    EXPECT_EQ(D(zeros + "2500000001").ToString(), zeros + "3");
    EXPECT_EQ((Decimal(100) / 3).ToString(), "33.333333333333333333333333333");
    EXPECT_EQ((D(k_Largest) / 2).ToString(), "39614081257132168796771975168");
    EXPECT_EQ((D(k_Largest) + D("0.49")).ToString(), k_Largest);
}

TEST(Decimal, RoundsToTheNearestValueAlsoNextToTheLimit)
{
    // Without its point, 7922816251426433759354395033.5 is exactly the largest magnitude, so .6
    // cannot be held and the next value up is ...034. From .74 the distances are 0.24 down and
    // 0.26 up, so .5 wins; from .76 they are reversed.
    const std::pair<std::string, std::string> cases[] = {
        {"7922816251426433759354395033.56", "7922816251426433759354395033.5"},
        {"7922816251426433759354395033.59", "7922816251426433759354395033.5"},
        {"7922816251426433759354395033.5", "7922816251426433759354395033.5"},
        {"7922816251426433759354395033.74", "7922816251426433759354395033.5"},
        {"7922816251426433759354395033.76", "7922816251426433759354395034"},
        {"-792281625142643375935439503.356", "-792281625142643375935439503.35"},
    };
    for (const auto& [text, nearest] : cases)
    {
        EXPECT_EQ(D(text).ToString(), nearest) << text;
    }
    EXPECT_EQ((D("7922816251426433759354395033.5") + D("0.06")).ToString(), "7922816251426433759354395033.5");
    EXPECT_EQ((D("3961408125713216879677197516.78") * 2).ToString(), "7922816251426433759354395033.5");
}

TEST(Decimal, RaisesOnOverflowAndBadText)
{
    // A tie next to an odd number would go up to 2^96, which does not fit. The 0.49 in the
    // rounding test goes down instead.
    EXPECT_THROW(D(k_Largest) + D("0.5"), OverflowError);
    EXPECT_THROW(D(k_Largest) / D("0.1"), OverflowError);
    EXPECT_THROW(D(std::string(200, '9')), OverflowError);
    EXPECT_THROW(Decimal(1) / D("0.0"), DivideByZeroError);
    for (const char* text : {"", ".", "1.2.3", "1.2,3", ",1", "1e3"})
    {
        EXPECT_THROW(D(text), FormatError) << text;
    }
}

TEST(NumberTexts, TrimOnlyTheWhiteSpaceThatTheyName)
{
    EXPECT_EQ(Parse<int>("\t\n\v\f\r 42 \r\n"), 42);
    EXPECT_EQ(Parse<double>("\v-0.5\f"), -0.5);
    EXPECT_EQ(D("\t1.50\n").ToString(), "1.50");
    // Every other white space of Unicode, and the byte-order mark and zero-width spaces, around a number.
    for (const char* space :
         {"\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007",
          "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000", "\u180E", "\u200B", "\uFEFF"})
    {
        // Each character is tried on both sides, since leading and trailing trimming could differ.
        for (const std::string& text : {std::string(space) + "42", "42" + std::string(space)})
        {
            EXPECT_THROW(Parse<int>(text), FormatError) << text;
            EXPECT_FALSE(TryParse<std::int64_t>(text)) << text;
            EXPECT_FALSE(TryParse<double>(text)) << text;
            EXPECT_THROW(D(text), FormatError) << text;
        }
    }
}

} // namespace
} // namespace Engine
