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

TEST(OctreeLimits, UnplaceableObjectsAreRefusedAndLeaveTheTreeUsable)
{
    const TestSupport::LogCapture log;
    for (const float size : {10.0f, 0.0f, -4.0f, k_Infinity, k_NaN})
    {
        const auto bounds = New<BoundsOctree<int>>(size, Vector3::zero, 1.0f, 1.5f);
        const auto points = New<PointOctree<int>>(size, Vector3::zero, 1.0f);
        int id = 0;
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

} // namespace
} // namespace Palomir
