/*
 * Compares refilling and sorting a query with copying the same records and calling
 * `std::stable_sort`, and fails if the query is more than 1.5 times slower or allocates in its
 * loop.
 */
#include "BenchmarkSupport/Compare.h"
#include "DataStructure/Tests/PersonTable.h"
#include "Engine/Maths/Random.h"

#include <algorithm>

namespace Palomir
{

namespace
{

using Query = PmrListDataQuery<Person>;

Ref<PersonTable> MakeTable()
{
    constexpr int k_RecordCount = 10'000;
    // The fixed seed gives both sides the same levels.
    Random::InitState(1);
    std::vector<int> levels(k_RecordCount);
    std::ranges::generate(levels, [] { return Random::Range(0, k_RecordCount); });
    return PersonTable::WithLevels(levels);
}

void RefillAndSort(benchmark::State& state)
{
    const auto table = MakeTable();
    const auto query = Query::CreateFromPool(&ByLevel, nullptr);
    table->BindQuery(query);
    // Sorts once before timing, so that the list and the merge buffer already have their capacity.
    query->GetAscending();
    for (auto _ : state)
    {
        // Moves the data version; otherwise the copy would count as sorted and the loop would time
        // nothing.
        table->SetDataDirty();
        benchmark::DoNotOptimize(query->GetAscending().data());
    }
    query->Recycle();
}

void CopyAndStableSort(benchmark::State& state)
{
    const std::vector<Person> records = MakeTable()->GetListData();
    // The same delegate type as in the query, so both sides pay equally for each comparison.
    const Query::Comparison comparer = &ByLevel;
    std::vector<Person> copy;
    for (auto _ : state)
    {
        copy = records;
        std::stable_sort(copy.begin(), copy.end(),
                         [&](const Person& a, const Person& b) { return comparer(a, b) < 0; });
        benchmark::DoNotOptimize(copy.data());
    }
}

PMR_COMPARE("Query/RefillAndSort10000", RefillAndSort, CopyAndStableSort, {.maxRatio = 1.5, .allocates = false});

} // namespace

} // namespace Palomir
