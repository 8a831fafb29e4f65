/*
 * Checks the map and list helpers on their edges: duplicate and missing keys, order after removal,
 * changes during a pass, index limits and sorting with an inconsistent comparer. The typed tests
 * run once for each map type, while the rest are specific to one container.
 */
#include "Base/Collections/HashMap.h"
#include "Base/Collections/OrderedMap.h"
#include "Base/Collections/VersionedList.h"

#include <gmock/gmock.h>

#include <numeric>
#include <random>

namespace Engine
{
namespace
{

using testing::ElementsAre;

template <class Map>
class Maps : public testing::Test
{
};

using MapTypes = testing::Types<HashMap<std::string, int>, OrderedMap<std::string, int>>;
TYPED_TEST_SUITE(Maps, MapTypes);

TYPED_TEST(Maps, RaiseOnDuplicateAndMissingKeys)
{
    TypeParam map{{"a", 1}};
    EXPECT_THROW(map.Add("a", 2), DuplicateKeyError);
    // The refused `Add` must leave the first value in place.
    EXPECT_EQ(map.At(std::string_view("a")), 1);
    map.Set("a", 3);
    EXPECT_EQ(map.GetOrDefault("a"), 3);
    EXPECT_TRUE(map.Remove("a"));
    EXPECT_FALSE(map.Remove("a"));
    EXPECT_THROW(map.At("a"), KeyError);
}

TEST(OrderedMap, KeepsInsertionOrderThroughRemovalAndReplacement)
{
    OrderedMap<int, int> map{{3, 0}, {1, 0}, {2, 0}};
    map.Remove(1);
    // A removed key comes back at the end, so the order becomes 3, 2, 1. The loop then adds each
    // key to its value, which makes the last one 4 + 1 = 5. Setting an existing key does not count
    // as a change to the pass.
    map[1] = 4;
    for (auto& [key, value] : map)
    {
        map.Set(key, value + key);
    }
    EXPECT_THAT(map.Keys(), ElementsAre(3, 2, 1));
    EXPECT_THAT(map.Values(), ElementsAre(3, 2, 5));
}

TEST(Collections, ChangingOneDuringItsPassRaises)
{
    OrderedMap<int, int> map{{1, 1}};
    VersionedList<int> list{1, 2};
    EXPECT_THROW(for (const auto& entry : map) { map.Add(entry.first + 1, 0); }, InvalidOperationError);
    // No item equals `-item`, so nothing is removed and the pass may go on.
    EXPECT_NO_THROW(for (const int item : list) { list.Remove(-item); });
    EXPECT_THROW(for (const int item : list) { list.Remove(item); }, InvalidOperationError);
}

TEST(Lists, CheckTheirIndices)
{
    std::vector list{1, 2};
    // An insertion index may equal the size. The list becomes 1, 2, 1, and removing the first 1
    // leaves 2, 1.
    InsertAt(list, 2, 1);
    EXPECT_TRUE(RemoveFirst(list, 1));
    EXPECT_THAT(list, ElementsAre(2, 1));
    EXPECT_THROW(At(list, -1), RangeError);
    EXPECT_THROW(RemoveAt(list, 2), RangeError);
    EXPECT_THROW(InsertAt(list, 3, 0), RangeError);
}

TEST(Lists, StableSortIsStableAndSurvivesAnyComparer)
{
    std::mt19937 random(1);
    std::vector<int> items(500);
    std::iota(items.begin(), items.end(), 0);
    const std::vector<int> original = items;

    // These comparers contradict themselves, which is undefined behaviour for `std::stable_sort`.
    // Here the order is free, but no item may be lost or doubled.
    StableSort(items, [&](int, int) { return random() % 2 == 0; });
    StableSort(items, [](int, int) { return true; });
    EXPECT_TRUE(std::ranges::is_permutation(items, original));

    const auto byLastDigit = [](int a, int b) { return a % 10 < b % 10; };
    std::vector<int> expected = items;
    std::ranges::stable_sort(expected, byLastDigit);
    StableSort(items, byLastDigit);
    EXPECT_EQ(items, expected);
}

} // namespace
} // namespace Engine
