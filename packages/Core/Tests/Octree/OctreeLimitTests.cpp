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

} // namespace
} // namespace Palomir
