/*
 * Checks the JSON tree: the order and lookup of its members, and the input that parsing refuses.
 * The tests feed text to `Json::ParseTree` and inspect the tree, write it back with
 * `Json::WriteTree`, or match the text of the `FormatError` that comes instead. The last test
 * leaves parsing aside and drives `JsonObjectMap` directly, with keys that collide on purpose, so
 * that its index must tell them apart by equality.
 */
#include "Base/Errors.h"
#include "Base/Json/Json.h"
#include "Base/Text/Format.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace
{

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A key whose every value hashes alike, so that the index finds members by comparing alone.
struct CollidingKey
{
    std::string text;
    bool operator==(const CollidingKey&) const = default;
    friend std::size_t hash_value(const CollidingKey&) { return 7; }
};

// Lists the keys in the order of iteration, which lookups by key would not reveal.
std::vector<std::string> KeysOf(const JsonTree& tree)
{
    std::vector<std::string> keys;
    for (const auto& member : tree.items())
    {
        keys.push_back(member.key());
    }
    return keys;
}

TEST(JsonTree, KeepsTheOrderOfItsMembersThroughEveryChange)
{
    JsonTree tree = Json::ParseTree(R"({"b":1,"a":2,"c":3,"a":4})");
    EXPECT_THAT(KeysOf(tree), ElementsAre("b", "a", "c"));
    EXPECT_EQ(tree["a"], 4); // The last of a repeated key, in the place of the first.

    tree["d"] = 5;
    // One erase goes by key and the next by iterator. From b, a, c, d they leave a, d, and the
    // lookups after them must still reach the members that moved up.
    tree.erase("b");
    tree.erase(tree.find("c"));
    EXPECT_THAT(KeysOf(tree), ElementsAre("a", "d"));
    EXPECT_EQ(tree.at("d"), 5);
    EXPECT_FALSE(tree.contains("c"));
    EXPECT_EQ(tree.count("b"), 0);
    EXPECT_THROW((void)tree.at("b"), JsonTree::out_of_range);

    // A copy needs members and an index of its own: writing 0 to its "a" must leave 4 in the
    // original.
    JsonTree copy = tree;
    copy["a"] = 0;
    EXPECT_EQ(tree["a"], 4);
    EXPECT_EQ(Json::WriteTree(copy), R"({"a":0,"d":5})");
    EXPECT_EQ(copy, Json::ParseTree(R"({"a":0,"d":5})"));
    // Order counts in a comparison: the same two members the other way round make a different
    // tree.
    EXPECT_NE(copy, Json::ParseTree(R"({"d":5,"a":0})"));
    copy.clear();
    // Clearing must empty the index along with the members. An index that still knew "a" or "d"
    // would lead to members that are gone.
    copy["z"] = 1;
    EXPECT_EQ(Json::WriteTree(copy), R"({"z":1})");
}

TEST(JsonTree, FindsEachOfManyMembers)
{
    constexpr int k_Members = 50'000;
    std::string text = "{";
    for (int i = 0; i < k_Members; ++i)
    {
        // The comma goes before each member but the first, so the text runs `{"m0":0,"m1":1` and
        // so on without a trailing comma, and each value equals the number in its key.
        text += Format("{0}\"m{1}\":{1}", i == 0 ? "" : ",", i);
    }
    const JsonTree tree = Json::ParseTree(text + "}");
    ASSERT_EQ(tree.size(), k_Members);
    EXPECT_EQ(tree.begin().key(), "m0");
    // The step of 997 samples 51 members, from m0 to m49850, spread over the whole object.
    for (int i = 0; i < k_Members; i += 997)
    {
        EXPECT_EQ(tree.at(Format("m{0}", i)), i);
    }
}

TEST(JsonTree, RefusesWhatTheParserWouldMisread)
{
    // Offsets count bytes from zero. `{"a":"b"}` takes offsets 0 to 8, so the null byte after it
    // is at 9. The second text is given its length of 11, because a plain literal would end at the
    // null byte. In the bracketed numbers the offset is that of the first digit or the sign.
    const std::pair<std::string, const char*> cases[] = {
        {std::string(R"({"a":"b"})") + '\0' + R"({"c":"d"})", "a null byte at offset 9"},
        {std::string("{\"a\":\"b\0c\"}", 11), "a null byte at offset 7"},
        {"[18446744073709551616]", "the whole number 18446744073709551616 at offset 1 is beyond 64 bits"},
        {"[-9223372036854775809]", "the whole number -9223372036854775809 at offset 1 is beyond 64 bits"},
        {"[123456789012345678901234567890]", "beyond 64 bits"},
    };
    for (const auto& [text, message] : cases)
    {
        EXPECT_THAT([&] { Json::ParseTree(text); }, ThrowsMessage<FormatError>(HasSubstr(message))) << text;
    }
    // The edges themselves, numbers with a fraction or an exponent, and digits in texts are read as before.
    const JsonTree edges = Json::ParseTree(
        R"([18446744073709551615,-9223372036854775808,18446744073709551616.0,1e30,"18446744073709551616"])");
    // The largest unsigned and the smallest signed 64-bit number stay whole numbers. The same
    // digits as 2^64 become a floating-point number once `.0` follows them, and stay text inside
    // quotes.
    EXPECT_TRUE(edges[0].is_number_unsigned());
    EXPECT_TRUE(edges[1].is_number_integer());
    EXPECT_TRUE(edges[2].is_number_float() && edges[3].is_number_float() && edges[4].is_string());
    EXPECT_THAT([] { Json::Read<std::int64_t>("18446744073709551616"); },
                ThrowsMessage<FormatError>(HasSubstr("beyond 64 bits")));
    // One less than the text above, so it parses as an unsigned number and fails later, at the
    // conversion to a signed 64-bit integer. Hence the other message.
    EXPECT_THAT([] { Json::Read<std::int64_t>("18446744073709551615"); },
                ThrowsMessage<FormatError>(HasSubstr("does not fit")));
}

TEST(JsonTree, RefusesNullBytesAndWideNumbersWhereverTheyStand)
{
    // Built by count, since a string made from the literal "\0" would be empty and the cases below
    // would hold no null byte.
    const std::string nul(1, '\0');
    // A null byte after a number, after a literal, between tokens, in a key, after an escape, and alone.
    for (const std::string& text : {"[1" + nul + "]", "[true" + nul + "]", "{\"a\":1," + nul + "\"b\":2}",
                                    "{\"k" + nul + "\":1}", "[\"\\" + nul + "\"]", nul, "{}" + nul})
    {
        // The length identifies the failing case, as the seven texts differ in length: 4, 7, 14,
        // 8, 6, 1 and 3.
        EXPECT_THROW(Json::ParseTree(text), FormatError) << Format("{0}", text.size());
    }
    // Beyond 64 bits at the top, as a member, deep inside, after another number and signed.
    for (const char* text :
         {"18446744073709551616", R"({"a":18446744073709551616})", R"([[[{"a":[99999999999999999999]}]]])",
          "[1,18446744073709551616]", "-9223372036854775809", "[0,-18446744073709551616]"})
    {
        EXPECT_THAT([&] { Json::ParseTree(text); }, ThrowsMessage<FormatError>(HasSubstr("beyond 64 bits"))) << text;
    }
    // Digits of a key, an escaped quote before digits, and numbers with an exponent stay as they were.
    const JsonTree tree =
        Json::ParseTree(R"({"18446744073709551616":"\"18446744073709551616","e":-1.8446744073709551616e19})");
    // A scan for digits must know where a text begins and ends. The escaped quote in the value
    // does not close it, so the digits after it still belong to the text.
    EXPECT_TRUE(tree.contains("18446744073709551616"));
    EXPECT_TRUE(tree["e"].is_number_float());
}

TEST(JsonTree, ADocumentAtTheDepthBoundIsWrittenAndReadAndOneLevelMoreIsNeither)
{
    // Wraps a plain 0 in `depth` containers, an array at even levels and an object at odd ones, so
    // both kinds count towards the bound. Depth 2 gives `{"k":[0]}`.
    const auto nested = [](int depth) {
        JsonTree tree = 0;
        for (int level = 0; level < depth; ++level)
        {
            tree = level % 2 == 0 ? JsonTree::array({std::move(tree)}) : JsonTree::object({{"k", std::move(tree)}});
        }
        return tree;
    };
    const JsonTree atTheBound = nested(Json::k_MaxDepth);
    Json::CheckDepth(atTheBound);
    EXPECT_EQ(Json::ParseTree(Json::WriteTree(atTheBound)), atTheBound);

    const JsonTree beyond = nested(Json::k_MaxDepth + 1);
    const auto tooDeep = ThrowsMessage<FormatError>(HasSubstr("nested more than 256 levels deep"));
    EXPECT_THAT([&] { Json::CheckDepth(beyond); }, tooDeep);
    // Writing and reading stand in one expression, so either of them may be the one that raises.
    EXPECT_THAT([&] { Json::ParseTree(Json::WriteTree(beyond)); }, tooDeep);
    // Empty containers count as a level too.
    EXPECT_THAT([&] { Json::CheckDepth(JsonTree::array({nested(Json::k_MaxDepth - 1), JsonTree::array()})); },
                testing::Not(testing::Throws<FormatError>()));
}

TEST(JsonTree, ItsObjectsKeepOrderAndFindMembersWhenEveryKeyHashesAlike)
{
    JsonObjectMap<CollidingKey, int> members;
    for (int i = 0; i < 200; ++i)
    {
        // A second value of true means that the key was new. For a key already present, `emplace`
        // returns false and leaves the old value, unlike a repeated key in parsed text, where the
        // last value wins.
        EXPECT_TRUE(members.emplace(CollidingKey{Format("m{0}", i)}, int{i}).second);
    }
    EXPECT_FALSE(members.emplace(CollidingKey{"m7"}, 1000).second); // The first one stays.
    EXPECT_EQ(members.at(CollidingKey{"m7"}), 7);

    EXPECT_EQ(members.erase(CollidingKey{"m0"}), 1u);
    // The range excludes its end, so it removes the 50 members m100 to m149 and keeps m150. With
    // m0 gone before and added again after, 200 - 1 - 50 + 1 leaves 150.
    members.erase(members.find(CollidingKey{"m100"}), members.find(CollidingKey{"m150"}));
    EXPECT_EQ(members.erase(CollidingKey{"m120"}), 0u);
    members[CollidingKey{"m0"}] = -1; // Back, at the end.

    ASSERT_EQ(members.size(), 150u);
    EXPECT_EQ(members.begin()->first.text, "m1");
    EXPECT_EQ(std::prev(members.end())->first.text, "m0");
    int position = 0;
    for (const auto& [key, value] : members)
    {
        // The index must give the position a member has now. After the erasures m1 stands at 0 and
        // m150 at 99, so a position kept from the insertion would be wrong.
        EXPECT_EQ(members.find(key) - members.begin(), position++) << key.text;
        EXPECT_EQ(key.text == "m0" ? -1 : std::stoi(key.text.substr(1)), value);
    }
    EXPECT_FALSE(members.contains(CollidingKey{"m149"}));
    EXPECT_TRUE(members.contains(CollidingKey{"m150"}));
}

} // namespace
