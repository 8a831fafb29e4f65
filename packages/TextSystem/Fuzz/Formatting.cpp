/*
 * Runs arbitrary bytes through the formatting code and aborts when a rule is broken. One
 * long-lived Stage supplies the formatter and the replacer, so each input also tests that the
 * previous one left no state behind. An input goes through the bracket replacer, a token pass, a
 * date format, the evaluator and at last the markdown recognisers, which reuse the parser of the
 * token pass. Errors that bad input may cause are caught; another exception would end the run.
 */
#include "Base/Errors.h"
#include "Base/IO/Bytes.h"
#include "Core/Runtime/Expressions/PmrExpressionServiceLocator.h"
#include "TextSystem/Runtime/FMT/FMTBracketParser.h"
#include "TextSystem/Runtime/FMT/FMTEval.h"
#include "TextSystem/Runtime/FMT/FMTMarkdownHeader.h"
#include "TextSystem/Runtime/FMT/FMTObjectPatternParser.h"
#include "TextSystem/Runtime/FMT/FMTParseEmbraceToken.h"
#include "TextSystem/Tests/TextStage.h"

#include <cctype>
#include <cstdlib>

using namespace Palomir;

namespace
{

// Builds the style and hands it back, so that a style can be made, built and registered in one
// expression.
Ref<FMTStyle> Built(Ref<FMTStyle> style)
{
    style->BuildFMT();
    return style;
}

/// A formatter with an embracing, a state, a link, an integer and an echo property, and a replacer table.
struct Stage
{
    // The members below are initialized before this body runs, so the formatter and the replacer
    // already exist here.
    Stage()
    {
        const Ref<FMTObjectPatternParser> group = New<FMTObjectPatternParser>("G");
        const auto string = StyleField("PropertyParseType", PropertyParseType::String);
        group->RegisterReplaceFunc(
            "b",
            Built(
                MakeStyle("b", {string, {"PrefixString", std::string("<b>")}, {"PostfixString", std::string("</b>")}})),
            FMTParserFunc(), FMTEvalFunc());
        group->RegisterReplaceFunc("s",
                                   Built(MakeStyle("s", {string,
                                                         {"StyleParseType", StyleParseType::GlobleState},
                                                         {"PrefixString", std::string("<s>")},
                                                         {"PostfixString", std::string("</s>")}})),
                                   FMTParserFunc(), FMTEvalFunc());
        group->RegisterReplaceFunc("link",
                                   Built(MakeStyle("link", {{"PropertyParseType", PropertyParseType::Link},
                                                            {"PrefixString", std::string("<link=")},
                                                            {"PostfixString", std::string("</link>")}})),
                                   FMTParserFunc(), FMTEvalFunc());
        // Besides tokens in the input itself, the replacer's value for the key "n" holds a token
        // of this name, so "{n}" reaches this property too.
        group->RegisterReplaceFunc("n",
                                   Built(MakeStyle("n", {{"PropertyParseType", PropertyParseType::Int},
                                                         {"IntToString", std::string("D3")},
                                                         {"FloatToString", std::string("P1")}})),
                                   FMTParserFunc(), FMTEvalFunc());
        group->RegisterReplaceFunc("f",
                                   Built(MakeStyle("f", {{"PropertyParseType", PropertyParseType::Float},
                                                         {"FloatToString", std::string("F2")}})),
                                   FMTParserFunc(), FMTEvalFunc());
        group->SetEchoParserFunc("echo");
        fmt->RegisterReplaceFunc("G", group);
        fmt->setDefaultSytleName("G");
        // Ties the replacer to the same formatter, so its token pass and the separate parser of
        // the entry point share one set of groups and one parse context.
        replacer->parser()->fmtParser = New<FMTParser>(fmt);
        PmrExpressionServiceLocator::InitializeDefaultServices();
    }

    Ref<FMT> fmt = New<FMT>();
    Ref<FMTBracketReplacer> replacer = New<FMTBracketReplacer>();
};

/// Feeds the recognisers as a game's scanner would: "#" and "*" are markers, letters and digits are words.
void Scan(std::string_view input, FMTParser& parser)
{
    FMTMarkdownHeader header;
    FMTParseEmbraceToken embrace;
    embrace.maxTokenOpenCount = 2;
    embrace.prefix_1 = "<i>";
    embrace.postfix_1 = "</i>";
    embrace.prefix_2 = "<b>";
    embrace.postfix_2 = "</b>";
    // The parser has just run the token pass of the entry point, so its state is reset before the
    // scan.
    parser.ResetBeforeParse();
    // First byte not yet dealt with. The recognisers get it together with the current index, and
    // what lies behind it at the end is appended as plain text.
    int start = 0;
    const int size = static_cast<int>(input.size());
    for (int i = 0; i < size; ++i)
    {
        const char c = input[static_cast<std::size_t>(i)];
        if (c == '#')
        {
            header.OnHeaderToken(start, i, parser);
        }
        else if (c == ' ' && header.OnHeaderSpace(input, start, i, parser))
        {
            // Reached only when the header accepted the space; a space it turns down changes
            // nothing here.
            header.EndOfHeader();
        }
        else if (c == '\n' && header.OnHeaderNewLine(input, start, i, parser))
        {
            // Leaves out the accepted newline itself, so the next line begins right behind it.
            start = i + 1;
        }
        else if (c == '*')
        {
            embrace.OnToken(i);
            embrace.OnFinish(input, start, i, parser);
        }
        else if (std::isalnum(static_cast<unsigned char>(c)) != 0)
        {
            // A letter or digit ends a run of header markers. The test above casts to unsigned
            // char because std::isalnum is undefined for the negative values that bytes over 127
            // have where char is signed.
            header.EndOfHeader();
            embrace.OnWord(i);
        }
        // The start may reach i + 1, as it does after an accepted newline. Anything larger would
        // skip bytes that the scan has not looked at.
        if (start > i + 1)
        {
            std::abort();
        }
    }
    // Nothing is left when the last byte was an accepted newline, as the start then equals the
    // size.
    if (start < size)
    {
        parser.AppendContent(input, static_cast<std::size_t>(start), static_cast<std::size_t>(size - start));
    }
    header.EndOfString(parser);
}

} // namespace

// Entry point called by libFuzzer for each input. A finding is reported by aborting; the return
// value is 0 for all inputs that pass.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Built on the first call and kept for the whole process, which saves the set-up for later
    // inputs.
    static Stage stage;
    const std::string_view text = AsText({data, size});

    // Both passes: a text without braces or bars comes back as it is.
    const std::string formatted = stage.replacer->Parse(text, "x", "1", "name", "Ann", "n", "|n(5)|");
    // Only an opening brace or a bar can start something, so a lone closing brace must survive:
    // "a}b" has to come back as "a}b".
    if (text.find_first_of("{|") == std::string_view::npos && formatted != text)
    {
        std::abort();
    }
    const Ref<FMTParser> parser = New<FMTParser>(stage.fmt);
    const std::string tokens = parser->Parse(text, "", nullptr);
    // No bracket replacer runs in this pass, so "a{b}" must stay unchanged as well. Ending a parse
    // clears the matched flag and the pending closing texts; either one still set means the pass
    // ended without that reset.
    if ((text.find('|') == std::string_view::npos && tokens != text) || stage.fmt->isMatched() ||
        stage.fmt->parserContext()->HasPostPostfix())
    {
        std::abort();
    }

    // A date format is either a standard one or raises a format error.
    try
    {
        TextBuilder date;
        // Takes at most the first four bytes; a shorter input is used whole.
        date.AppendDate(DateTime(2023, 1, 2, 3, 4, 5, 6), FMTOutputUtils::GetStandardFormat(text.substr(0, 4)));
    }
    catch (const FormatError&)
    {
    }

    // The evaluator's own errors pass through the choice.
    try
    {
        FMTEval::Eval(text, "Palomir");
    }
    catch (const Error&)
    {
    }

    Scan(text, *parser);
    return 0;
}
