/*
 * Checks when a query keeps its sorted copy, when it sorts again and how it searches. Each test
 * starts from one query, with a counting comparer, bound to a table of levels 5, 1, 7, 3; it
 * changes the table and compares the levels that come back as text. The query goes by the table's
 * version, which moves when a PmrDataModifier ends, so records are added through a helper that
 * opens one.
 */
#include "DataStructure/Tests/PersonTable.h"
#include "Engine/Maths/Random.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

#include <numeric>

namespace Palomir
{

namespace
{

using Query = PmrListDataQuery<Person>;

class DataQuery : public testing::Test
{
protected:
    DataQuery() { table->BindQuery(query); }

    void AddLevel(int level)
    {
        const PmrDataModifier batch(table);
        table->Add({.guid = 100 + level, .level = level});
    }

    int comparisons = 0;
    Ref<PersonTable> table = PersonTable::WithLevels({5, 1, 7, 3});
    Ref<Query> query = Query::CreateFromPool(
        [this](const Person& a, const Person& b) {
            ++comparisons;
            return ByLevel(a, b);
        },
        nullptr);
};

TEST_F(DataQuery, SortsOncePerVersionAndThenOnlyReverses)
{
    EXPECT_EQ(Levels(query->GetAscending()), "1 3 5 7");
    comparisons = 0;
    // Outside a batch the removal of level 5 leaves the version alone, so the query goes on
    // showing it without one comparison; it is gone once AddLevel moves the version.
    table->Remove(0);
    EXPECT_EQ(Levels(query->GetDescending()), "7 5 3 1");
    EXPECT_EQ(Levels(query->GetAscending()), "1 3 5 7");
    EXPECT_EQ(Levels(query->GetAscending()), "1 3 5 7");
    EXPECT_EQ(comparisons, 0);

    AddLevel(2);
    EXPECT_EQ(Levels(query->GetAscending()), "1 2 3 7");
    // Another comparer forces a new sort at the same version: guids 102, 3, 2, 1 descending give
    // levels 2, 3, 7, 1.
    EXPECT_EQ(Levels(query->GetSortedData([](const Person& a, const Person& b) { return b.guid - a.guid; })),
              "2 3 7 1");
    EXPECT_EQ(Levels(query->GetSortedData(&ByLevel)), "1 2 3 7");
}

TEST_F(DataQuery, ASubListsQueryGoesByTheTablesVersion)
{
    // Fills the copy from the whole table first, so that rebinding to the sub-list has something
    // to discard.
    query->GetListData();
    table->WithJob(0)->BindQuery(query);
    EXPECT_EQ(Levels(query->GetListData()), "5 7");
    AddLevel(2);
    EXPECT_EQ(Levels(query->GetListData()), "5 7 2");
}

TEST_F(DataQuery, ATimeFramedSortHoldsUntilItsIntervalEndsOrTheCopyIsRefilled)
{
    const auto sorted = [&] { return Levels(query->GetTimeFrameSortedData(&ByLevel, 10)); };
    sorted();
    AddLevel(2);
    TestSupport::StepFrames(9);
    // Nine frames into an interval of ten the old order still stands, although the version has
    // moved; the tenth frame ends it.
    EXPECT_EQ(sorted(), "1 3 5 7");
    TestSupport::StepFrame();
    EXPECT_EQ(sorted(), "1 2 3 5 7");

    AddLevel(4);
    query->GetListData();
    EXPECT_EQ(sorted(), "1 2 3 4 5 7");
}

TEST_F(DataQuery, BinarySearchTellsWhereATargetIsOrBelongs)
{
    using enum BinarySearchResult;
    const auto search = [&](int level) {
        int point = 0;
        const BinarySearchResult result = query->BinarySearch(level, CompareLevel, std::mem_fn(&Person::level), point);
        return std::pair(result, point);
    };
    // Over 1 3 5 7, level 6 belongs at index 3, before the 7. Past the end the point stays on the
    // last index, 3, not on the count, 4.
    const std::tuple<int, BinarySearchResult, int> cases[] = {{0, InsertionIndex, 0},
                                                              {1, MatchIndex, 0},
                                                              {6, InsertionIndex, 3},
                                                              {7, MatchIndex, 3},
                                                              {8, CountOutOfRange, 3}};
    for (const auto& [level, result, point] : cases)
    {
        EXPECT_EQ(search(level), std::pair(result, point)) << level;
    }
    table->Clear();
    EXPECT_EQ(search(1), std::pair(Empty, -1));
}

TEST_F(DataQuery, ARangeToSearchMustLieWithinTheList)
{
    int point = 0;
    const auto search = [&](int begin, int end) {
        return PmrDataStructureUtils::BinarySearch(query->GetAscending(), begin, end, 1, CompareLevel, nullptr, point);
    };
    // An empty range is legal: nothing is found and the point is its begin.
    EXPECT_FALSE(search(2, 2));
    EXPECT_EQ(point, 2);
    EXPECT_THROW(search(3, 2), RangeError);
    EXPECT_THROW(search(0, 5), RangeError);
}

TEST_F(DataQuery, AFailedSortIsNotRememberedAndLosesNoRecord)
{
    // The second comparer is null, and with no ascending sort to reverse the query has to call it.
    EXPECT_THROW(query->GetDescending(), NullReferenceError);
    EXPECT_EQ(Levels(query->GetAscending()), "1 3 5 7");
}

TEST_F(DataQuery, AnInconsistentComparerGivesSomeOrderOfTheSameRecords)
{
    std::vector<int> levels(1001);
    std::iota(levels.begin(), levels.end(), 0);
    PersonTable::WithLevels(levels)->BindQuery(query);
    // The levels are added in ascending order, so this text is also the sorted one; a lost or
    // doubled record would change it.
    const std::string all = Levels(query->GetListData());

    query->GetSortedData([](const Person&, const Person&) { return -1; });
    query->GetSortedData([](const Person&, const Person&) { return Random::Range(-1, 2); });

    EXPECT_EQ(Levels(query->GetAscending()), all);
}

TEST_F(DataQuery, ARecycledQueryComesBackUnbound)
{
    query->GetAscending();
    query->Recycle();

    EXPECT_TRUE(Query::CreateFromPool(nullptr, &ByLevel) == query);
    EXPECT_THROW(query->GetListData(), NullReferenceError);
    table->BindQuery(query);
    // The second comparer is used as given, so ByLevel yields ascending levels here; a sort left
    // from before the recycling would have been reversed to 7 5 3 1.
    EXPECT_EQ(Levels(query->GetDescending()), "1 3 5 7");
}

} // namespace

} // namespace Palomir
