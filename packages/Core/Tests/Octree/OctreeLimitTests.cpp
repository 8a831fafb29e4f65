/*
 * Pushes both octrees to the edges of float arithmetic and through long mixed runs of adds and
 * removes, then checks that they finish and lose nothing. The first two tests use NaN, infinite,
 * zero, negative and near-maximum inputs. The third compares a full walk of the nodes with a
 * separately kept list after each step. Within a test both trees are fed the same ids and
 * positions, so one loop serves both.
 */
#include "Core/Runtime/Octree/BoundsOctree.h"
#include "Core/Runtime/Octree/PointOctree.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

#include <limits>

namespace Palomir
{
namespace
{

constexpr float k_NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float k_Infinity = std::numeric_limits<float>::infinity();

// The six places, ten copies each, use up ids 0 to 59, refused ones included. Removing the whole
// range must bring both counts to exactly 0, which fails if a refused add was counted or the
// removal of a missing id lowered the count. The query results are not compared; the queries just
// have to return.
TEST(OctreeLimits, UnplaceableObjectsAreRefusedAndLeaveTheTreeUsable)
{
    const TestSupport::LogCapture log;
    for (const float size : {10.0f, 0.0f, -4.0f, k_Infinity, k_NaN})
    {
        const auto bounds = New<BoundsOctree<int>>(size, Vector3::zero, 1.0f, 1.5f);
        const auto points = New<PointOctree<int>>(size, Vector3::zero, 1.0f);
        int id = 0;
        // The coordinate 1e38 is finite, but its square is beyond float range, so a squared
        // distance computed from it becomes infinite.
        for (const Vector3 place : {Vector3{k_NaN, 0, 0}, Vector3{k_Infinity, 0, 0}, Vector3{0, -k_Infinity, 0},
                                    Vector3{1e38f, 1e38f, 1e38f}, Vector3{0, 0, 0}, Vector3{0, 0, 0}})
        {
            for (int copy = 0; copy < 10; ++copy)
            {
                bounds->Add(id, {place, Vector3::one});
                points->Add(id, place);
                ++id;
            }
        }
        std::vector<int> found;
        bounds->GetColliding(found, {Vector3::zero, Vector3::one * 4.0f});
        bounds->GetColliding(found, Ray({0, 0, -100}, {0, 0, 1}), 1000.0f);
        bounds->GetColliding(found, {Vector3{k_NaN, 0, 0}, Vector3::one});
        points->GetNearbyNonAlloc(Vector3::zero, 2.0f, found);
        points->GetNearbyNonAlloc(Vector3{k_NaN, 0, 0}, 2.0f, found);
        points->GetNearbyNonAlloc(Ray({0, 0, -100}, {0, 0, 1}), 1.0f, found);
        for (int remove = 0; remove < id; ++remove)
        {
            bounds->Remove(remove);
            points->Remove(remove);
        }
        EXPECT_EQ(bounds->Count(), 0) << size;
        EXPECT_EQ(points->Count(), 0) << size;
    }
}

// Twenty objects at one spot are more than a leaf takes before it tries to split. The value 3e38
// still halves to a finite 1.5e38, so the pair covers one side that halving cannot reduce and one
// near the largest float.
TEST(OctreeLimits, NodesWhoseHalfSideIsNotFiniteDoNotSplit)
{
    // Halving an infinite side gives an infinite side and children centred at infinity or NaN, so splitting such a
    // node would never end.
    for (const float size : {k_Infinity, 3e38f})
    {
        const auto points = New<PointOctree<int>>(size, Vector3::zero, 1.0f);
        const auto bounds = New<BoundsOctree<int>>(size, Vector3::zero, 1.0f, 1.0f);
        for (int id = 0; id < 20; ++id)
        {
            points->Add(id, Vector3::zero);
            bounds->Add(id, {Vector3::zero, Vector3::zero});
        }
        EXPECT_EQ(points->Count(), 20) << size;
        EXPECT_EQ(bounds->Count(), 20) << size;
        std::vector<int> found;
        EXPECT_TRUE(points->GetNearbyNonAlloc(Vector3::zero, 1.0f, found)) << size;
        EXPECT_EQ(found.size(), 20u) << size;
        for (int id = 0; id < 20; ++id)
        {
            // A root that halving makes no smaller does not shrink away from its points.
            EXPECT_TRUE(points->Remove(id, Vector3::zero)) << size << " " << id;
            EXPECT_TRUE(bounds->Remove(id, {Vector3::zero, Vector3::zero})) << size << " " << id;
        }
        EXPECT_EQ(points->Count(), 0) << size;
        EXPECT_EQ(bounds->Count(), 0) << size;
    }
}

/// Everything a tree holds, in its leaves and inner nodes.
template <class Tree>
size_t HeldCount(const Tree& tree)
{
    typename Tree::Node::FlattenList leaves;
    std::vector<int> trunk;
    // Flatten shares out what it finds between the two lists, so both have to be counted. Walking
    // the nodes shows an object that is no longer reachable, without relying on Count().
    tree.Flatten(0.0f, leaves, trunk);
    size_t count = trunk.size();
    for (const auto& leaf : leaves)
    {
        count += leaf->children.size();
    }
    return count;
}

TEST(OctreeLimits, AddsAndRemovesInAnyOrderKeepEveryOtherObject)
{
    // Off-grid centres and sizes make the grown roots' child boxes round differently from their children's own.
    std::uint32_t state = 12345;
    // Unsigned overflow wraps, and the top 24 bits divided by 2^24 are exact in a float, so the
    // result runs from 0 up to but not including 1. The state lives outside the rounds, so each
    // round continues the sequence.
    const auto next = [&state] {
        state = state * 1664525U + 1013904223U;
        return static_cast<float>(state >> 8) / static_cast<float>(1U << 24);
    };
    for (int round = 0; round < 6; ++round)
    {
        const auto bounds = New<BoundsOctree<int>>(3.3f, Vector3(0.1f, -0.7f, 0.3f), 0.4f, 1.0f + next());
        const auto points = New<PointOctree<int>>(3.3f, Vector3(0.1f, -0.7f, 0.3f), 0.4f);
        std::vector<std::pair<int, Bounds>> stored;
        for (int id = 0; id < 300; ++id)
        {
            // Ids 0, 50, 100 and so on may lie up to 100 from the origin on an axis, far outside
            // the starting side of 3.3, which makes the roots grow.
            const float reach = id % 50 == 0 ? 200.0f : 20.0f;
            const Vector3 centre((next() - 0.5f) * reach, (next() - 0.5f) * reach, (next() - 0.5f) * reach);
            const Bounds box(centre, Vector3::one * (next() * 3.0f));
            bounds->Add(id, box);
            points->Add(id, centre);
            stored.emplace_back(id, box);
            if (next() < 0.4f)
            {
                // Five stored objects give a factor of 4 and picks 0 to 3, so the newest is picked
                // only when it is alone. The list was just added to, so it is never empty here.
                const size_t pick = static_cast<size_t>(next() * static_cast<float>(stored.size() - 1));
                const bool byPlace = next() < 0.5f;
                const auto [gone, goneBox] = stored[pick];
                EXPECT_TRUE(byPlace ? bounds->Remove(gone, goneBox) : bounds->Remove(gone)) << round << " " << gone;
                EXPECT_TRUE(byPlace ? points->Remove(gone, goneBox.center) : points->Remove(gone))
                    << round << " " << gone;
                stored.erase(stored.begin() + static_cast<std::ptrdiff_t>(pick));
            }
            // Asserting after each step stops the test at the first lost object, so the printed
            // round and id name the step that lost it.
            ASSERT_EQ(HeldCount(*bounds), stored.size()) << round << " " << id;
            ASSERT_EQ(HeldCount(*points), stored.size()) << round << " " << id;
        }
        while (!stored.empty())
        {
            // Taken by value, since pop_back destroys the stored pair before the removals use it.
            const auto [gone, goneBox] = stored.back();
            stored.pop_back();
            EXPECT_TRUE(bounds->Remove(gone, goneBox)) << round << " " << gone;
            EXPECT_TRUE(points->Remove(gone, goneBox.center)) << round << " " << gone;
            ASSERT_EQ(HeldCount(*bounds), stored.size()) << round;
            ASSERT_EQ(HeldCount(*points), stored.size()) << round;
        }
        EXPECT_EQ(bounds->Count(), 0);
        EXPECT_EQ(points->Count(), 0);
    }
}

} // namespace
} // namespace Palomir
