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
    tree.erase("b");
    tree.erase(tree.find("c"));
    EXPECT_THAT(KeysOf(tree), ElementsAre("a", "d"));
    EXPECT_EQ(tree.at("d"), 5);
    EXPECT_FALSE(tree.contains("c"));
    EXPECT_EQ(tree.count("b"), 0);
    EXPECT_THROW((void)tree.at("b"), JsonTree::out_of_range);

    JsonTree copy = tree;
    copy["a"] = 0;
    EXPECT_EQ(tree["a"], 4);
    EXPECT_EQ(Json::WriteTree(copy), R"({"a":0,"d":5})");
    EXPECT_EQ(copy, Json::ParseTree(R"({"a":0,"d":5})"));
    EXPECT_NE(copy, Json::ParseTree(R"({"d":5,"a":0})"));
    copy.clear();
    copy["z"] = 1;
    EXPECT_EQ(Json::WriteTree(copy), R"({"z":1})");
}

TEST(JsonTree, FindsEachOfManyMembers)
{
    constexpr int k_Members = 50'000;
    std::string text = "{";
    for (int i = 0; i < k_Members; ++i)
    {
        text += Format("{0}\"m{1}\":{1}", i == 0 ? "" : ",", i);
    }
    const JsonTree tree = Json::ParseTree(text + "}");
    ASSERT_EQ(tree.size(), k_Members);
    EXPECT_EQ(tree.begin().key(), "m0");
    for (int i = 0; i < k_Members; i += 997)
    {
        EXPECT_EQ(tree.at(Format("m{0}", i)), i);
    }
}

TEST(JsonTree, RefusesWhatTheParserWouldMisread)
{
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
    EXPECT_TRUE(edges[0].is_number_unsigned());
    EXPECT_TRUE(edges[1].is_number_integer());
    EXPECT_TRUE(edges[2].is_number_float() && edges[3].is_number_float() && edges[4].is_string());
    EXPECT_THAT([] { Json::Read<std::int64_t>("18446744073709551616"); },
                ThrowsMessage<FormatError>(HasSubstr("beyond 64 bits")));
    EXPECT_THAT([] { Json::Read<std::int64_t>("18446744073709551615"); },
                ThrowsMessage<FormatError>(HasSubstr("does not fit")));
}

} // namespace
