#include "Engine/Scenes/SceneObject.h"
#include "TextMesh/MeshText.h"
#include "TextSystem/Runtime/FMT/FMTBracketParser.h"
#include "TextSystem/Runtime/FMT/FMTObjectPatternParser.h"

#include "Base/Errors.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>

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

/// Reads keys from a plain map: what the replacer's table must answer, however it keeps its entries.
class MapReader : public IFMTBracketParserTokenReader
{
public:
    void OnTokenRead(std::string_view key, TextBuilder& builder) override
    {
        if (const auto found = table.find(std::string(key)); found != table.end())
        {
            builder.Append(found->second);
        }
    }

    std::map<std::string, std::string> table;
};

TEST(Placeholders, TheReplacersTableAnswersAsAPlainMapThroughAnyRunOfSetsClearsAndFormats)
{
    // Keys that differ only by case, the empty key, keys with blanks and bars, and more keys than a text usually has.
    std::vector<std::string> keys = {"", "a", "A", "ab", "aB", "name", "Name", "x y", "|"};
    for (int i = 0; i < 40; ++i)
    {
        keys.push_back("k" + std::to_string(i));
    }
    const std::string_view values[] = {"", "1", "Ann", "{a}", "|b|", "a much longer value than the others"};
    std::mt19937 random(26);
    const auto pick = [&](std::size_t count) { return static_cast<std::size_t>(random() % count); };
    // Mostly the first few keys, so that keys are often set twice and formats often find them.
    const auto key = [&]() -> const std::string& { return keys[pick(2) == 0 ? pick(keys.size()) : pick(6)]; };
    const auto value = [&] { return values[pick(std::size(values))]; };
    const auto format = [&] {
        std::string text;
        for (std::size_t piece = pick(6); piece > 0; --piece)
        {
            const std::size_t kind = pick(5);
            text += kind < 3 ? "{" + key() + "}" : kind == 3 ? std::string("-") : std::string(1, "{}|"[pick(3)]);
        }
        return text;
    };

    const Ref<FMTBracketReplacer> replacer = New<FMTBracketReplacer>();
    const Ref<MapReader> reader = New<MapReader>();
    const Ref<FMTBracketParser> plain = New<FMTBracketParser>();
    plain->tokenReader = reader;
    std::string current;
    for (int step = 0; step < 20000; ++step)
    {
        // Mostly sets, so that tables of a few keys and of dozens both come up.
        const std::size_t action = pick(24);
        if (action == 0)
        {
            current = format();
            replacer->SetFormat_Internal(current);
            reader->table.clear();
        }
        else if (action == 1)
        {
            replacer->Clear();
            reader->table.clear();
        }
        else if (action < 5)
        {
            ASSERT_EQ(replacer->Parse(), plain->Parse(current)) << "step " << step << ": " << current;
        }
        else if (action == 5)
        {
            current = format();
            const std::string& k1 = key();
            const std::string_view v1 = value();
            const std::string& k2 = key();
            const std::string_view v2 = value();
            reader->table = {{k1, std::string(v1)}};
            reader->table.insert_or_assign(k2, std::string(v2));
            ASSERT_EQ(replacer->Parse(current, k1, v1, k2, v2), plain->Parse(current)) << "step " << step;
        }
        else
        {
            // Now and then a burst, which takes the table past the handful of keys a text usually has.
            for (std::size_t count = pick(8) == 0 ? 24 : 1; count > 0; --count)
            {
                const std::string& k = key();
                const std::string_view v = value();
                replacer->Set(k, v);
                reader->table.insert_or_assign(k, std::string(v));
            }
        }
    }
}

/// What a scan gives: the text built and both counts.
struct Scanned
{
    std::string text;
    int bars = 0;
    int braces = 0;
    friend bool operator==(const Scanned&, const Scanned&) = default;
};

/// The placeholder pass walked one byte at a time, as the rules say it reads: each "{" opens a key afresh, a "}"
/// closes an open one, every "|" is counted, and literal text is copied once a "{" has been met. The reader writes
/// each key in brackets.
Scanned ScanByteByByte(std::string_view input)
{
    Scanned result;
    std::string& out = result.text;
    std::size_t prefixEnd = 0;
    bool isPrefixWritten = false;
    std::optional<std::size_t> keyPosition;
    std::size_t openPosition = 0;
    std::size_t runStart = 0;
    const auto copyRun = [&](std::size_t end) {
        if (result.braces >= 1 && !keyPosition && end > runStart)
        {
            out.append(input.substr(runStart, end - runStart));
        }
    };
    for (std::size_t index = 0; index < input.size(); ++index)
    {
        const char character = input[index];
        if (character == '|')
        {
            ++result.bars;
        }
        else if (character == '}' && keyPosition)
        {
            if (!isPrefixWritten)
            {
                out.append(input.substr(0, prefixEnd));
                isPrefixWritten = true;
            }
            out += "[" + std::string(input.substr(*keyPosition, index - *keyPosition)) + "]";
            ++result.braces;
            keyPosition.reset();
            runStart = index + 1;
        }
        else if (character == '{')
        {
            copyRun(index);
            if (result.braces == 0)
            {
                prefixEnd = index;
            }
            if (!keyPosition)
            {
                openPosition = index;
            }
            ++result.braces;
            keyPosition = index + 1;
        }
    }
    copyRun(input.size());
    if (keyPosition && isPrefixWritten)
    {
        out.append(input.substr(openPosition));
    }
    else if (!isPrefixWritten && result.braces > 0)
    {
        out = input;
    }
    return result;
}

class BracketingReader : public IFMTBracketParserTokenReader
{
public:
    void OnTokenRead(std::string_view key, TextBuilder& builder) override
    {
        builder.Append("[");
        builder.Append(key);
        builder.Append("]");
    }
};

TEST(Placeholders, TheScanFindsEveryMarkWhereverItFallsInTheText)
{
    // Marks at every offset of long literal runs, beside their neighbouring bytes ("z" and "~"), bytes beyond ASCII
    // whose low bits match them, the bytes of a UTF-8 character and NUL.
    const char alphabet[] = {'{', '}', '|', 'a', 'z', '~', '\xfb', '\xfc', '\xfd', ' ', '\xc3', '\xa9', '\0'};
    std::mt19937 random(27);
    const Ref<FMTBracketParser> parser = New<FMTBracketParser>();
    parser->tokenReader = New<BracketingReader>();
    for (int step = 0; step < 20000; ++step)
    {
        std::string text(random() % 48, ' ');
        // Mostly literal, so that runs longer than a word of eight bytes come up often.
        const std::size_t markShare = 2 + random() % 12;
        for (char& byte : text)
        {
            const std::size_t pick = random() % (markShare * 3);
            byte = pick < 3 ? alphabet[pick] : alphabet[3 + random() % (std::size(alphabet) - 3)];
        }
        parser->ParseStringBuilder(text);
        const Scanned scanned{std::string(parser->stringBuilder().view()), parser->fmtParserTagCount(),
                              parser->fmtBracketTagCount()};
        const Scanned expected = ScanByteByByte(text);
        ASSERT_EQ(scanned, expected) << text;
        ASSERT_EQ(parser->Parse(text), expected.braces > 1 ? expected.text : text) << text;
    }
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

/// Counts the keys it is asked for, and answers each with a long text.
class CountingReader : public IFMTBracketParserTokenReader
{
public:
    void OnTokenRead(std::string_view key, TextBuilder& builder) override
    {
        ++asked;
        builder.Append(key);
        if (again)
        {
            builder.Append(again->Parse(std::string(k_Long, 'r') + "{k}"));
        }
    }

    static constexpr std::size_t k_Long = 3000;
    int asked = 0;
    Ref<FMTBracketParser> again;
};

TEST(Placeholders, RefuseAParseStartedFromInsideAParseOfTheSameParserOrFormatter)
{
    const Ref<FMT> fmt = New<FMT>();
    const Ref<FMTObjectPatternParser> group = New<FMTObjectPatternParser>("G");
    const Ref<FMTBracketParser> parser = New<FMTBracketParser>();
    const Ref<FMTParser> other = New<FMTParser>(fmt);
    const Ref<CountingReader> reader = New<CountingReader>();
    parser->tokenReader = reader;
    parser->fmtParser = New<FMTParser>(fmt);
    // 'b' formats a long text again on the same placeholder parser, whose builder holds the text being parsed; 'o'
    // starts a token pass on the same formatter through another parser.
    group->RegisterReplaceFunc(
        "b", Ref<FMTStyle>(),
        [weak = Weak<FMTBracketParser>(parser.Get())](std::optional<std::string_view>, FMTParserContext&,
                                                      FMTOutput& output) {
            if (const Ref<FMTBracketParser> held = weak.Lock())
            {
                output.Append(held->Parse(std::string(CountingReader::k_Long, 'b') + "{k}"));
            }
        },
        FMTEvalFunc());
    group->RegisterReplaceFunc(
        "o", Ref<FMTStyle>(),
        [weak = Weak<FMTParser>(other.Get())](std::optional<std::string_view>, FMTParserContext&, FMTOutput& output) {
            if (const Ref<FMTParser> held = weak.Lock())
            {
                output.Append(held->Parse("|o|", "", nullptr));
            }
        },
        FMTEvalFunc());
    fmt->RegisterReplaceFunc("G", group);
    fmt->setDefaultSytleName("G");
    const std::string longText = "a{k}" + std::string(CountingReader::k_Long, 'x') + "|b|c";

    EXPECT_THROW(parser->Parse(longText), InvalidOperationError);
    EXPECT_THROW(parser->Parse("|o|"), InvalidOperationError);
    reader->again = parser;
    EXPECT_THROW(parser->Parse(longText), InvalidOperationError);
    reader->again = nullptr;

    // Both parsers and the formatter are whole again afterwards.
    EXPECT_EQ(parser->Parse("a{k}|q|"), "ak|q|");
    EXPECT_EQ(other->Parse("x|q|y", "", nullptr), "x|q|y");
    EXPECT_FALSE(fmt->isMatched());
}

TEST(Placeholders, KeepTheFormatBeingParsedWhenAFunctionAsksForAnother)
{
    const Ref<FMT> fmt = New<FMT>();
    const Ref<FMTObjectPatternParser> group = New<FMTObjectPatternParser>("G");
    const Ref<FMTBracketReplacer> replacer = New<FMTBracketReplacer>();
    replacer->parser()->fmtParser = New<FMTParser>(fmt);
    // The function swallows the refusal, so the parse it interrupted goes on over its own format.
    group->RegisterReplaceFunc(
        "b", Ref<FMTStyle>(),
        [weak = Weak<FMTBracketReplacer>(replacer.Get())](std::optional<std::string_view>, FMTParserContext&,
                                                          FMTOutput& output) {
            const Ref<FMTBracketReplacer> held = weak.Lock();
            try
            {
                held->Parse(std::string(CountingReader::k_Long, 'f'), "k", "v");
            }
            catch (const InvalidOperationError&)
            {
                output.Append("!");
            }
        },
        FMTEvalFunc());
    fmt->RegisterReplaceFunc("G", group);
    fmt->setDefaultSytleName("G");
    const std::string tail(CountingReader::k_Long, 't');

    EXPECT_EQ(replacer->Parse("|b|" + tail, "k", "v"), "!" + tail);
    EXPECT_EQ(replacer->Parse("{k}", "k", "v"), "v");
}

TEST(Placeholders, AskTheReaderOnceForEachKeyWhenWritingToAText)
{
    const Ref<FMT> fmt = New<FMT>();
    const Ref<FMTBracketParser> parser = New<FMTBracketParser>();
    const Ref<CountingReader> reader = New<CountingReader>();
    parser->tokenReader = reader;
    parser->fmtParser = New<FMTParser>(fmt);
    const Ref<MeshText> text = SceneObject::Create()->AddComponent<MeshText>();

    parser->ParseAndWriteTo("{k}|b|", *text);

    EXPECT_EQ(text->text(), "k|b|");
    EXPECT_EQ(reader->asked, 1);
}

} // namespace
} // namespace Palomir
