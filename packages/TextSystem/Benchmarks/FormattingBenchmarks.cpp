/*
 * Times the bracket replacer, the token pass and the keyed database against plainer counterparts:
 * {fmt}'s named arguments, a hand-written scan and a flat hash map. The function pairs are
 * registered with PMR_COMPARE at the end, together with their limits. Within a pair both sides get
 * the same texts or keys, so a ratio between them compares like with like. Replacers, parsers,
 * maps and keys are made ahead of the timed loops, and results go through DoNotOptimize so that
 * the compiler cannot drop the work.
 */
#include "BenchmarkSupport/Compare.h"
#include "TextSystem/Runtime/FMT/FMTBracketParser.h"
#include "TextSystem/Runtime/FMT/FMTDatabase.h"
#include "TextSystem/Runtime/FMT/FMTObjectPatternParser.h"
#include "TextSystem/Tests/TextStage.h"

#include <boost/unordered/unordered_flat_map.hpp>

#include <fmt/args.h>
#include <fmt/format.h>

namespace Palomir
{
namespace
{

// With the values used below, "Ann" and "12", a full replacement reads "Hello Ann, you have 12
// gems!".
constexpr std::string_view k_Greeting = "Hello {name}, you have {count} gems!";

void ReplaceTwoKeys(benchmark::State& state)
{
    // Made before the loop, so that its construction is not part of the measured time and one
    // replacer serves all iterations.
    const Ref<FMTBracketReplacer> replacer = New<FMTBracketReplacer>();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(replacer->Parse(k_Greeting, "name", "Ann", "count", "12"));
    }
}

void FormatNamedArguments(benchmark::State& state)
{
    for (auto _ : state)
    {
        // The runtime wrapper takes the text out of compile-time checking, so {fmt} parses it anew
        // on each iteration.
        benchmark::DoNotOptimize(
            fmt::format(fmt::runtime(k_Greeting), fmt::arg("name", "Ann"), fmt::arg("count", "12")));
    }
}

/// A line of a battle report, with its three values as the game code passes them: already texts.
constexpr std::string_view k_Report = "{attacker} hits {target} for {damage} damage";

void ReplaceTwoKeysOfAReport(benchmark::State& state)
{
    const Ref<FMTBracketReplacer> replacer = New<FMTBracketReplacer>();
    for (auto _ : state)
    {
        // Both values are passed as text, also the count, so no number formatting enters the
        // measurement.
        benchmark::DoNotOptimize(replacer->Parse(k_Greeting, "name", "Ann", "count", "12"));
        // The report has three placeholders but gets two values, so this call also covers a key
        // without a value: the damage drops out and two spaces stay before the last word.
        benchmark::DoNotOptimize(replacer->Parse(k_Report, "attacker", "Ann", "target", "the wolf"));
    }
}

/// The peer: {fmt}'s named arguments, parsed from the same runtime texts.
void FmtTwoNamedArguments(benchmark::State& state)
{
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(
            fmt::format(fmt::runtime(k_Greeting), fmt::arg("name", "Ann"), fmt::arg("count", "12")));
        // {fmt} refuses a name it is not given, where ours leaves nothing: the third is given, as empty.
        benchmark::DoNotOptimize(fmt::format(fmt::runtime(k_Report), fmt::arg("attacker", "Ann"),
                                             fmt::arg("target", "the wolf"), fmt::arg("damage", "")));
    }
}

void ReplaceThreeKeys(benchmark::State& state)
{
    const Ref<FMTBracketReplacer> replacer = New<FMTBracketReplacer>();
    for (auto _ : state)
    {
        // All three placeholders have a value here, giving "Ann hits the wolf for 125 damage".
        benchmark::DoNotOptimize(replacer->Parse(k_Report, "attacker", "Ann", "target", "the wolf", "damage", "125"));
    }
}

void FmtThreeNamedArguments(benchmark::State& state)
{
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(fmt::format(fmt::runtime(k_Report), fmt::arg("attacker", "Ann"),
                                             fmt::arg("target", "the wolf"), fmt::arg("damage", "125")));
    }
}

/// 120 bytes with three tokens.
constexpr std::string_view k_Story = "The |a(brave)| knight rode past the |b(old)| mill, then far into the |c(dark)| "
                                     "wood where no one had ever gone before us";
// Keeps the stated size true: an edit that changes the length of the story stops the build.
static_assert(k_Story.size() == 120);

// What PlainTokenLoop writes around a token's argument; the texts equal the prefix and postfix
// that TokenPass gives its styles.
struct Markup
{
    std::string prefix;
    std::string postfix;
};

void TokenPass(benchmark::State& state)
{
    const Ref<FMT> fmt = New<FMT>();
    const Ref<FMTObjectPatternParser> group = New<FMTObjectPatternParser>("G");
    // The names match the three tokens of k_Story, so each token finds a style. The loop variable
    // is a std::string built from each literal.
    for (const std::string name : {"a", "b", "c"})
    {
        const Ref<FMTStyle> style = MakeStyle(name, {{"PropertyParseType", PropertyParseType::String},
                                                     {"PrefixString", std::string("<color=#FFD700>")},
                                                     {"PostfixString", std::string("</color>")}});
        style->BuildFMT();
        // The parser and evaluation functions are passed empty, so the style is the one thing set
        // up for the token.
        group->RegisterReplaceFunc(name, style, FMTParserFunc(), FMTEvalFunc());
    }
    fmt->RegisterReplaceFunc("G", group);
    // A token whose style name is empty is looked up in the default group. Without this line the
    // default name would be empty too, and no group is registered under that.
    fmt->setDefaultSytleName("G");
    const Ref<FMTParser> parser = New<FMTParser>(fmt);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(parser->Parse(k_Story, "", nullptr));
    }
}

/// Copies the literal text, and looks each token's name up in a hash map of its markup.
void PlainTokenLoop(benchmark::State& state)
{
    boost::unordered_flat_map<std::string, Markup> markups;
    for (const std::string name : {"a", "b", "c"})
    {
        markups.emplace(name, Markup{"<color=#FFD700>", "</color>"});
    }
    for (auto _ : state)
    {
        std::string result;
        // Index of the first byte not yet copied to the result; it moves past a whole token at a
        // time.
        std::size_t literal = 0;
        while (literal < k_Story.size())
        {
            const std::size_t open = k_Story.find('|', literal);
            // The search for the closing bar is skipped when there is no opening one: npos + 1
            // wraps to 0, and the search would start again at the front of the text.
            const std::size_t close = open == std::string_view::npos ? open : k_Story.find('|', open + 1);
            // Also true for an opening bar without a partner; the rest is then left to the final
            // append as literal text.
            if (close == std::string_view::npos)
            {
                break;
            }
            result.append(k_Story.substr(literal, open - literal));
            // The text between the bars, without them. The first token opens at 4 and closes at
            // 13, so this takes 8 bytes from 5: "a(brave)".
            const std::string_view token = k_Story.substr(open + 1, close - open - 1);
            const std::size_t parenthesis = token.find('(');
            // The map's default hash has no lookup by view, so a std::string key is made for each
            // token.
            const auto found = markups.find(std::string(token.substr(0, parenthesis)));
            // A token with an unknown name writes nothing, neither markup nor argument.
            if (found != markups.end())
            {
                result.append(found->second.prefix);
                // Drops the name and both parentheses. For "a(brave)" the parenthesis is at 1 and
                // the size is 8, so 5 bytes from 2 are taken: "brave". This relies on the form
                // name(argument), which all tokens of k_Story have.
                result.append(token.substr(parenthesis + 1, token.size() - parenthesis - 2));
                result.append(found->second.postfix);
            }
            literal = close + 1;
        }
        // The text after the last token. When a token ends the text, the index equals the size and
        // the substring is empty.
        result.append(k_Story.substr(literal));
        benchmark::DoNotOptimize(result);
    }
}

constexpr int k_LookupCount = 1000;

// Gives "player.stat.0" to "player.stat.999", so the keys share a long prefix and are 13 to 15
// bytes long.
std::vector<std::string> Keys()
{
    std::vector<std::string> keys;
    for (int key = 0; key < k_LookupCount; ++key)
    {
        keys.push_back(fmt::format("player.stat.{}", key));
    }
    return keys;
}

void DatabaseLookups(benchmark::State& state)
{
    const std::vector<std::string> keys = Keys();
    const Ref<FMTDatabase> database = New<FMTDatabase>();
    // Answers with the key's length, the same value that FlatMapLookups stores in its map.
    database->getIntValueCallback = [](std::string_view key) { return static_cast<int>(key.size()); };
    for (const std::string& key : keys)
    {
        database->DefineDataValue(key, 1'000'000);
        // Asks for each key once before the timed loop, so that the work of a first lookup stays
        // out of the measurement.
        database->GetInt(key, 0);
    }
    for (auto _ : state)
    {
        int sum = 0;
        for (const std::string& key : keys)
        {
            sum += database->GetInt(key, 0);
        }
        benchmark::DoNotOptimize(sum);
    }
}

void FlatMapLookups(benchmark::State& state)
{
    const std::vector<std::string> keys = Keys();
    boost::unordered_flat_map<std::string, int> values;
    for (const std::string& key : keys)
    {
        values.emplace(key, static_cast<int>(key.size()));
    }
    for (auto _ : state)
    {
        int sum = 0;
        for (const std::string& key : keys)
        {
            // Has no check for a missing key, because the loop above put in these same keys. The
            // sum is 10 * 13 + 90 * 14 + 900 * 15 = 14890.
            sum += values.find(key)->second;
        }
        benchmark::DoNotOptimize(sum);
    }
}

PMR_COMPARE("Placeholders/TwoKeys", ReplaceTwoKeys, FormatNamedArguments, {.maxRatio = 2});
// Against {fmt}'s runtime named arguments on the same texts and values.
PMR_COMPARE("Placeholders/TwoKeysBesideFmt", ReplaceTwoKeysOfAReport, FmtTwoNamedArguments, {.maxRatio = 1.2});
PMR_COMPARE("Placeholders/ThreeKeysBesideFmt", ReplaceThreeKeys, FmtThreeNamedArguments, {.maxRatio = 1.2});
PMR_COMPARE("Tokens/ThreeEmbraced", TokenPass, PlainTokenLoop, {.maxRatio = 3});
// The one pair here that also sets the allocation option. Both timed loops pass on key strings
// that already exist.
PMR_COMPARE("Database/ThousandFreshInts", DatabaseLookups, FlatMapLookups, {.maxRatio = 2, .allocates = false});

} // namespace
} // namespace Palomir
