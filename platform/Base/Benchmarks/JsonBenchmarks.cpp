#include "Base/Json/Json.h"
#include "Base/Text/Format.h"
#include "BenchmarkSupport/Compare.h"

#include <nlohmann/json.hpp>

namespace Engine
{
namespace
{

constexpr int k_MemberCount = 50'000;

/// An object of many members, as a large entry reply or data table would be.
const std::string& ManyMembers()
{
    static const std::string text = [] {
        std::string members = "{";
        for (int i = 0; i < k_MemberCount; ++i)
        {
            members += Format("{0}\"member{1}\":\"value {1}\"", i == 0 ? "" : ",", i);
        }
        return members + "}";
    }();
    return text;
}

void ReadOrderedTree(benchmark::State& state)
{
    const std::string& text = ManyMembers();
    for (auto _ : state)
    {
        JsonTree tree = Json::ParseTree(text);
        benchmark::DoNotOptimize(tree);
    }
}

/// The library's own tree, which sorts its members and so finds them in logarithmic time.
void ReadUnorderedTree(benchmark::State& state)
{
    const std::string& text = ManyMembers();
    for (auto _ : state)
    {
        nlohmann::json tree = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(tree);
    }
}

PMR_COMPARE("Json/ObjectOf50000Members", ReadOrderedTree, ReadUnorderedTree, {.maxRatio = 3});

} // namespace
} // namespace Engine
