/*
 * Works on lists and maps through `Value` alone, without naming the item type at the call, and
 * then compares the boxed container with a typed one. Writes change the container inside the box,
 * and items and keys must have its exact types.
 */
#include "Base/Errors.h"
#include "Base/Reflection/Containers.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace Engine
{
namespace
{

TEST(Containers, ReadAndWriteTheItemsOfABoxedList)
{
    Value list = Value::From(std::vector<int>{1, 2, 3});
    EXPECT_TRUE(IsList(list));
    EXPECT_FALSE(IsMap(list));
    EXPECT_EQ(ContainerCount(list), 3u);
    EXPECT_EQ(ListItems(list), (std::vector<Value>{1, 2, 3}));
    SetListItem(list, 1, 5);
    EXPECT_EQ(list.Get<std::vector<int>>(), (std::vector<int>{1, 5, 3}));
    EXPECT_EQ(GetListItem(list, 2), Value(3));
    EXPECT_THROW(GetListItem(list, 3), RangeError);
    EXPECT_THROW(SetListItem(list, 0, Value("x")), CastError);
    EXPECT_THROW(GetListItem(Value(1), 0), ArgumentError);
    // Listing and counting treat a value that is no container as empty, whereas access to a single
    // item raises. Text does not count as a list of characters.
    EXPECT_TRUE(ListItems(Value(1)).empty());
    EXPECT_EQ(ContainerCount(Value("text")), 0u);
}

TEST(Containers, ReadAndWriteTheEntriesOfABoxedMap)
{
    Value map = Value::From(std::map<std::string, int>{{"a", 1}, {"b", 2}});
    EXPECT_TRUE(IsMap(map));
    EXPECT_EQ(ContainerCount(map), 2u);
    const auto entries = MapEntries(map);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].first, Value("a"));
    EXPECT_EQ(entries[1].second, Value(2));
    EXPECT_EQ(FindMapValue(map, Value("b")), Value(2));
    EXPECT_EQ(FindMapValue(map, Value("c")), std::nullopt);
    // The first call adds an entry and the second replaces one, so the map ends with three.
    SetMapValue(map, Value("c"), 3);
    SetMapValue(map, Value("a"), 7);
    EXPECT_EQ((map.Get<std::map<std::string, int>>()), (std::map<std::string, int>{{"a", 7}, {"b", 2}, {"c", 3}}));
    EXPECT_THROW(SetMapValue(map, Value(1), 3), CastError);
    EXPECT_THROW(FindMapValue(Value(1), Value(1)), ArgumentError);
}

} // namespace
} // namespace Engine
