/*
 * Checks a list that keeps a fixed number of items inside itself and moves to the heap beyond
 * that. One test counts allocations and shared owners to see where items lie and when they are
 * released, the other copies and moves lists in both states.
 */
#include "Base/Collections/SmallList.h"
#include "Base/Errors.h"
#include "TestSupport/AllocationCounter.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

namespace Engine
{
namespace
{

using testing::ElementsAre;

TEST(SmallList, HoldsItsFirstItemsInsideItselfAndGrowsOntoTheHeap)
{
    // Counts from here on, so the list must be made after it.
    const TestSupport::AllocationCounter allocations;
    SmallList<std::shared_ptr<int>, 2> list;
    list.push_back(std::make_shared<int>(1));
    list.emplace_back(std::make_shared<int>(2));
    EXPECT_EQ(allocations.count(), 2u); // The two shared integers only.
    EXPECT_EQ(list.capacity(), 2u);

    // Growing from 2 to 4 moves the items, so the new one must be copied before its source is
    // moved or freed.
    list.push_back(list.front()); // An item of the list itself, while it grows.
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(list.capacity(), 4u);
    EXPECT_EQ(*list[2], 1);
    EXPECT_EQ(list.front().use_count(), 2);
    EXPECT_THROW(list.at(3), RangeError);

    list.pop_back();
    EXPECT_EQ(list.front().use_count(), 1);
    list.clear();
    EXPECT_TRUE(list.empty());
    SmallList<int, 1> empty;
    EXPECT_THROW(empty.pop_back(), RangeError);
}

TEST(SmallList, CopiesAndMovesWhereverItsItemsLie)
{
    // With room for 2 inside, one item stays in the list and five lie on the heap, so both ways of
    // moving are run.
    for (const int count : {1, 5})
    {
        SmallList<std::string, 2> list;
        for (int item = 0; item < count; ++item)
        {
            list.push_back(std::string(20, static_cast<char>('a' + item)));
        }
        SmallList<std::string, 2> copy = list;
        EXPECT_TRUE(std::ranges::equal(copy, list));

        SmallList<std::string, 2> moved = std::move(copy);
        // A list that was moved from must be empty and usable, as it is assigned to below.
        EXPECT_TRUE(copy.empty());
        EXPECT_TRUE(std::ranges::equal(moved, list));

        copy = moved;
        moved = std::move(list);
        EXPECT_TRUE(std::ranges::equal(copy, moved));
        copy.assign(3, "x");
        EXPECT_THAT(copy, ElementsAre("x", "x", "x"));
    }
}

} // namespace
} // namespace Engine
