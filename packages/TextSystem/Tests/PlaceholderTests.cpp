#include "Engine/Scenes/SceneObject.h"
#include "TextMesh/MeshText.h"
#include "TextSystem/Runtime/FMT/FMTBracketParser.h"
#include "TextSystem/Runtime/FMT/FMTObjectPatternParser.h"

#include <gtest/gtest.h>

namespace Palomir
{
namespace
{

struct Case
{
    std::string_view input;
    std::string_view expected;
};

std::string Replace(std::string_view text)
{
    const Ref<FMTBracketReplacer> replacer = New<FMTBracketReplacer>();
    return replacer->SetFormat(text).Set("name", "Ann", "x", "1", "y", "2").ToString();
}

TEST(Placeholders, ReplaceEachKeyByItsText)
{
    const Case cases[] = {
        {"Hello {name}!", "Hello Ann!"},
        {"Hello {who}!", "Hello !"},
        {"a{x}b{y}c", "a1b2c"},
        {"{x}", "1"},
        {"a{b", "a{b"},
        {"ab", "ab"},
        {"", ""},
        {"x|y{x}", "x|y1"},
        {"a{x}|b|{y}", "a1|b|2"},
        // A "{" inside an open placeholder starts its key afresh.
        {"a{q{x}b", "a1b"},
        // A "}" that closes no placeholder is plain text.
        {"a}b{x}c}d", "a}b1c}d"},
    };
    for (const auto& [input, expected] : cases)
    {
        EXPECT_EQ(Replace(input), expected) << input;
    }
}

TEST(Placeholders, KeepTheTextBeforeTheFirstBraceAfterSeveralBraces)
{
    EXPECT_EQ(Replace("a{{x}b"), "a1b");
    EXPECT_EQ(Replace("Hi {{{name}!"), "Hi Ann!");
}

TEST(Placeholders, KeepABraceLeftOpenAfterAPlaceholderAsText)
{
    EXPECT_EQ(Replace("a{x}b{c"), "a1b{c");
    EXPECT_EQ(Replace("{x}{y}{q{r"), "12{q{r");
    EXPECT_EQ(Replace("a{{b"), "a{{b");
    EXPECT_EQ(Replace("a{|b|{"), "a{|b|{");
}

TEST(Placeholders, CountBarsAndBraces)
{
    const Ref<FMTBracketParser> parser = New<FMTBracketParser>();
    parser->ParseStringBuilder("x|y{a}|");
    EXPECT_EQ(parser->fmtParserTagCount(), 2);
    EXPECT_EQ(parser->fmtBracketTagCount(), 2);
    EXPECT_EQ(parser->stringBuilder().view(), "x|y|");
    EXPECT_TRUE(FMTBracketParser::HasLeftBracket("a{"));
    EXPECT_FALSE(FMTBracketParser::HasLeftBracket("a}"));
    EXPECT_TRUE(FMTBracketParser::HasBrackets("{a}"));
    EXPECT_FALSE(FMTBracketParser::HasBrackets("}a{"));
}

TEST(Placeholders, KeepTheLastValueOfAKeyAndForgetTheTableOnANewFormat)
{
    const Ref<FMTBracketReplacer> replacer = New<FMTBracketReplacer>();
    EXPECT_EQ(replacer->Parse("{a}{b}", "a", "1", "b", "2"), "12");
    replacer->Set("a", "3");
    EXPECT_EQ(replacer->Parse(), "32");
    EXPECT_EQ(replacer->SetFormat("{a}{b}").Set("b", "4").ToString(), "4");
    EXPECT_EQ(replacer->Parse("{k}", "k", "v"), "v");
}

TEST(Placeholders, RunTheTokenPassOnlyForTwoBarsOrMore)
{
    const Ref<FMT> fmt = New<FMT>();
    const Ref<FMTObjectPatternParser> group = New<FMTObjectPatternParser>("G");
    group->RegisterReplaceFunc(
        "b", Ref<FMTStyle>(),
        [](std::optional<std::string_view> arg, FMTParserContext&, FMTOutput& output) {
            output.Append("[", arg.value_or("none"), "]");
        },
        FMTEvalFunc());
    fmt->RegisterReplaceFunc("G", group);
    fmt->setDefaultSytleName("G");
    const Ref<FMTBracketReplacer> replacer = New<FMTBracketReplacer>();
    replacer->parser()->fmtParser = New<FMTParser>(fmt);

    EXPECT_EQ(replacer->Parse("{x}|b({x})|", "x", "7"), "7[7]");
    EXPECT_EQ(replacer->Parse("|b|", "x", "7"), "[none]");
    EXPECT_EQ(replacer->Parse("{x}|b", "x", "7"), "7|b");

    const Ref<SceneObject> object = SceneObject::Create();
    const Ref<MeshText> text = object->AddComponent<MeshText>();
    replacer->SetFormat("{x}|b(2)|").Set("x", "1").WriteTo(*text);
    EXPECT_EQ(text->text(), "1[2]");
    replacer->SetFormat("a{x}").Set("x", "1").WriteTo(*text);
    EXPECT_EQ(text->text(), "a1");
    replacer->SetFormat("a{x").WriteTo(*text);
    EXPECT_EQ(text->text(), "a{x");
}

} // namespace
} // namespace Palomir
