#include "Base/Errors.h"
#include "Engine/DebugDrawing/Gizmos.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scenes/Scene.h"
#include "SceneSystem/Runtime/GridMap/PmrColliderHeightMap.h"
#include "TestSupport/AllocationCounter.h"

#include <gmock/gmock.h>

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
