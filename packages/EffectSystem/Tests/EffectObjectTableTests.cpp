#include "EffectSystem/Runtime/Manager/EffectObject.h"
#include "EffectSystem/Runtime/Manager/EffectObjectTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <random>

namespace Palomir::EffectSystem
{

namespace
{

/// Drives the table and a plain ordered map with the same random adds, stops and look-ups, and checks that they agree
/// after every step: the same live handles in the same order, the same effects found, the same answers.
void FollowTheModel(int firstHandle, std::uint32_t seed)
{
    std::mt19937 random(seed);
    EffectObjectTable table;
    std::map<std::uint32_t, std::pair<int, Ref<EffectObject>>> model; // By distance from the first handle.
    int next = firstHandle;
    const auto key = [firstHandle](int handle) {
        return static_cast<std::uint32_t>(handle) - static_cast<std::uint32_t>(firstHandle);
    };
    std::vector<int> added;
    for (int step = 0; step < 4000; ++step)
    {
        const int roll = static_cast<int>(random() % 10);
        if (roll < 4)
        {
            next += 1 + static_cast<int>(random() % 3); // Handles taken by plays that were refused leave gaps.
            const auto effect = New<EffectObject>();
            table.Add(next, effect);
            model[key(next)] = {next, effect};
            added.push_back(next);
        }
        else if (!added.empty())
        {
            // Mostly the oldest live one, as a run of stops in play order does; otherwise any handle ever added, or
            // one that never was.
            int handle = added[random() % added.size()];
            if (roll < 7 && !model.empty())
            {
                handle = model.begin()->second.first;
            }
            else if (roll == 9)
            {
                handle = next + 1;
            }
            const auto found = model.find(key(handle));
            const bool isLive = found != model.end();
            ASSERT_EQ(table.Contains(handle), isLive) << handle;
            ASSERT_EQ(table.Find(handle), isLive ? found->second.second : nullptr) << handle;
            if (random() % 2 == 0)
            {
                ASSERT_EQ(table.Remove(handle), isLive) << handle;
                if (isLive)
                {
                    model.erase(found);
                }
            }
        }
        ASSERT_EQ(table.Count(), static_cast<int>(model.size()));
        auto expected = model.begin();
        table.ForEach([&](int handle, const Ref<EffectObject>& effect) {
            ASSERT_NE(expected, model.end());
            EXPECT_EQ(handle, expected->second.first);
            EXPECT_EQ(effect, expected->second.second);
            ++expected;
        });
        EXPECT_EQ(expected, model.end());
    }
    table.Clear();
    EXPECT_EQ(table.Count(), 0);
    EXPECT_FALSE(table.Contains(next));
}

} // namespace

TEST(EffectObjectTable, FindsStopsAndWalksLikeAnOrderedMap)
{
    for (std::uint32_t seed = 1; seed <= 3; ++seed)
    {
        FollowTheModel(0, seed);
    }
}

TEST(EffectObjectTable, KeepsItsOrderWhenTheHandleCounterWrapsAround)
{
    FollowTheModel(INT_MAX - 3000, 7);
}

} // namespace Palomir::EffectSystem
