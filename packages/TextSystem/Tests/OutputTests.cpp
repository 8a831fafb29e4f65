/*
 * Checks how values are written to an output, with and without a style's formats, and how two
 * markup recognisers turn marks into tags. The markup tests share a small scanner that walks the
 * input, reports each character to a recogniser and lets the parser's output collect the result.
 * Recognisers keep state between calls, so the order of calls within a scan matters.
 */
#include "Base/Errors.h"
#include "TextSystem/Runtime/FMT/FMTMarkdownHeader.h"
#include "TextSystem/Runtime/FMT/FMTParseEmbraceToken.h"
#include "TextSystem/Tests/TextStage.h"

#include <gtest/gtest.h>

namespace Palomir
{
namespace
{

// The field names tell which type a format is for, so a test lists just the formats it needs.
Ref<FMTOutput> OutputWith(std::initializer_list<StyleField> formats)
{
    const Ref<FMTOutput> output = New<FMTOutput>();
    output->setStyle(MakeStyle("formats", formats));
    return output;
}

TEST(Output, WritesNumbersAndDatesInTheStylesFormats)
{
    const Ref<FMTOutput> plain = New<FMTOutput>();
    plain->Append(7);
    plain->Append(' ');
    plain->Append(0.5f);
    plain->Append(' ');
    plain->Append(DateTime(2023, 1, 2, 3, 4, 5));
    EXPECT_EQ(plain->ToString(), "7 0.5 01/02/2023 03:04:05");

    const Ref<FMTOutput> styled = OutputWith({{"IntToString", std::string("D3")},
                                              {"FloatToString", std::string("F2")},
                                              {"DateTimeToString", std::string("s")}});
    styled->Append(7);
    styled->Append(' ');
    styled->Append(0.5f);
    styled->Append(' ');
    styled->Append(DateTime(2023, 1, 2, 3, 4, 5));
    EXPECT_EQ(styled->ToString(), "007 0.50 2023-01-02T03:04:05");
    // 3 for "007", 4 for "0.50", 19 for the date and 2 blanks make 28.
    EXPECT_EQ(styled->Length(), 28);
    // Clearing drops the text but not the style, so the next 7 is padded again.
    styled->Clear();
    styled->Append(7);
    EXPECT_EQ(styled->ToString(), "007");
    // An integer in hexadecimal shows its own 32 bits.
    const Ref<FMTOutput> hex = OutputWith({{"IntToString", std::string("X")}});
    hex->Append(-2);
    EXPECT_EQ(hex->ToString(), "FFFFFFFE");

    // Only a standard format passes, a letter with an optional precision such as "O3". A pattern
    // like "yyyy" is refused when a date is written, not when the style is set.
    const Ref<FMTOutput> wrong = OutputWith({{"DateTimeToString", std::string("yyyy")}});
    EXPECT_THROW(wrong->Append(DateTime()), FormatError);
    EXPECT_THROW(FMTOutputUtils::GetStandardFormat("yyyy"), FormatError);
    EXPECT_EQ(FMTOutputUtils::GetStandardFormat("O3"), (StandardFormat{'O', 3}));
}

TEST(Output, WritesLinesOnlyForTextsThatAreNotEmpty)
{
    const Ref<FMTOutput> output = New<FMTOutput>();
    // An empty text adds not even its line break, so the length stays 0.
    output->AppendLine("");
    output->AppendLine(std::string_view());
    EXPECT_EQ(output->Length(), 0);
    output->AppendLine(5);
    output->AppendLine("a");
    output->Append("x", "y", "", "z");
    // Start 2 and count 3 give "cde". Below, start 2 and count 5 would run to 7 in a text of 3,
    // which raises.
    output->Append("abcdef", 2, 3);
    output->Append(std::int64_t{9007199254740993});
    output->AppendLine(Value(std::string("v")));
    EXPECT_EQ(output->ToString(), "5\na\nxyzcde9007199254740993v\n");
    EXPECT_THROW(output->Append("abc", 2, 5), RangeError);
}

TEST(Output, WritesParameterArraysInBraces)
{
    const Ref<FMTOutput> output = New<FMTOutput>();
    const std::vector<Value> numbers = {1, 2, 3};
    output->AppendParamArray(numbers);
    // An empty array still writes its braces.
    output->AppendParamArray({});
    const std::vector<Value> mixed = {Value("a"), 1.5};
    output->AppendParamArray(mixed);
    EXPECT_EQ(output->ToString(), "{1,2,3}{}{a,1.5}");
}

/// The scanner a game might feed the recognisers with: "#" and "*" are markers, letters are words.
std::string Scan(std::string_view input, FMTMarkdownHeader& header, FMTParseEmbraceToken& embrace)
{
    // The formatter has no groups; the parser serves here as the place where output collects.
    const Ref<FMTParser> parser = New<FMTParser>(New<FMT>());
    // Where the input not yet written out begins. The recognisers move it on as they write text or
    // swallow marks.
    int start = 0;
    const int size = static_cast<int>(input.size());
    for (int i = 0; i < size; ++i)
    {
        const char c = input[static_cast<std::size_t>(i)];
        if (c == '#')
        {
            header.OnHeaderToken(start, i, *parser);
        }
        else if (c == ' ')
        {
            if (header.OnHeaderSpace(input, start, i, *parser))
            {
                header.EndOfHeader();
            }
        }
        else if (c == '\n')
        {
            // When the recogniser has dealt with the line, its break is done with too, so pending
            // text begins after it. Otherwise the break stays in the pending text.
            if (header.OnHeaderNewLine(input, start, i, *parser))
            {
                start = i + 1;
            }
        }
        else if (c == '*')
        {
            // The mark must be counted before `OnFinish` asks whether it completes a closing run.
            embrace.OnToken(i);
            embrace.OnFinish(input, start, i, *parser);
        }
        else
        {
            // A letter rules out a header for the rest of the line, which is why "a # b" keeps its
            // "#".
            header.EndOfHeader();
            embrace.OnWord(i);
        }
    }
    // The rest goes out before `EndOfString`, which closes a header still open: "# Open" needs its
    // title written ahead of "</h1>".
    if (start < size)
    {
        parser->AppendContent(input, static_cast<std::size_t>(start), static_cast<std::size_t>(size - start));
    }
    header.EndOfString(*parser);
    return parser->output()->ToString();
}

std::string ScanHeader(std::string_view input)
{
    FMTMarkdownHeader header;
    FMTParseEmbraceToken embrace;
    return Scan(input, header, embrace);
}

TEST(Markup, TurnsHeaderLinesIntoHeaderTags)
{
    EXPECT_EQ(ScanHeader("## Title\n"), "<h2>Title</h2>\n");
    // Levels end at six, so eight marks still give h6.
    EXPECT_EQ(ScanHeader("######## Deep\n"), "<h6>Deep</h6>\n");
    EXPECT_EQ(ScanHeader("# A\nplain\n"), "<h1>A</h1>\nplain\n");
    EXPECT_EQ(ScanHeader("# Open"), "<h1>Open</h1>\n");
    EXPECT_EQ(ScanHeader("a # b\n"), "a # b\n");

    FMTMarkdownHeader header;
    FMTParseEmbraceToken embrace;
    // Tags are indexed from 0, so this pair belongs to level one. With the maximum set to 1, three
    // marks fall back to that level. Index 6 and a maximum of 7 are both just out of range.
    header.SetHeadXMLTags(0, "<size=40>", "</size>");
    header.setMaxHashCount(1);
    EXPECT_EQ(Scan("### Big\n", header, embrace), "<size=40>Big</size>\n");
    EXPECT_THROW(header.setMaxHashCount(7), RangeError);
    EXPECT_THROW(header.SetHeadXMLTags(6, "", ""), RangeError);
}

TEST(Markup, PutsTextsAroundDelimitedWords)
{
    const auto scan = [](std::string_view input) {
        // Fresh recognisers for each input, so no open mark carries over into the next scan.
        FMTMarkdownHeader header;
        FMTParseEmbraceToken embrace;
        // Up to two marks count as one delimiter: a single one takes the first pair of texts, a
        // double one the second.
        embrace.maxTokenOpenCount = 2;
        embrace.prefix_1 = "<i>";
        embrace.postfix_1 = "</i>";
        embrace.prefix_2 = "<b>";
        embrace.postfix_2 = "</b>";
        return Scan(input, header, embrace);
    };
    EXPECT_EQ(scan("**ab**"), "<b>ab</b>");
    EXPECT_EQ(scan("*ab*"), "<i>ab</i>");
    EXPECT_EQ(scan("a*b*"), "a<i>b</i>");
    EXPECT_EQ(scan("x **bold** and *it*."), "x <b>bold</b> and <i>it</i>.");

    // Driven without a scanner to see the state itself: one mark and then a word give offset 1,
    // and `Reset` returns to the state before any mark.
    FMTParseEmbraceToken embrace;
    embrace.maxTokenOpenCount = 2;
    embrace.OnToken(0);
    embrace.OnWord(1);
    EXPECT_EQ(embrace.TokenOffset(), 1);
    EXPECT_EQ(embrace.parsingState, FMTParseEmbraceToken::ParsingState::Word);
    embrace.Reset();
    EXPECT_EQ(embrace.TokenOffset(), 0);
    EXPECT_EQ(embrace.parsingState, FMTParseEmbraceToken::ParsingState::Open);
}

} // namespace
} // namespace Palomir
