#include "Base/Text/Format.h"
#include "Engine/Navigation/NavMeshBuilder.h"
#include "SceneSystem/Runtime/Navigation/NavMeshPathEx.h"
#include "SceneSystem/Runtime/Navigation/NavPath.h"
#include "SceneSystem/Runtime/Services/EmptyMapManagerService.h"
#include "SceneSystem/Runtime/Services/SceneSystemLocator.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/MathsMatchers.h"
#include "TestSupport/Meshes.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace Palomir
{

namespace
{

using TestSupport::MakeBox;

using namespace TestSupport;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr float k_Voxel = 0.5f / 3.0f;
/// Surface edges fall on the build's voxel grid, and the surface lies on top of the voxels the ground filled.
constexpr float k_EdgeTolerance = 1.5f * k_Voxel;
constexpr float k_HeightTolerance = 0.15f;

auto IsOnSurfaceNear(Vector3 expected)
{
    return testing::AllOf(testing::Field(&Vector3::x, testing::FloatNear(expected.x, k_EdgeTolerance)),
                          testing::Field(&Vector3::y, testing::FloatNear(expected.y, k_HeightTolerance)),
                          testing::Field(&Vector3::z, testing::FloatNear(expected.z, k_EdgeTolerance)));
}

/// A map manager that answers nothing but the ground heights its kind gives.
class GroundServiceBase : public IMapManagerService
{
public:
    bool isSceneReadyInGameLogic() const override { return true; }
    void AddSESphere(const Ref<SceneSystem::SceneEditor::SEVisibleSphere>&) override {}
    void RemoveSESphere(const Ref<SceneSystem::SceneEditor::SEVisibleSphere>&) override {}
    void AddTriggerredObj(std::int32_t, const Ref<DynamicObjBase>&) override {}
    void RemoveTriggerredObj(std::int32_t, const Ref<DynamicObjBase>&) override {}
    void AttachToLODRoot(const Ref<Transform>&, std::int32_t) override {}
    void OnAreaTriggerEvent(std::int32_t, std::int32_t, std::int32_t) override {}
    void ShowNavMeshObstacle(const Ref<SceneSystem::SceneEditor::SETriggerRectData>&, bool) override {}
    bool isDetectgroundWhenStand() const override { return false; }
    void setIsDetectgroundWhenStand(bool) override {}
    void Release() override {}
};

/// Ground at height 0 over x and z from -10 to 40, none elsewhere.
class GroundService final : public GroundServiceBase
{
public:
    bool DetectGroundHeight(float x, float z, HeightChunkMap& sample) override
    {
        if (x < -10 || x > 40 || z < -10 || z > 40)
        {
            return false;
        }
        sample = {static_cast<std::int32_t>(x), static_cast<std::int32_t>(z), 0.0f};
        return true;
    }
};

/// Ground like `GroundService`, that hands its slot to a fresh service while it answers.
class ReplacingGroundService final : public GroundServiceBase
{
public:
    bool DetectGroundHeight(float x, float z, HeightChunkMap& sample) override
    {
        SceneSystemLocator::setMapManagerService(New<GroundService>());
        sample = {static_cast<std::int32_t>(x), static_cast<std::int32_t>(z), m_Height};
        return true;
    }

private:
    float m_Height = 0.0f;
};

/// The distance across from the wall's box (x 9.5 to 10.5, z up to 14).
float DistanceToWall(Vector3 point)
{
    const float dx = std::max({9.5f - point.x, 0.0f, point.x - 10.5f});
    const float dz = std::max(point.z - 14.0f, 0.0f);
    return std::sqrt(dx * dx + dz * dz);
}

/// The surface of a floor from (0, 0) to (20, 20) with a wall from x 9.5 to 10.5 and z 0 to 14: the agent's clearance
/// puts its edges at x 9 and 11 beside the wall and 0.5 inside the floor's border. The ground is flat at 0.
class WalledFloorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        SceneSystemLocator::setMapManagerService(New<GroundService>());
        const std::vector<NavMeshBuildSource> sources{
            {.sourceObject = MakeBox({0, -1, 0}, {20, 0, 20})},
            {.sourceObject = MakeBox({9.5f, 0, 0}, {10.5f, 3, 14})},
        };
        auto data = New<NavMeshData>();
        const auto operation = NavMeshBuilder::UpdateNavMeshDataAsync(data, NavMeshBuilder::GetSettingsByID(0), sources,
                                                                      Bounds({10, 1, 10}, {22, 6, 22}));
        ASSERT_TRUE(StepUntil([&] { return operation->isDone(); }));
        m_Instance = NavMesh::AddNavMeshData(data);
    }

    void TearDown() override { m_Instance.Remove(); }

    NavMeshDataInstance m_Instance;
    Ref<NavMeshPathEx> m_Path = New<NavMeshPathEx>();
};

TEST_F(WalledFloorTest, GroundHeightsSnapOntoTheSurface)
{
    struct Case
    {
        const char* name;
        Vector3 pos;
        bool isTerrain;
        Vector3 answer;
    };
    const Case cases[] = {
        {"on the floor", {4, 7, 4}, true, {4, 0, 4}},
        {"no ground", {-20, 3, 4}, false, {-20, 3, 4}},
        {"ground but no surface near", {10, 3, 5}, false, {10, 0, 5}},
        {"at the border", {0.55f, 3, 4}, true, {0.6f, 0, 4}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        bool isTerrain = !test.isTerrain;
        EXPECT_THAT(NavPath::TerrainHeight(test.pos, isTerrain, NavMesh::AllAreas), IsOnSurfaceNear(test.answer));
        EXPECT_EQ(isTerrain, test.isTerrain);
        isTerrain = !test.isTerrain;
        EXPECT_THAT(m_Path->TerrainPosition(test.pos, isTerrain), IsOnSurfaceNear(test.answer));
        EXPECT_EQ(isTerrain, test.isTerrain);
    }
    // Outside the areas asked for there is no surface.
    bool isTerrain = true;
    EXPECT_THAT(NavPath::TerrainPosition(Vector2(4, 4), isTerrain, ~1), IsNear(Vector3(4, 0, 4)));
    EXPECT_FALSE(isTerrain);

    // The surface's corner, 0.28 away across from a point off both borders, is inside the search box but too far.
    NavMeshHit corner;
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0, 0}, corner, 1, NavMesh::AllAreas));
    const Vector3 answer = NavPath::TerrainHeight(corner.position - Vector3(0.2f, 0, 0.2f), isTerrain, -1);
    EXPECT_THAT(answer, IsNear(corner.position, 1e-3f));
    EXPECT_FALSE(isTerrain);
    EXPECT_THAT(NavPath::navPathHeightChunkMap(), testing::Field(&HeightChunkMap::height, 0.0f));

    // The empty map manager says there is ground and leaves the sample alone: its height stays what it was.
    SceneSystemLocator::setMapManagerService(New<EmptyMapManagerService>());
    HeightChunkMap sample{0, 0, 0.05f};
    EXPECT_THAT(NavPath::TerrainHeight({4, 9, 4}, isTerrain, sample, -1), IsOnSurfaceNear({4, 0, 4}));
    EXPECT_TRUE(isTerrain);
    EXPECT_EQ(sample, (HeightChunkMap{0, 0, 0.05f}));
}

TEST_F(WalledFloorTest, AStraightPathIsSteppedOnceToItsEnd)
{
    m_Path->FindPath({3, 0, 17}, {17, 0, 17}, false);
    EXPECT_THAT(m_Path->corners(), ElementsAre(IsOnSurfaceNear({3, 0, 17}), IsOnSurfaceNear({17, 0, 17})));
    Vector3 next;
    EXPECT_TRUE(m_Path->MoveToNextNode(next));
    EXPECT_THAT(next, IsOnSurfaceNear({17, 0, 17}));
    EXPECT_EQ(m_Path->nodeIndex(), 1);
    EXPECT_FALSE(m_Path->MoveToNextNode(next));
    EXPECT_EQ(next, Vector3::zero);
    EXPECT_EQ(m_Path->nodeIndex(), 1);

    m_Path->SetDirectPath({1, 2, 3}, {4, 5, 6});
    EXPECT_THAT(m_Path->corners(), ElementsAre(Vector3(1, 2, 3), Vector3(4, 5, 6)));
    EXPECT_EQ(m_Path->nodeIndex(), 0);
}

TEST_F(WalledFloorTest, SmoothingPushesTheCornersAroundTheWallAwayFromIt)
{
    m_Path->FindPath({5, 0, 5}, {15, 0, 5}, true);
    const std::vector<Vector3> raw = m_Path->corners();
    ASSERT_GE(raw.size(), 4u);
    for (std::size_t index = 1; index + 1 < raw.size(); ++index)
    {
        EXPECT_NEAR(DistanceToWall(raw[index]), 0.5f + k_Voxel / 2, k_EdgeTolerance);
    }
    // A second smoothing is none: the path was marked smoothed.
    m_Path->SmoothPath();
    EXPECT_EQ(m_Path->corners(), raw);

    m_Path->FindPath({5, 0, 5}, {15, 0, 5}, false);
    const std::vector<Vector3>& smoothed = m_Path->corners();
    ASSERT_EQ(smoothed.size(), raw.size());
    EXPECT_EQ(smoothed.front(), raw.front());
    EXPECT_EQ(smoothed.back(), raw.back());
    EXPECT_NE(smoothed, raw);
    for (std::size_t index = 1; index < smoothed.size(); ++index)
    {
        SCOPED_TRACE(index);
        NavMeshHit hit;
        EXPECT_FALSE(NavMesh::Raycast(smoothed[index - 1], smoothed[index], hit, NavMesh::AllAreas));
        if (index + 1 < smoothed.size())
        {
            // Pushed away from the wall, by no more than the push across the bend.
            EXPECT_GE(DistanceToWall(smoothed[index]), DistanceToWall(raw[index]) - 1e-3f);
            EXPECT_LE(Vector3::Distance(smoothed[index], raw[index]), 2 + k_EdgeTolerance);
        }
    }
}

TEST_F(WalledFloorTest, ACornerNearAnEdgeMovesToTheMiddleOfWhatIsOpenAcross)
{
    // 1 from the edge at x 9 with open surface on the other side: A stops at the edge (1 away), B is 2 out, and the
    // candidate is halfway, 1.5 from the edge.
    Vector3 candidate;
    EXPECT_TRUE(m_Path->SmoothPosition({8, 0, 3}, {8, 0, 5}, {8, 0, 7}, 2, candidate));
    EXPECT_THAT(candidate, IsOnSurfaceNear({7.5f, 0, 5}));
    // A straight run across: no side, so both points stay put.
    EXPECT_TRUE(m_Path->SmoothPosition({4, 0, 5}, {5, 0, 5}, {5, 0, 5}, 2, candidate));
    EXPECT_THAT(candidate, IsOnSurfaceNear({5, 0, 5}));

    Vector3 point(6, 4, 6);
    EXPECT_TRUE(m_Path->SampleCanMove(point));
    EXPECT_THAT(point, IsOnSurfaceNear({6, 0, 6}));
    point = {10, 4, 6};
    EXPECT_FALSE(m_Path->SampleCanMove(point));
}

TEST_F(WalledFloorTest, PathsFallBackToTheGroundUnderTheTarget)
{
    // Too high above the floor to be on the surface, but the ground under it is.
    m_Path->FindPath({2, 0, 5}, {6, 3, 5}, false);
    EXPECT_THAT(m_Path->corners(), ElementsAre(IsOnSurfaceNear({2, 0, 5}), IsOnSurfaceNear({6, 0, 5})));

    // Inside the wall there is ground but no surface: no path, and nothing to step.
    m_Path->FindPath({2, 0, 5}, {10, 0, 5}, false);
    EXPECT_THAT(m_Path->corners(), IsEmpty());
    Vector3 next(1, 1, 1);
    EXPECT_FALSE(m_Path->MoveToNextNode(next));
    EXPECT_EQ(next, Vector3::zero);

    // Outside the path's areas even the fallback finds nothing.
    m_Path->areaMask = ~1;
    m_Path->FindPath({2, 0, 5}, {6, 3, 5}, false);
    EXPECT_THAT(m_Path->corners(), IsEmpty());
}

TEST_F(WalledFloorTest, ACornerBufferThatIsFilledGrowsAndLosesNothing)
{
    const LogCapture log;
    std::vector<Vector3>& buffer = NavMeshPathEx::s_CornerBuffer();
    EXPECT_EQ(buffer.size(), 64u);
    // A path whose corners fill the buffer exactly grows it, though nothing was lost.
    buffer.resize(2);
    m_Path->FindPath({3, 0, 17}, {17, 0, 17}, false);
    EXPECT_EQ(m_Path->corners().size(), 2u);
    EXPECT_EQ(buffer.size(), 4u);
    EXPECT_THAT(log.errors(), ElementsAre("Resize m_CornerBuffer 4"));

    // One with more corners than the buffer holds keeps them all, and grows it to twice their number.
    buffer.resize(2);
    m_Path->FindPath({5, 0, 5}, {15, 0, 5}, true);
    const std::size_t count = m_Path->corners().size();
    EXPECT_GE(count, 4u);
    EXPECT_EQ(buffer.size(), 2 * count);
    m_Path->FindPath({5, 0, 5}, {15, 0, 5}, true);
    EXPECT_EQ(m_Path->corners().size(), count);
    EXPECT_THAT(log.errors(), ElementsAre("Resize m_CornerBuffer 4", Format("Resize m_CornerBuffer {0}", 2 * count)));
}

TEST_F(WalledFloorTest, DirectionProbesStopAtEdges)
{
    Vector3 result;
    EXPECT_TRUE(m_Path->GetEnNavPositionOnDirection({5, 0, 5}, {1, 0, 0}, result, 10));
    EXPECT_THAT(result, IsOnSurfaceNear({9, 0, 5}));
    EXPECT_TRUE(m_Path->GetEnNavPositionOnDirection({5, 0, 16}, {1, 0, 0}, result, 5));
    EXPECT_EQ(result, Vector3(10, 0, 16));
    EXPECT_FALSE(m_Path->GetEnNavPositionOnDirection({-5, 0, 5}, {1, 0, 0}, result, 5));
    EXPECT_EQ(result, Vector3(-5, 0, 5));

    struct Case
    {
        const char* name;
        Vector3 position;
        Vector3 direction;
        float distance;
        AvoidResult answer;
        Vector3 result;
    };
    const Case cases[] = {
        {"open", {5, 0, 16}, {1, 0, 0}, 3, AvoidResult::eOK, {8, 0, 16}},
        {"a wall 2 away", {7, 0, 5}, {1, 0, 0}, 5, AvoidResult::eOK, {8.8f, 0, 5}},
        {"a wall 0.3 away, slanting", {8.7f, 0, 5}, {1, 0, 0.5f}, 5, AvoidResult::eRedirect, {8.9f, 0, 6.15f}},
        {"a wall 0.3 away, head on", {8.7f, 0, 5}, {1, 0, 0}, 5, AvoidResult::eStop, {}},
        {"from off the floor", {-5, 0, 5}, {1, 0, 0}, 5, AvoidResult::eStop, {}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(m_Path->AvoidObstacleOnDirection(test.position, test.direction, result, test.distance), test.answer);
        EXPECT_THAT(result, IsOnSurfaceNear(test.result));
    }
}

TEST_F(WalledFloorTest, AGroundServiceReplacedWhileItAnswersStaysAliveUntilItHasAnswered)
{
    SceneSystemLocator::setMapManagerService(New<ReplacingGroundService>());
    bool isTerrain = false;
    EXPECT_THAT(NavPath::TerrainHeight({5, 3, 5}, isTerrain, NavMesh::AllAreas), IsOnSurfaceNear({5, 0, 5}));
    EXPECT_TRUE(isTerrain);
    EXPECT_TRUE(SceneSystemLocator::mapManagerService().Is<GroundService>());
}

TEST_F(WalledFloorTest, AWalkableEndSharesABitWithTheMask)
{
    struct Case
    {
        const char* name;
        std::int32_t areaMask;
        Vector3 target;
        bool isWalkable;
    };
    const Case cases[] = {
        {"every area", -1, {15, 0, 16}, true},
        {"area 0 alone", 1, {15, 0, 16}, true},
        {"every area but area 1", ~2, {15, 0, 16}, true},
        {"without area 0", ~1, {15, 0, 16}, false},
        {"stopped by an edge", -1, {15, 0, 5}, false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        m_Path->areaMask = test.areaMask;
        NavMeshHit hit;
        EXPECT_EQ(m_Path->NavigationRaycast({5, 0, test.target.z}, test.target, hit), test.isWalkable);
    }
}

} // namespace

} // namespace Palomir
