/*
 * Expands tokens written between '|' signs by passing text from a parser through its formatter to
 * a property group, whose registered functions or styles write the output. The fixture wires one
 * group into one formatter, and each test gets fresh copies to extend. Several tests also check
 * what remains after a parse, since match flags, pending closing texts and context values must not
 * reach the next one. The global replacer is static and so has to be cleared by the test that sets
 * it. The last test evaluates conditional options without a formatter.
 */
#include "Core/Runtime/Expressions/PmrExpressionServiceLocator.h"
#include "TextSystem/Runtime/FMT/FMTEval.h"
#include "TextSystem/Runtime/FMT/FMTObjectPatternParser.h"
#include "TextSystem/Runtime/FMT/FMTSytleGroupAsset.h"
#include "TextSystem/Runtime/FMT/FMTUserContext.h"
#include "TextSystem/Tests/TextStage.h"

#include <gtest/gtest.h>

namespace Palomir
{
namespace
{

/// A formatter whose default group "G" writes '[' + argument + ']' for 'b', and 'none' without an argument.
class Tokens : public testing::Test
{
protected:
    Tokens()
    {
        // The null style adds no text of its own, so the output is exactly what Bracket writes.
        group->RegisterReplaceFunc("b", Ref<FMTStyle>(), &Bracket, FMTEvalFunc());
        fmt->RegisterReplaceFunc("G", group);
        fmt->setDefaultSytleName("G");
    }

    static void Bracket(std::optional<std::string_view> arg, FMTParserContext&, FMTOutput& output)
    {
        // A missing argument differs from an empty one: |b| gives [none], but |b()| gives [].
        output.Append("[", arg ? *arg : "none", "]");
    }

    // The empty group name selects the default group, so this relies on the name set in the
    // constructor.
    std::string Parse(std::string_view text) { return parser->Parse(text, "", nullptr); }

    Ref<FMT> fmt = New<FMT>();
    Ref<FMTObjectPatternParser> group = New<FMTObjectPatternParser>("G");
    Ref<FMTParser> parser = New<FMTParser>(fmt);
};

/// Counts the tokens it is asked for, and answers 't'.
class CountingReplacer : public IFMTStringReplacing
{
public:
    bool Replace(std::string_view input, FMTOutput& output) override
    {
        // Counted before the comparison, so that declined tokens are included.
        ++asked;
        if (input == "t")
        {
            output.Append("T");
            return true;
        }
        return false;
    }

    int asked = 0;
};

TEST_F(Tokens, ExpandTheTokensThatAGroupAnswers)
{
    // An unknown token stays in the text when nothing else matches, but disappears once another
    // token does: in A|b(1)||q|C the q is dropped. A '|' without a partner is plain text, and an
    // argument reaches to the last bracket, so a(b) stays whole.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"A|b(1)|C", "A[1]C"},
        {"A|q(1)|C", "A|q(1)|C"},
        {"A|b(1)||q|C", "A[1]C"},
        {"|b()|", "[]"},
        {"|b|", "[none]"},
        {"a|b", "a|b"},
        {"", ""},
        {"|b(x)|tail|", "[x]tail|"},
        {"|b(a(b))|", "[a(b)]"},
    };
    for (const auto& [input, expected] : cases)
    {
        EXPECT_EQ(Parse(input), expected) << input;
    }
    // The tags describe the last token parsed, here that of the final case, so these checks depend
    // on the order of the table.
    EXPECT_EQ(parser->parsedTags().argName, "b");
    EXPECT_EQ(parser->parsedTags().argValue(), "a(b)");
    EXPECT_EQ(parser->parsedTags().styleName, "");
}

TEST_F(Tokens, AskTheGlobalReplacerForEveryToken)
{
    const Ref<CountingReplacer> replacer = New<CountingReplacer>();
    FMT::globalStringReplacing() = replacer;
    // The replacer answers t itself. It declines b, which then goes to the group, and q, which
    // nobody answers and which vanishes because others matched. That makes three questions.
    EXPECT_EQ(Parse("|t|-|b(1)|-|q|"), "T-[1]-");
    EXPECT_EQ(replacer->asked, 3);
    // The slot is shared by all formatters, so a replacer left here would also be asked in later
    // tests.
    FMT::globalStringReplacing() = nullptr;
}

TEST_F(Tokens, ParseForTheNamedGroupOrTheDefaultOne)
{
    const Ref<FMTObjectPatternParser> other = New<FMTObjectPatternParser>("O");
    other->prefixString = "<";
    other->postfixString = ">";
    other->RegisterReplaceFunc("b", Ref<FMTStyle>(), &FMTObjectPatternParser::OnParseString, FMTEvalFunc());
    fmt->RegisterReplaceFunc("O", other);
    EXPECT_EQ(parser->Parse("|b(1)|", "O", nullptr), "<1>");
    // The group's texts are written around every token it is given, known or not.
    EXPECT_EQ(parser->Parse("|b(1)||z|", "O", nullptr), "<1><>");
    // Naming a group holds for one call; the default is G again afterwards.
    EXPECT_EQ(Parse("|b(1)|"), "[1]");
    EXPECT_THROW(fmt->GetParser("missing"), KeyError);
}

TEST_F(Tokens, EndEveryParseWithTheResetAlsoWhenNothingWasWritten)
{
    // This state style has a closing text but neither a parse function nor a parse type, so its
    // token matches without writing anything.
    const Ref<FMTStyle> state =
        MakeStyle("g", {{"StyleParseType", StyleParseType::GlobleState}, {"PostfixString", std::string("</c>")}});
    state->BuildFMT();
    group->RegisterReplaceFunc("g", state, FMTParserFunc(), FMTEvalFunc());

    // Matched, but wrote nothing: the text comes back unchanged and its closing text must not leak.
    EXPECT_EQ(Parse("|g|"), "|g|");
    EXPECT_FALSE(fmt->isMatched());
    EXPECT_FALSE(fmt->parserContext()->HasPostPostfix());
    EXPECT_EQ(Parse("x|q|"), "x|q|");
    // A closing text left over from the first parse would show up here as a trailing </c>.
    EXPECT_EQ(Parse("x|b(1)|"), "x[1]");
}

TEST_F(Tokens, CloseStateStylesAtTheNextOneOrTheEnd)
{
    const auto state = [](std::string id, std::string prefix, std::string postfix) {
        const Ref<FMTStyle> style = MakeStyle(std::move(id), {{"StyleParseType", StyleParseType::GlobleState},
                                                              {"PropertyParseType", PropertyParseType::String},
                                                              {"PrefixString", prefix},
                                                              {"PostfixString", postfix}});
        style->BuildFMT();
        return style;
    };
    const Ref<FMTStyle> embrace = MakeStyle("e", {{"PropertyParseType", PropertyParseType::String},
                                                  {"PrefixString", std::string("[")},
                                                  {"InnerPrefixString", std::string("(")},
                                                  {"InnerPostfixString", std::string(")")},
                                                  {"PostfixString", std::string("]")}});
    embrace->BuildFMT();
    // With empty parse functions the argument is written through the String parse type of the
    // style.
    group->RegisterReplaceFunc("A", state("A", "<a>", "</a>"), FMTParserFunc(), FMTEvalFunc());
    group->RegisterReplaceFunc("B", state("B", "<b>", "</b>"), FMTParserFunc(), FMTEvalFunc());
    group->RegisterReplaceFunc("e", embrace, FMTParserFunc(), FMTEvalFunc());

    // A stays open across x, the self-contained [(2)] and y. B first closes it with </a>, then
    // opens <b>, and the end of the text supplies </b>.
    EXPECT_EQ(Parse("|A(1)|x|e(2)|y|B(3)|z"), "<a>1x[(2)]y</a><b>3z</b>");
    EXPECT_EQ(Parse("|A(1)|"), "<a>1</a>");
}

TEST_F(Tokens, AskTheFallbacksOfALocalFormatterInOrder)
{
    const Ref<LocalFMT> local = New<LocalFMT>();
    const Ref<FMT> second = New<FMT>();
    const Ref<FMTObjectPatternParser> secondGroup = New<FMTObjectPatternParser>("G");
    secondGroup->RegisterReplaceFunc("b", Ref<FMTStyle>(), &FMTObjectPatternParser::OnParseString, FMTEvalFunc());
    secondGroup->RegisterReplaceFunc("c", Ref<FMTStyle>(), &FMTObjectPatternParser::OnParseString, FMTEvalFunc());
    second->RegisterReplaceFunc("G", secondGroup);
    second->setDefaultSytleName("G");
    local->SetFallbacks({fmt, second});
    const Ref<FMTParser> localParser = New<FMTParser>(local);

    // Both formatters know b, and the brackets show that the first one answered. Only the second
    // knows c, and d is dropped because neither does.
    EXPECT_EQ(localParser->Parse("|b(1)||c(2)||d(3)|", "", nullptr), "[1]2");
    EXPECT_FALSE(local->isMatched());
}

TEST_F(Tokens, HandTheUserContextToTheFunctionsForOneParse)
{
    const Ref<FMTUserContext> user = New<FMTUserContext>();
    user->userInt = 42;
    group->RegisterReplaceFunc(
        "u", Ref<FMTStyle>(),
        [](std::optional<std::string_view>, FMTParserContext& context, FMTOutput& output) {
            // The function sees the caller's number and the complete source text, delimiters
            // included, which together give 42|u|.
            output.Append(context.userContext()->userInt);
            output.Append(context.sourceString());
            context.sharedVariables()->SetInt("seen", 1);
        },
        FMTEvalFunc());
    EXPECT_EQ(parser->Parse("|u|", "", user), "42|u|");
    // The formatter keeps its context object between parses, so the user, the shared variables and
    // the source text must all be cleared at the end. The variable seen therefore reads as its
    // fallback 0.
    EXPECT_EQ(fmt->parserContext()->userContext(), nullptr);
    EXPECT_EQ(fmt->parserContext()->sharedVariables()->GetInt("seen", 0), 0);
    EXPECT_EQ(fmt->parserContext()->sourceString(), "");
}

TEST(FMTEval, ChoosesTheOptionAtTheConditionsValue)
{
    // The conditions are evaluated by registered services, so these have to exist before the first
    // Eval.
    PmrExpressionServiceLocator::InitializeDefaultServices();
    // The condition's value is a zero-based index into the options: true counts as 1 and picks the
    // second, false as 0 and picks the first. This is the reverse of the C++ conditional operator.
    EXPECT_EQ(FMTEval::Eval("1==1?no:yes", "Palomir"), "yes");
    EXPECT_EQ(FMTEval::Eval("1==2?no:yes", "Palomir"), "no");
    // Index 2 picks the third option; its quotes keep the colon from splitting it and are then
    // removed.
    EXPECT_EQ(FMTEval::Eval("2 ?a:b:\"c:d\"", "Palomir"), "c:d");
    EXPECT_EQ(FMTEval::Eval("ab?c:d", "Palomir"), "ab?c:d");
    // Index 1 has no option when there is only one, so the input is returned unchanged, as it is
    // for text without options or an unknown service name.
    EXPECT_EQ(FMTEval::Eval("1==1?only", "Palomir"), "1==1?only");
    EXPECT_EQ(FMTEval::Eval("1==1 no options", "Palomir"), "1==1 no options");
    EXPECT_EQ(FMTEval::Eval("    5?a:b", "Palomir"), "    5?a:b");
    EXPECT_EQ(FMTEval::Eval("1==1?no:yes", "Missing"), "1==1?no:yes");
}

} // namespace
} // namespace Palomir
