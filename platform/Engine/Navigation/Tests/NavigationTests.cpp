/*
 * Builds small scenes with known geometry and checks the navigation queries and the builder
 * against positions worked out by hand. `Build` starts a rebuild and steps frames until it is
 * done, because completion needs the main thread to reach the start of a later frame. Its result
 * must then be added to `NavMesh` before a query can see it. What is added is shared by the
 * queries of the whole process, so the tests remove their instances at the end. Expected positions
 * allow for the sampling grid through `IsOnSurfaceNear`, and the tests about refused or useless
 * input read the captured log instead.
 */
#include "Base/Errors.h"
#include "Engine/Frame/FrameLoop.h"
#include "Engine/Jobs/JobSystem.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshBuilder.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/MathsMatchers.h"
#include "TestSupport/Meshes.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

namespace Engine
{

namespace
{

using TestSupport::MakeBox;

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using TestSupport::StepFrame;
using TestSupport::StepUntil;

/// A flat square at height 0.
Ref<Mesh> MakeFloor(float minX, float minZ, float maxX, float maxZ)
{
    // The corners run round the square from (minX, minZ), and the index order gives triangles that
    // face up: for 0, 3, 2 the cross product of the edges to 3 and to 2 points along +y. Reversing
    // the order makes ground that faces down, which the warning test does on purpose.
    auto mesh = New<Mesh>();
    mesh->setVertices({{minX, 0, minZ}, {maxX, 0, minZ}, {maxX, 0, maxZ}, {minX, 0, maxZ}});
    mesh->triangles = {0, 3, 2, 0, 2, 1};
    return mesh;
}

// Shape and area keep their defaults, a mesh of area 0, so a query that lands on such a source
// reports mask 1, the bit 1 << 0.
NavMeshBuildSource SourceOf(Ref<Mesh> mesh, Matrix4x4 transform = Matrix4x4::identity)
{
    return {.sourceObject = std::move(mesh), .transform = transform};
}

/// Floor from (0, 0) to (20, 20) with a wall of 1 by 3 from x 9.5 to 10.5 and z 0 to 14; the agent keeps 0.5 from both,
/// so the surface ends at x 9 and 11 below z 14.5, and 0.5 inside the floor's border.
std::vector<NavMeshBuildSource> FloorWithWall()
{
    return {SourceOf(MakeFloor(0, 0, 20, 20)), SourceOf(MakeBox({9.5f, 0, 0}, {10.5f, 3, 14}))};
}

// Centre and size, not corners: it spans -1 to 21 across and -2 to 4 in height, so a floor of 20
// by 20 fits with 1 to spare on its four sides.
const Bounds k_Box({10, 1, 10}, {22, 6, 22});

// Returns data that no query sees until the caller adds it. The operation is finished on return
// unless the expectation inside has failed, also for a build that ends in an error or finds
// nothing; the data is then simply without a mesh.
Ref<NavMeshData> Build(std::span<const NavMeshBuildSource> sources, const Bounds& bounds = k_Box)
{
    auto data = New<NavMeshData>();
    const auto operation =
        NavMeshBuilder::UpdateNavMeshDataAsync(data, NavMeshBuilder::GetSettingsByID(0), sources, bounds);
    EXPECT_TRUE(StepUntil([&] { return operation->isDone(); }));
    return data;
}

/// Adds a build of the floor with its wall for the test's length.
class FloorWithWallTest : public testing::Test
{
protected:
    void SetUp() override { m_Instance = NavMesh::AddNavMeshData(Build(FloorWithWall())); }
    // Without this the floor would stay among the data searched and answer queries made by later
    // tests.
    void TearDown() override { m_Instance.Remove(); }

    NavMeshDataInstance m_Instance;
};

// Equals the default `voxelSize` of the build settings and has to change with it, since the edge
// tolerance is derived from it: 1.5 cells come to 0.25.
constexpr float k_Voxel = 0.5f / 3.0f;
/// Edges fall on the voxel grid, and the surface lies on top of the voxels the ground filled.
constexpr float k_EdgeTolerance = 1.5f * k_Voxel;
// One and a half cells of the default `voxelHeight` of 0.1.
constexpr float k_HeightTolerance = 0.15f;

// Compares the axes one by one because the grid is coarser across than up: x and z may be off by
// 0.25, y by only 0.15.
auto IsOnSurfaceNear(Vector3 expected)
{
    return testing::AllOf(testing::Field(&Vector3::x, testing::FloatNear(expected.x, k_EdgeTolerance)),
                          testing::Field(&Vector3::y, testing::FloatNear(expected.y, k_HeightTolerance)),
                          testing::Field(&Vector3::z, testing::FloatNear(expected.z, k_EdgeTolerance)));
}

// The straight line from x 5 to x 15 at z 5 crosses the wall. The wall starts at the floor's
// border, z 0, so the only way round is past its far end at z 14.
TEST_F(FloorWithWallTest, PathsGoAroundTheEndOfTheWall)
{
    const auto path = New<NavMeshPath>();
    ASSERT_TRUE(NavMesh::CalculatePath({5, 0, 5}, {15, 0, 5}, NavMesh::AllAreas, *path));
    EXPECT_EQ(path->status(), NavMeshPathStatus::PathComplete);
    const std::vector<Vector3>& corners = path->corners();
    // Two ends and at least two turns. The checks of `corners[1]` and of the last but one below
    // rely on this to look at inner corners.
    ASSERT_GE(corners.size(), 4u);
    EXPECT_THAT(corners.front(), IsOnSurfaceNear({5, 0, 5}));
    EXPECT_THAT(corners.back(), IsOnSurfaceNear({15, 0, 5}));
    // The inner corners turn round the end of the wall, at the agent's clearance from it, first on the near side.
    const auto distanceToWall = [](Vector3 point) {
        // Zero while x is within the wall's thickness, otherwise the gap to the nearer face; `dz`
        // likewise is zero alongside the wall. A corner at (9, 14.3) gives 0.5 and 0.3, a distance
        // of about 0.58. The side below z 0 is left out, as there is no floor there.
        const float dx = std::max({9.5f - point.x, 0.0f, point.x - 10.5f});
        const float dz = std::max(point.z - 14.0f, 0.0f);
        return std::sqrt(dx * dx + dz * dz);
    };
    for (std::size_t index = 1; index + 1 < corners.size(); ++index)
    {
        SCOPED_TRACE(index);
        // The expected clearance is the agent's radius plus half a cell, about 0.583, so anything
        // from 0.33 to 0.83 passes.
        EXPECT_NEAR(distanceToWall(corners[index]), 0.5f + k_Voxel / 2, k_EdgeTolerance);
        EXPECT_GE(corners[index].z, 14.0f - k_EdgeTolerance);
        EXPECT_NEAR(corners[index].y, 0, k_HeightTolerance);
    }
    EXPECT_LT(corners[1].x, 9.5f);
    EXPECT_GT(corners[corners.size() - 2].x, 10.5f);

    std::array<Vector3, 2> firstTwo;
    // The array is shorter than the path, so the call has to stop at the array's size and return
    // the number written, not the number of corners.
    EXPECT_EQ(path->GetCornersNonAlloc(firstTwo), 2);
    EXPECT_THAT(firstTwo[0], IsNear(corners[0]));
    EXPECT_THAT(firstTwo[1], IsNear(corners[1]));

    // A straight run has just its two ends.
    ASSERT_TRUE(NavMesh::CalculatePath({3, 0, 17}, {17, 0, 17}, NavMesh::AllAreas, *path));
    EXPECT_THAT(path->corners(), ElementsAre(IsOnSurfaceNear({3, 0, 17}), IsOnSurfaceNear({17, 0, 17})));
}

// A point that is not on the surface makes the call fail; it is not moved to the nearest walkable
// place. That sets these cases apart from `PathsToAnotherIslandArePartial`, where both ends are on
// the surface.
TEST_F(FloorWithWallTest, PathsFailOffTheSurfaceAndOutsideTheMask)
{
    const auto path = New<NavMeshPath>();
    struct Case
    {
        const char* name;
        Vector3 source;
        Vector3 target;
        int areaMask;
    };
    const Case cases[] = {
        {"start off the floor", {-5, 0, 5}, {15, 0, 5}, NavMesh::AllAreas},
        {"end inside the wall", {5, 0, 5}, {10, 0, 5}, NavMesh::AllAreas},
        {"end far above", {5, 0, 5}, {15, 10, 5}, NavMesh::AllAreas},
        {"area 0 left out", {5, 0, 5}, {15, 0, 5}, ~1},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Fills the path with a good result first, so that the empty corners and the invalid
        // status below can only come from the failed call and not from a path that was never
        // written.
        ASSERT_TRUE(NavMesh::CalculatePath({5, 0, 5}, {6, 0, 5}, NavMesh::AllAreas, *path));
        EXPECT_FALSE(NavMesh::CalculatePath(test.source, test.target, test.areaMask, *path));
        EXPECT_EQ(path->status(), NavMeshPathStatus::PathInvalid);
        EXPECT_THAT(path->corners(), IsEmpty());
    }
}

// A false result has two meanings here, which the mask separates. With mask 1 the ray reached its
// end; with mask 0 it never started, because its source is off the surface or in an area the mask
// leaves out, and the position stays at the source.
TEST_F(FloorWithWallTest, RaysStopAtEdgesAndReachTheirEnds)
{
    struct Case
    {
        const char* name;
        Vector3 source;
        Vector3 target;
        int areaMask;
        bool isStopped;
        Vector3 position;
        Vector3 normal;
        int mask;
    };
    // Area masks: -1 has the bits of all areas, 1 only that of area 0, and ~1 all but that one. A
    // stopped ray reports mask 0 and a normal that points back from the edge, so a ray along +x
    // into the wall gives (-1, 0, 0).
    const Case cases[] = {
        {"into the wall", {5, 0, 5}, {15, 0, 5}, -1, true, {9, 0, 5}, {-1, 0, 0}, 0},
        {"into the wall from the far side", {15, 0, 8}, {5, 0, 8}, -1, true, {11, 0, 8}, {1, 0, 0}, 0},
        {"into the border", {5, 0, 5}, {5, 0, -5}, -1, true, {5, 0, 0.5f}, {0, 0, 1}, 0},
        {"past the wall's end", {5, 0, 16}, {15, 0, 16}, -1, false, {15, 0, 16}, {}, 1},
        {"with area 0 in the mask", {5, 0, 16}, {15, 0, 16}, 1, false, {15, 0, 16}, {}, 1},
        {"from off the floor", {-5, 0, 5}, {5, 0, 5}, -1, false, {-5, 0, 5}, {}, 0},
        {"without area 0 in the mask", {5, 0, 16}, {15, 0, 16}, ~1, false, {5, 0, 16}, {}, 0},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::Raycast(test.source, test.target, hit, test.areaMask), test.isStopped);
        EXPECT_EQ(hit.hit, test.isStopped);
        EXPECT_THAT(hit.position, IsOnSurfaceNear(test.position));
        EXPECT_THAT(hit.normal, IsNear(test.normal, 1e-3f));
        EXPECT_EQ(hit.mask, test.mask);
        // Only a ray that started has a length to compare: 4 for the first case, from x 5 to the
        // edge at x 9. One that never started must report 0.
        const float expectedDistance =
            test.mask != 0 || test.isStopped ? Vector3::Distance(test.source, test.position) : 0.0f;
        EXPECT_NEAR(hit.distance, expectedDistance, k_EdgeTolerance);
    }
}

TEST_F(FloorWithWallTest, FindsTheClosestEdgeAndTheNearestPoint)
{
    NavMeshHit hit;
    // From (7, 5) the wall's edge at x 9 is 2 away, while the nearest border, at z 0.5, is 4.5
    // away, so the wall has to win.
    ASSERT_TRUE(NavMesh::FindClosestEdge({7, 0, 5}, hit, NavMesh::AllAreas));
    EXPECT_THAT(hit.position, IsOnSurfaceNear({9, 0, 5}));
    EXPECT_THAT(hit.normal, IsNear(Vector3(-1, 0, 0), 1e-3f));
    EXPECT_NEAR(hit.distance, 2, k_EdgeTolerance);
    EXPECT_EQ(hit.mask, 1);
    EXPECT_FALSE(NavMesh::FindClosestEdge({-5, 0, 5}, hit, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 0);

    struct Case
    {
        const char* name;
        Vector3 source;
        float range;
        std::optional<Vector3> nearest;
    };
    // The range is measured to the surface, not to the source geometry. From x 9.8 the left edge
    // at 9 is 0.8 away and the right one at 11 is 1.2, so the left is found; from x 10 both are 1
    // away, beyond a range of 0.5. From x -1 the surface begins at 0.5, a distance of 1.5 and
    // within 2.
    const Case cases[] = {
        {"on the floor", {4, 0, 4}, 0.25f, Vector3(4, 0, 4)},
        {"above the floor", {4, 1, 4}, 2, Vector3(4, 0, 4)},
        {"inside the wall, nearer its left", {9.8f, 0, 5}, 2, Vector3(9, 0, 5)},
        {"inside the wall, out of range", {10, 0, 5}, 0.5f, std::nullopt},
        {"beyond the border", {-1, 0, 4}, 2, Vector3(0.5f, 0, 4)},
        {"too far above", {4, 3, 4}, 2, std::nullopt},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(NavMesh::SamplePosition(test.source, hit, test.range, NavMesh::AllAreas), test.nearest.has_value());
        EXPECT_EQ(hit.hit, test.nearest.has_value());
        if (test.nearest)
        {
            EXPECT_THAT(hit.position, IsOnSurfaceNear(*test.nearest));
            EXPECT_NEAR(hit.distance, Vector3::Distance(test.source, *test.nearest), k_EdgeTolerance);
            EXPECT_THAT(hit.normal, IsNear(Vector3::up, 1e-3f));
            EXPECT_EQ(hit.mask, 1);
        }
    }
    // The point lies on the floor, so only the mask, which lacks area 0, can make this fail.
    EXPECT_FALSE(NavMesh::SamplePosition({4, 0, 4}, hit, 1, ~1));
}

TEST_F(FloorWithWallTest, QueriesFromPointsNotOnTheSurfaceFindNothing)
{
    const float nan = std::nanf("");
    const auto path = New<NavMeshPath>();
    NavMeshHit hit;
    // Besides NaN and the infinities there is 1e30, which is finite but far outside any surface
    // here, so a check for finite values alone would not cover the list.
    for (const Vector3 bad : {Vector3(nan, 0, 5), Vector3(5, nan, 5), Vector3(INFINITY, 0, 5), Vector3(1e30f, 0, 1e30f),
                              Vector3(-INFINITY, -INFINITY, -INFINITY)})
    {
        EXPECT_FALSE(NavMesh::CalculatePath(bad, {15, 0, 5}, NavMesh::AllAreas, *path));
        EXPECT_FALSE(NavMesh::CalculatePath({5, 0, 5}, bad, NavMesh::AllAreas, *path));
        EXPECT_THAT(path->corners(), IsEmpty());
        EXPECT_FALSE(NavMesh::Raycast(bad, {5, 0, 5}, hit, NavMesh::AllAreas));
        EXPECT_EQ(hit.mask, 0);
        EXPECT_FALSE(NavMesh::FindClosestEdge(bad, hit, NavMesh::AllAreas));
        EXPECT_FALSE(NavMesh::SamplePosition(bad, hit, 1, NavMesh::AllAreas));
    }
    // A good point with a bad range: NaN and a negative range must find nothing, even though the
    // point is on the surface.
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 5}, hit, nan, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 5}, hit, -1, NavMesh::AllAreas));
    // A ray towards a point that is not finite stops without a position that is not finite.
    NavMesh::Raycast({5, 0, 5}, {nan, 0, 5}, hit, NavMesh::AllAreas);
    EXPECT_TRUE(std::isfinite(hit.position.x) && std::isfinite(hit.position.y) && std::isfinite(hit.position.z));
    NavMesh::Raycast({5, 0, 5}, {INFINITY, 0, 5}, hit, NavMesh::AllAreas);
    EXPECT_TRUE(std::isfinite(hit.position.x) && std::isfinite(hit.position.y) && std::isfinite(hit.position.z));
}

TEST_F(FloorWithWallTest, ARayOfNoLengthReachesItsEnd)
{
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::Raycast({5, 0, 5}, {5, 0, 5}, hit, NavMesh::AllAreas));
    // The mask is what shows success here, since a ray that never started also returns false with
    // distance 0.
    EXPECT_EQ(hit.mask, 1);
    EXPECT_EQ(hit.distance, 0.0f);
}

TEST(NavMeshBuilder, RebuildsFromCopiedTrianglesOnTheMainThreadInALaterFrame)
{
    const auto data = New<NavMeshData>();
    // The data is added while still empty and never added again, so the queries after the build
    // show that an instance follows what its data holds now, not what it held when added.
    const NavMeshDataInstance instance = NavMesh::AddNavMeshData(data);
    EXPECT_TRUE(instance.valid());
    const Ref<Mesh> floor = MakeFloor(0, 0, 10, 10);
    const std::vector sources{SourceOf(floor, Matrix4x4::Translate({5, 0, 0}))};
    const auto operation =
        NavMeshBuilder::UpdateNavMeshDataAsync(data, NavMeshBuilder::GetSettingsByID(0), sources, k_Box);
    // The mesh changes after the call; the build does not see it.
    floor->setVertices({{0, 5, 0}, {1, 5, 0}, {1, 5, 1}, {0, 5, 1}});
    int completions = 0;
    // The new mesh must already be in place when the event is raised. The counter also shows, at
    // the end of the test, that the second rebuild of the same data does not raise the first
    // operation's event again.
    operation->completed += [&](Ref<NavMeshBuildOperation> done) {
        EXPECT_EQ(done, operation);
        EXPECT_TRUE(data->hasMesh());
        ++completions;
    };
    // Nothing may change during the call itself: until a later frame the data keeps its old state,
    // here no mesh and default bounds.
    EXPECT_FALSE(operation->isDone());
    EXPECT_FALSE(data->hasMesh());
    EXPECT_EQ(data->sourceBounds(), Bounds());

    ASSERT_TRUE(StepUntil([&] { return operation->isDone(); }));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(data->sourceBounds(), k_Box);
    NavMeshHit hit;
    // The floor is moved by 5 along x and so covers x 5 to 15, with its surface from 5.5 to 14.5.
    // That puts x 10 on it and x 4 off it, which shows that the transform was applied.
    ASSERT_TRUE(NavMesh::SamplePosition({10, 0, 5}, hit, 0.25f, NavMesh::AllAreas));
    EXPECT_THAT(hit.position, IsOnSurfaceNear({10, 0, 5}));
    EXPECT_FALSE(NavMesh::SamplePosition({4, 0, 5}, hit, 0.25f, NavMesh::AllAreas));

    // The same ray is cast again once the data is empty. Both calls return false, so the mask, 1
    // here and 0 there, carries the difference.
    EXPECT_FALSE(NavMesh::Raycast({10, 0, 5}, {12, 0, 5}, hit, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1);

    // A rebuild from nothing leaves the data empty, and queries from the same point see that.
    const auto emptying = NavMeshBuilder::UpdateNavMeshDataAsync(data, NavMeshBuilder::GetSettingsByID(0), {}, k_Box);
    ASSERT_TRUE(StepUntil([&] { return emptying->isDone(); }));
    EXPECT_FALSE(data->hasMesh());
    EXPECT_FALSE(NavMesh::SamplePosition({10, 0, 5}, hit, 0.25f, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::Raycast({10, 0, 5}, {12, 0, 5}, hit, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 0);
    EXPECT_EQ(completions, 1);
    instance.Remove();
}

TEST(NavMeshBuilder, CompletesInTheOrderItBeganAndNeverInTheSameFrame)
{
    const auto data = New<NavMeshData>();
    const auto settings = NavMeshBuilder::GetSettingsByID(0);
    const std::vector walls = FloorWithWall();
    const std::vector plain{SourceOf(MakeFloor(0, 0, 20, 20))};
    std::vector<int> order;
    // The heavier build begins first: the second waits for it.
    const auto first = NavMeshBuilder::UpdateNavMeshDataAsync(data, settings, walls, k_Box);
    const auto second = NavMeshBuilder::UpdateNavMeshDataAsync(data, settings, plain, k_Box);
    first->completed += [&](Ref<NavMeshBuildOperation>) { order.push_back(1); };
    second->completed += [&](Ref<NavMeshBuildOperation>) { order.push_back(2); };
    // Waiting for the second operation is enough: rebuilds of one data complete in order, so the
    // first must be done by then.
    ASSERT_TRUE(StepUntil([&] { return second->isDone(); }));
    EXPECT_THAT(order, ElementsAre(1, 2));
    const NavMeshDataInstance instance = NavMesh::AddNavMeshData(data);
    NavMeshHit hit;
    // The ray runs through the place where the wall stood in the first build and would stop at x 9
    // if that build had been stored last.
    EXPECT_FALSE(NavMesh::Raycast({5, 0, 5}, {15, 0, 5}, hit, NavMesh::AllAreas)) << "the later build stands";

    // Even a build that has finished at once waits for the next frame. Both hooks capture this frame's locals, so they
    // go before it ends.
    bool isDoneInItsFrame = true;
    // Declared outside `start` because the same action is needed again after the frame, to take
    // the hook off.
    Action<> check;
    const Action<> start = [&] {
        // Lets the body run once: it appends 3, and the size is no longer 2 if the stage comes
        // round again.
        if (order.size() == 2)
        {
            const auto quick = NavMeshBuilder::UpdateNavMeshDataAsync(New<NavMeshData>(), settings, {}, k_Box);
            order.push_back(3);
            // Hands the queued work to the workers now, and the sleep gives them time to finish it
            // within this frame. Without the two, the operation could be unfinished merely because
            // its work had not run.
            JobSystem::ScheduleBatchedJobs();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            check = [quick, &isDoneInItsFrame] { isDoneInItsFrame = isDoneInItsFrame && quick->isDone(); };
            FrameLoop::On(FrameStage::End) += check;
        }
    };
    FrameLoop::On(FrameStage::AfterUpdate) += start;
    StepFrame();
    FrameLoop::On(FrameStage::AfterUpdate) -= start;
    FrameLoop::On(FrameStage::End) -= check;
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
    EXPECT_FALSE(isDoneInItsFrame);
    instance.Remove();
}

// The data sets are searched as separate surfaces. The box spans x -2 to 32, wide enough for both
// floors, so what keeps them apart is that they are built into different data.
TEST(NavMesh, QueriesOnlyTheDataAddedInTheOrderAdded)
{
    const std::vector left{SourceOf(MakeFloor(0, 0, 10, 10))};
    const std::vector right{SourceOf(MakeFloor(20, 0, 30, 10))};
    const Bounds box({15, 1, 5}, {34, 6, 14});
    const NavMeshDataInstance first = NavMesh::AddNavMeshData(Build(left, box));
    const NavMeshDataInstance second = NavMesh::AddNavMeshData(Build(right, box));
    EXPECT_FALSE(first == second);
    const auto path = New<NavMeshPath>();
    EXPECT_TRUE(NavMesh::CalculatePath({2, 0, 5}, {8, 0, 5}, NavMesh::AllAreas, *path));
    EXPECT_TRUE(NavMesh::CalculatePath({22, 0, 5}, {28, 0, 5}, NavMesh::AllAreas, *path));
    // Separate data do not join.
    EXPECT_FALSE(NavMesh::CalculatePath({2, 0, 5}, {28, 0, 5}, NavMesh::AllAreas, *path));

    NavMeshHit hit;
    // From x 15.2 the left surface ends at 9.5, 5.7 away, and the right one begins at 20.5, 5.3
    // away. Both are within 6, so stopping at the first data that has a match would give the wrong
    // point.
    EXPECT_TRUE(NavMesh::SamplePosition({15.2f, 0, 5}, hit, 6, NavMesh::AllAreas));
    EXPECT_THAT(hit.position, IsOnSurfaceNear({20.5f, 0, 5})) << "the nearest over both";

    first.Remove();
    EXPECT_FALSE(first.valid());
    EXPECT_TRUE(second.valid());
    EXPECT_FALSE(NavMesh::CalculatePath({2, 0, 5}, {8, 0, 5}, NavMesh::AllAreas, *path));
    // `first` is already gone, so this also covers removing an instance a second time.
    NavMesh::RemoveNavMeshData(first);
    NavMesh::RemoveNavMeshData(second);
    EXPECT_FALSE(NavMesh::Raycast({22, 0, 5}, {28, 0, 5}, hit, NavMesh::AllAreas));
    // The ray returned false before this check, which a free run would do too; mask 0 shows that
    // no data was left to start on.
    EXPECT_EQ(hit.mask, 0);
}

TEST(NavMesh, PathsToAnotherIslandArePartial)
{
    const std::vector islands{SourceOf(MakeFloor(0, 0, 8, 8)), SourceOf(MakeFloor(12, 0, 20, 8))};
    const NavMeshDataInstance instance = NavMesh::AddNavMeshData(Build(islands));
    const auto path = New<NavMeshPath>();
    // An end that cannot be reached still counts as success, so a caller has to read the status to
    // tell a partial path from a complete one.
    ASSERT_TRUE(NavMesh::CalculatePath({2, 0, 4}, {16, 0, 4}, NavMesh::AllAreas, *path));
    EXPECT_EQ(path->status(), NavMeshPathStatus::PathPartial);
    EXPECT_THAT(path->corners(), SizeIs(2));
    // The path stops at the near island's edge, its border at x 8 less the agent's radius.
    EXPECT_THAT(path->corners().back(), IsOnSurfaceNear({7.5f, 0, 4}));
    instance.Remove();
}

// These errors are raised by the call itself, before there is an operation to wait for, so a
// caller has to handle them where the build is started.
TEST(NavMeshBuilder, RefusesWhatItCannotBuild)
{
    EXPECT_THROW(NavMeshBuilder::GetSettingsByID(1), RangeError);
    const NavMeshBuildSettings settings = NavMeshBuilder::GetSettingsByID(0);
    EXPECT_EQ(settings.agentRadius, 0.5f);
    EXPECT_EQ(settings.agentHeight, 2.0f);
    EXPECT_EQ(settings.agentClimb, 0.4f);
    EXPECT_EQ(settings.agentSlope, 45.0f);
    auto source = SourceOf(MakeFloor(0, 0, 1, 1));
    // The first value past the valid range of 0 to 15. It is set back to 0 below so that the next
    // error can only come from the triangles.
    source.area = 16;
    EXPECT_THROW(NavMeshBuilder::UpdateNavMeshDataAsync(New<NavMeshData>(), settings, {&source, 1}, k_Box), RangeError);
    source.area = 0;
    // The floor has four vertices, so index 7 points past them.
    source.sourceObject->triangles = {0, 1, 7};
    EXPECT_THROW(NavMeshBuilder::UpdateNavMeshDataAsync(New<NavMeshData>(), settings, {&source, 1}, k_Box), RangeError);
    EXPECT_THROW(NavMeshBuilder::UpdateNavMeshDataAsync(nullptr, settings, {}, k_Box), ArgumentError);
}

TEST(NavMeshBuilder, ReportsABoxItsGridCannotHold)
{
    // Grid coordinates are kept in 16 bits, so a box longer than 65535 cells would wrap; a box without finite corners
    // has no grid at all. Such a build completes with its error and leaves the data empty.
    const float nan = std::nanf("");
    const std::vector floor{SourceOf(MakeFloor(0, 0, 12000, 4))};
    // The first box is 12010 long, which at a sixth of a unit per cell makes 72060 cells, over the
    // limit; the second makes six million. The last two have a NaN centre and an infinite size.
    const std::array boxes{Bounds({6000, 1, 2}, {12010, 6, 10}), Bounds({0, 0, 0}, {1e6f, 10, 1e6f}),
                           Bounds({nan, 0, 0}, {10, 10, 10}), Bounds({0, 0, 0}, {INFINITY, 10, 10})};
    for (const Bounds& box : boxes)
    {
        // A new capture for each box, made before the build starts, so the count of 1 belongs to
        // that box alone.
        const TestSupport::LogCapture log;
        const Ref<NavMeshData> data = Build(floor, box);
        EXPECT_FALSE(data->hasMesh()) << box.size().x;
        EXPECT_EQ(log.Count("The navigation mesh was not built"), 1) << box.size().x;
    }
    // A box of no size holds nothing, and is no error.
    const TestSupport::LogCapture log;
    EXPECT_FALSE(Build(floor, Bounds({5, 0, 2}, {}))->hasMesh());
    EXPECT_THAT(log.errors(), IsEmpty());
}

// The warning names the sources that gave nothing and then one reason for them together. The cases
// take the reasons in turn: ground facing down, ground outside the box, and ground too small for
// the agent.
TEST(NavMeshBuilder, WarnsOfSourcesThatGiveNoWalkableSurface)
{
    const Ref<Mesh> faceDown = MakeFloor(0, 0, 20, 20);
    faceDown->setName("Courtyard");
    faceDown->triangles = {0, 2, 3, 0, 1, 2};
    const Ref<Mesh> faraway = MakeFloor(100, 100, 120, 120);
    faraway->setName("Pier");
    // A square of 0.5 has no point that is 0.5 from its border, so nothing remains once the
    // agent's radius is kept clear.
    const Ref<Mesh> speck = MakeFloor(0, 0, 0.5f, 0.5f);
    speck->setName("Step");
    struct Case
    {
        std::vector<NavMeshBuildSource> sources;
        const char* warning; ///< Empty when none is due.
        bool isWalkable = false;
    };
    // The warnings are fragments to be found in the log, not whole messages. In the first case the
    // box source is listed but adds no triangles, so the 2 counted are those of the floor. `{}` in
    // the second is a mesh source without a mesh.
    const Case cases[] = {
        {{SourceOf(faceDown), {.shape = NavMeshBuildSourceShape::Box}},
         "The navigation mesh has no walkable surface: from mesh 'Courtyard', a source of shape 2, which is not built, "
         "none of their 2 triangles faces up within the agent's slope of 45 degrees"},
        {{SourceOf(faraway), {}}, "from mesh 'Pier', a source without a mesh, they give no mesh triangle inside the"},
        {{SourceOf(speck)}, "from mesh 'Step', their upward triangles leave no room for an agent of radius 0.5"},
        {{SourceOf(MakeFloor(0, 0, 20, 20))}, "", true},
        // One walkable source is enough: the others are not reported.
        {{SourceOf(faceDown), SourceOf(MakeFloor(0, 0, 20, 20)), SourceOf(faraway)}, "", true},
        // Building from nothing empties the data on purpose.
        {{}, ""},
    };
    for (const Case& test : cases)
    {
        const TestSupport::LogCapture log;
        const Ref<NavMeshData> data = Build(test.sources);
        EXPECT_EQ(data->hasMesh(), test.isWalkable) << test.warning;
        EXPECT_EQ(log.Count("no walkable surface"), *test.warning == '\0' ? 0 : 1) << test.warning;
        if (*test.warning != '\0')
        {
            EXPECT_TRUE(log.Contains(test.warning)) << test.warning;
        }
        // A surface that comes out empty is reported as a warning only; errors are for builds that
        // could not be made.
        EXPECT_THAT(log.errors(), IsEmpty());
    }
}

TEST(NavMeshBuilder, BuildsAroundTrianglesThatAreNotFinite)
{
    const float nan = std::nanf("");
    auto broken = New<Mesh>();
    // The three triangles have one bad vertex each: the infinite one, the NaN one, and 1e30, which
    // is finite but far too large for the grid.
    broken->setVertices({{2, 0, 2}, {INFINITY, 0, 2}, {2, 0, 4}, {3, nan, 3}, {4, 0, 3}, {3, 0, 8}, {1e30f, 0, 5}});
    broken->triangles = {0, 2, 1, 3, 5, 4, 0, 2, 6};
    const std::vector sources{SourceOf(MakeFloor(0, 0, 20, 20)), SourceOf(broken)};
    const TestSupport::LogCapture log;
    const NavMeshDataInstance instance = NavMesh::AddNavMeshData(Build(sources));
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({10, 0, 10}, hit, 0.25f, NavMesh::AllAreas));
    // This point lies within the ground the broken triangles would cover, so the good floor below
    // them must have survived.
    EXPECT_TRUE(NavMesh::SamplePosition({3, 0, 3}, hit, 0.25f, NavMesh::AllAreas));
    const auto path = New<NavMeshPath>();
    EXPECT_TRUE(NavMesh::CalculatePath({2, 0, 2}, {18, 0, 18}, NavMesh::AllAreas, *path));
    EXPECT_EQ(path->status(), NavMeshPathStatus::PathComplete);
    // Just the two ends: the diagonal runs over the same ground, and a hole left by a broken
    // triangle could add a turn.
    EXPECT_THAT(path->corners(), SizeIs(2));
    EXPECT_THAT(log.errors(), IsEmpty());
    instance.Remove();
}

TEST(NavMeshBuilder, LeavesSteepGroundAndLowRoomOut)
{
    // A ramp of 60 degrees beside the floor, and a roof 1.5 above part of the floor.
    auto ramp = New<Mesh>();
    // The height gained over the ramp's 4 units of run, about 6.93. The box passed to the build
    // reaches up to 8 for this reason; `k_Box` ends at 4 and would cut the ramp off.
    const float rise = std::tan(60.0f * 3.14159265f / 180.0f) * 4;
    ramp->setVertices({{20, 0, 0}, {24, rise, 0}, {24, rise, 10}, {20, 0, 10}});
    ramp->triangles = {0, 3, 2, 0, 2, 1};
    const std::vector sources{SourceOf(MakeFloor(0, 0, 20, 10)), SourceOf(MakeBox({0, 1.5f, 0}, {5, 1.6f, 10})),
                              SourceOf(ramp)};
    const NavMeshDataInstance instance = NavMesh::AddNavMeshData(Build(sources, Bounds({15, 3, 5}, {32, 10, 12})));
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({10, 0, 5}, hit, 0.25f, NavMesh::AllAreas));
    // The roof leaves 1.5 of headroom where the agent needs 2. The small range matters: the roof's
    // own top, at 1.6, must stay out of reach.
    EXPECT_FALSE(NavMesh::SamplePosition({2, 0, 5}, hit, 0.25f, NavMesh::AllAreas)) << "under the roof";
    // Halfway up the ramp, about 3.46 above the floor, so a range of 0.5 cannot reach the floor's
    // surface instead.
    EXPECT_FALSE(NavMesh::SamplePosition({22, rise / 2, 5}, hit, 0.5f, NavMesh::AllAreas)) << "on the ramp";
    instance.Remove();
}

} // namespace

} // namespace Engine
