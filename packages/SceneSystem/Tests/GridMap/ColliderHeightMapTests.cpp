#include "Base/Errors.h"
#include "Engine/DebugDrawing/Gizmos.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scenes/Scene.h"
#include "SceneSystem/Runtime/GridMap/PmrColliderHeightMap.h"
#include "SceneSystem/Runtime/GridMap/PmrHeightMapUtils.h"
#include "SceneSystem/Tests/GridMap/SamplingAnswer.h"
#include "TestSupport/AllocationCounter.h"

#include <gmock/gmock.h>

#include <limits>

namespace Palomir
{
namespace
{

/// A flat ground whose top is at the given height, over x and z from 0 to `size`.
Ref<BoxCollider> Ground(float top, float size = 300.0f)
{
    const auto object = SceneObject::Create("Ground");
    object->transform()->setPosition({size / 2.0f, top - 1.0f, size / 2.0f});
    object->transform()->setLocalScale({size, 2.0f, size});
    PmrPhysicsConst::setTouchLayerMask(1 << object->layer());
    return object->AddComponent<BoxCollider>();
}

/// Each test starts over an empty scene, so one test's ground never answers another's rays.
class ChunkMapOverGround : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const Ref<SceneObject>& root : Scenes::GetAllRootObjects())
        {
            DestroyImmediate(root);
        }
    }
};

TEST_F(ChunkMapOverGround, SamplesEachCellOnceWithARayAtItsCentre)
{
    const auto ground = Ground(3.0f);
    const auto map = New<PmrColliderHeightChunkMap>(4, 64);
    EXPECT_EQ(map->width(), 0);
    EXPECT_EQ(map->height(), 0);

    HeightChunkMap record;
    EXPECT_FALSE(map->Get(256, 0, record));
    EXPECT_EQ(record, (HeightChunkMap{0, 0, -4000.0f}));
    for (int x = 0; x < 4; ++x)
    {
        EXPECT_FALSE(map->chunk(x, 0));
    }

    EXPECT_TRUE(map->Get(70, 5, record));
    EXPECT_EQ(record, (HeightChunkMap{0, 0, 3.0f}));
    EXPECT_TRUE(map->chunk(1, 0));
    EXPECT_FALSE(map->chunk(0, 0));

    // The cached height stays, even once the ground is gone.
    DestroyImmediate(ground->sceneObject());
    EXPECT_TRUE(map->Get(70, 5, record));
    EXPECT_EQ(record.height, 3.0f);
    // A cell sampled now misses: -5000 the first time, -4000 after.
    EXPECT_FALSE(map->Get(71, 5, record));
    EXPECT_EQ(record.height, -5000.0f);
    EXPECT_FALSE(map->Get(71, 5, record));
    EXPECT_EQ(record.height, -4000.0f);
    EXPECT_FALSE(map->IsVaild(71, 5));
    map->Release();
}

TEST_F(ChunkMapOverGround, SamplesBilinearlyAndAllocatesNothingOnceCached)
{
    Ground(2.0f, 15.0f);
    const auto map = New<PmrColliderHeightChunkMap>(2, 8);
    HeightChunkMap record;
    // The cells (10, 20) and beyond lie past the ground's edge at 15: only (10, 7) and (11, 7) have ground.
    ASSERT_TRUE(map->GetBilinear(10.2f, 6.7f, record));
    EXPECT_EQ(record, (HeightChunkMap{10, 6, 2.0f}));
    EXPECT_TRUE(map->IsVaild(11, 7));

    const TestSupport::AllocationCounter allocations;
    for (int i = 0; i < 50; ++i)
    {
        map->GetBilinear(10.2f, 6.7f, record);
    }
    EXPECT_EQ(allocations.count(), 0U);
    EXPECT_FALSE(map->GetBilinear(40.0f, 40.0f, record));
    map->Release();
    EXPECT_FALSE(map->Get(10, 6, record));
}

TEST_F(ChunkMapOverGround, BilinearSamplingGivesTheBitsOfTheGeneralSamplingEverywhere)
{
    // A column of ground one cell wide for each x, each at its own height and ending at its own z, over a map of
    // 3 × 3 chunks of 4 cells: corners in one chunk and across chunks, cells not sampled yet, sampled without ground
    // and sampled with it.
    for (int column = 0; column < 12; ++column)
    {
        const float top = 0.5f * static_cast<float>(column) + (column % 2 == 0 ? 0.25f : 0.0f);
        const float length = 10.0f - static_cast<float>(column % 3);
        const auto object = SceneObject::Create("Column");
        object->transform()->setPosition({static_cast<float>(column) + 0.5f, top - 1.0f, length / 2.0f});
        object->transform()->setLocalScale({1.0f, 2.0f, length});
        object->AddComponent<BoxCollider>();
        PmrPhysicsConst::setTouchLayerMask(1 << object->layer());
    }
    const auto general = New<PmrColliderHeightChunkMap>(3, 4);
    const auto own = New<PmrColliderHeightChunkMap>(3, 4);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<std::pair<float, float>> points;
    // Twice over the map, so that the second pass finds every cell sampled.
    for (int pass = 0; pass < 2; ++pass)
    {
        for (float x = -1.5f; x <= 13.5f; x += 0.25f)
        {
            for (float z = -1.5f; z <= 13.5f; z += 0.75f)
            {
                points.emplace_back(x, z);
            }
        }
    }
    points.insert(points.end(), {{nan, 1.0f}, {1.0f, nan}, {std::numeric_limits<float>::max(), 1.0f}, {-0.0f, 11.0f}});
    for (const auto& [x, z] : points)
    {
        HeightChunkMap generalRecord{-1, -1, -1.0f};
        const bool generalFound = PmrHeightMapUtils::GetBilinear_Internal(*general, x, z, generalRecord);
        const std::string expected = SamplingAnswer(generalFound, generalRecord);
        HeightChunkMap ownRecord{-1, -1, -1.0f};
        const bool ownFound = own->GetBilinear(x, z, ownRecord);
        EXPECT_EQ(SamplingAnswer(ownFound, ownRecord), expected) << x << ", " << z;
    }
    // Both maps cast the same rays and cached the same cells.
    for (int chunk = 0; chunk < 9; ++chunk)
    {
        const Ref<PmrColliderHeightChunkMap::TiledChunk> expected = general->chunk(chunk % 3, chunk / 3);
        const Ref<PmrColliderHeightChunkMap::TiledChunk> actual = own->chunk(chunk % 3, chunk / 3);
        ASSERT_EQ(static_cast<bool>(actual), static_cast<bool>(expected)) << chunk;
        if (expected)
        {
            EXPECT_EQ(actual->data(), expected->data()) << chunk;
        }
    }
    general->Release();
    own->Release();
}

TEST_F(ChunkMapOverGround, ARealHeightOfMinusFourThousandReadsAsNoGround)
{
    Ground(-4000.0f);
    PmrPhysicsConst::setRayLength(10000.0f);
    EXPECT_EQ(PmrPhysicsConst::s_HalfRayLength, 5000.0f);
    const auto map = New<PmrColliderHeightChunkMap>(1, 8);
    HeightChunkMap record;
    EXPECT_TRUE(map->Get(1, 1, record)); // the ray's own answer
    EXPECT_FALSE(map->Get(1, 1, record));
    EXPECT_THROW(New<PmrColliderHeightChunkMap>(65536, 65536), RangeError);
    map->Release();
}

TEST_F(ChunkMapOverGround, DrawsItsChunksAndTheirGround)
{
    Ground(1.0f, 4.0f);
    const auto map = New<PmrColliderHeightChunkMap>(2, 4);
    HeightChunkMap record;
    map->Get(1, 1, record);
    map->OnDrawGizmos(nullptr);
    const auto& commands = Gizmos::commands();
    ASSERT_EQ(commands.size(), 2U);
    EXPECT_EQ(commands[0].color, Color::white);
    EXPECT_EQ(commands[0].start, Vector3(0, -0.05f, 0));
    EXPECT_EQ(commands[1].color, Color::green);
    EXPECT_EQ(commands[1].start, Vector3(1, 0.95f, 1));
    map->Release();
}

} // namespace
} // namespace Palomir
