/*
 * Checks the person table, its per-job sub-lists and the key-ordered dictionary through small
 * literal tables. WithLevels numbers the guids from 0 in the order given, and the expected results
 * put even guids in job 0 and odd ones in job 1. Results are mostly compared as a text of levels,
 * so one string covers both content and order.
 */
#include "DataStructure/Runtime/Tables/PmrDictionaryList.h"
#include "DataStructure/Tests/PersonTable.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

using testing::ElementsAre;

TEST(DataTable, ChangesReachTheListWhenTheVersionMoves)
{
    const auto table = PersonTable::WithLevels({1});
    EXPECT_EQ(Levels(table->GetListData()), "1");
    {
        const PmrDataModifier outer(table);
        PmrDataModifier inner(table);
        table->AddRange({{.guid = 1, .level = 2}});
        EXPECT_EQ(Levels(table->GetListData()), "1");
        // Each modifier that ends moves the version, even inside another: 1 becomes 2 here and 3
        // when the outer one ends. The inner destructor, running after Dispose, adds nothing.
        inner.Dispose();
        EXPECT_EQ(Levels(table->GetListData()), "1 2");
        EXPECT_TRUE(table->isModifyingData());
    }
    EXPECT_FALSE(table->isModifyingData());
    EXPECT_EQ(table->dataVersion(), 3U);

    // Adds to what is there rather than replacing it, and moves the version by one without a
    // modifier.
    table->Intialize({{.guid = 2, .level = 3}, {.guid = 3, .level = 4}});
    EXPECT_EQ(table->dataVersion(), 4U);
    EXPECT_EQ(Levels(table->GetListData()), "1 2 3 4");
}

TEST(DataTable, EachRecordThatLeavesIsRecycledOnce)
{
    const auto table = PersonTable::WithLevels({1, 2, 3, 4});
    std::vector<Person> recycled;
    table->onRecycleAction = [&](const Person& person) { recycled.push_back(person); };

    // Unknown guids and the repeated 1 are passed over: only guids 1 and 3, levels 2 and 4, leave.
    table->RemoveRange({1, 99, 1})->RemoveRange(std::views::iota(3, 9));
    Person found{.level = 9};
    EXPECT_FALSE(table->TryGetValue(1, found));
    // A failed lookup overwrites the caller's record with a default one, so the level 9 set above
    // does not survive.
    EXPECT_EQ(found, Person());
    EXPECT_EQ(Levels(table->WithJob(1)->GetListData()), "");
    EXPECT_EQ(table->dataVersion(), 1U);

    table->Clear();
    // The removed records come first, then the two that Clear found still in the table.
    EXPECT_EQ(Levels(recycled), "2 4 1 3");
    EXPECT_EQ(table->dataVersion(), 2U);
    EXPECT_TRUE(table->begin() == table->end());
}

TEST(DataTable, ChangingItWhileItIsClearedRaises)
{
    const auto table = PersonTable::WithLevels({1, 2});
    // The recycle action runs while Clear is under way, so its Add reaches a table that is being
    // emptied.
    table->onRecycleAction = [&](const Person& person) { table->Add({.guid = person.guid + 10}); };

    EXPECT_THROW(table->Clear(), InvalidOperationError);
}

TEST(DataTable, RangesAreClosedAndAppendToTheResult)
{
    const auto table = PersonTable::WithLevels({5, 1, 3, 3, 7});
    // Matches keep the table's order, not the sorted one: 3 to 5 gives 5 3 3. With the end below
    // the start only the start value matches, so 5 to 1 gives the 5 alone.
    const std::tuple<int, int, const char*> cases[] = {{3, 5, "0 5 3 3"}, {5, 1, "0 5"}, {8, 9, "0"}, {4, 4, "0"}};
    for (const auto& [from, to, expected] : cases)
    {
        // Starts with one default record, whose level 0 leads each expected text and shows that
        // matches are appended.
        std::vector<Person> result(1);
        EXPECT_EQ(Levels(table->Range(from, to, CompareLevel, result)), expected);
    }

    // Shared by the three calls below, so each expected text contains the ones before it.
    std::vector<Person> result;
    EXPECT_EQ(Levels(table->Range(3, CompareLevel, result)), "3 3");
    EXPECT_EQ(Levels(table->WithJob(0)->Range(4, 9, CompareLevel, result)), "3 3 5 7");
    EXPECT_EQ(Levels(table->WithJob(1)->Range(1, CompareLevel, result)), "3 3 5 7 1");
}

TEST(DataTable, SearchesGiveTheMatchesOrTheDefaultRecord)
{
    const auto table = PersonTable::WithLevels({1, 5, 3, 7});
    const auto isHigh = [](const Person& person) { return person.level > 4; };
    Person found;
    std::vector<Person> result;

    EXPECT_TRUE(table->Exists(isHigh));
    EXPECT_EQ(table->Find(isHigh).level, 5);
    EXPECT_EQ(table->AnyMemberValueOf(3, CompareLevel).guid, 2);
    EXPECT_EQ(table->WithJob(1)->AnyMemberValueOf(3, CompareLevel), Person());
    EXPECT_TRUE(table->WithJob(1)->FindWhere(isHigh, found));
    // Job 0 holds levels 1 and 3, so the search fails and must also reset the record that the line
    // above filled.
    EXPECT_FALSE(table->WithJob(0)->FindWhere(isHigh, found));
    EXPECT_EQ(found, Person());

    table->FindAll(isHigh, result);
    table->WithJob(0)->AddRangeTo(result);
    EXPECT_EQ(Levels(table->WithJob(1)->FindWhere(isHigh, result)), "5 7 1 3 5 7");
    // Filter takes out the records that match and keeps the rest.
    EXPECT_EQ(Levels(PmrDataLookupUtils::Filter(result, isHigh)), "1 3");
}

TEST(DataTable, IsDumpedAsJson)
{
    const auto table = PersonTable::WithLevels({4, 6});
    EXPECT_THAT(table->ToJson(), testing::AllOf(testing::HasSubstr("\"level\": 6"), testing::EndsWith("}\n")));
    EXPECT_EQ(Levels(Json::Read<std::vector<Person>>(table->WithJob(1)->ToJson())), "6");

    std::string builder = "=";
    PmrDataStructureUtils::ToJson(std::vector<int>(), builder, true);
    // Both calls append to the same text: true ends the first list with a newline, and the string
    // argument ends the second with its own characters.
    EXPECT_EQ(PmrDataStructureUtils::ToJson(std::vector<int>(), builder, ";"), "=[]\n[];");
}

TEST(DictionaryList, KeepsEachKeyOnceInTheOrderAdded)
{
    PmrDictionaryList<std::string, int> scores(4);
    scores.Add("c", 1);
    scores.Set("a", 2);
    scores.Set("b", 3);
    // Setting an existing key replaces its value and keeps its place, so "c" stays first.
    scores.Set("c", 4);
    EXPECT_THROW(scores.Add("a", 0), DuplicateKeyError);
    EXPECT_THROW(scores["x"], KeyError);
    EXPECT_THAT(scores.list(), ElementsAre("c", "a", "b"));
    EXPECT_EQ(scores["c"], 4);

    EXPECT_FALSE(scores.RemoveAt(-1) || scores.RemoveAt(3));
    // RemoveAt(1) takes "a" from both sides, while the next two calls each touch one side: "b"
    // stays only in the list and "c" only in the dictionary.
    EXPECT_TRUE(scores.RemoveAt(1) && scores.RemoveDict("b") && scores.RemoveList("c"));
    // The dictionary decides whether a key is present, so this fails and leaves the "b" in the
    // list.
    EXPECT_FALSE(scores.Remove("b"));
    EXPECT_THAT(scores.list(), ElementsAre("b"));
    EXPECT_THAT(scores.dict(), ElementsAre(testing::Pair("c", 4)));
    EXPECT_TRUE(scores.ContainsValue(4));
    EXPECT_EQ(scores.GetValueOrDefault("a"), 0);
}

TEST(DictionaryList, ItsComparerServesTheKeyListToo)
{
    struct LastDigit
    {
        // Keys that compare equal must hash equally, so both operators use the last digit: 13 and
        // 23 are one key.
        std::size_t operator()(int key) const { return key % 10; }
        bool operator()(int a, int b) const { return a % 10 == b % 10; }
    };
    PmrDictionaryList<int, int, LastDigit> list(0);
    list.Add(13, 1);

    EXPECT_TRUE(list.Remove(23));
    // Had the key list compared with plain ==, 13 would still be in it.
    EXPECT_TRUE(list.list().empty());
}

} // namespace

} // namespace Palomir
