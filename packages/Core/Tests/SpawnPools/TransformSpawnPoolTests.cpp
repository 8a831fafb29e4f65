#include "Base/Errors.h"
#include "Core/Runtime/SpawnPools/PmrTransformSpawnPoolDictionary.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

using namespace TestSupport;

struct TransformSpawnPools : testing::Test
{
    const Ref<PmrTransformSpawnPoolDictionary> pools = New<PmrTransformSpawnPoolDictionary>();
    const Ref<Transform> root = SceneObject::Create("Root")->transform();
    const Ref<Transform> parent = SceneObject::Create("Parent")->transform();
    const Ref<PmrTransformSpawnPool> pool = pools->Create("coin", SceneObject::CreateTemplate("Coin"), root, nullptr);
    Ref<SceneObject> instance;
};

TEST_F(TransformSpawnPools, PlainSpawnLeavesAReusedInstanceInItsGroup)
{
    EXPECT_TRUE(pool->Spawn(instance));
    EXPECT_EQ(instance->transform()->parent(), root);
    pool->Despawn(instance->transform(), parent);
    EXPECT_FALSE(instance->activeSelf());

    Ref<SceneObject> reused;
    EXPECT_TRUE(pool->Spawn(reused));
    EXPECT_EQ(reused, instance);
    EXPECT_TRUE(reused->activeSelf());
    EXPECT_EQ(reused->transform()->parent(), parent);
}

TEST_F(TransformSpawnPools, PlacedSpawnsMoveAReusedInstanceUnderTheParent)
{
    const Vector3 position(1, 2, 3);
    parent->setPosition({9, 9, 9});
    EXPECT_TRUE(pool->Spawn(Vector3::zero, instance));
    const std::function<bool()> spawns[] = {
        [&] { return pool->Spawn(parent, position, instance); },
        [&] { return pool->Spawn(parent, position, Quaternion::identity, instance); },
        [&] { return pool->Spawn(parent, position, Quaternion::identity, {2, 2, 2}, instance); },
    };
    for (const auto& spawn : spawns)
    {
        pool->Despawn(instance->transform());
        EXPECT_FALSE(spawn());
        EXPECT_TRUE(instance->activeSelf());
        EXPECT_EQ(instance->transform()->parent(), parent);
        EXPECT_EQ(instance->transform()->localPosition(), position);
    }
    EXPECT_EQ(instance->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(TransformSpawnPools, AnInstanceDoesNotGrowByBeingReusedUnderAScaledParent)
{
    parent->setLocalScale({2, 2, 2});
    for (int use = 0; use < 3; ++use)
    {
        pool->Spawn(parent, Vector3::zero, Quaternion::identity, instance);
        EXPECT_EQ(instance->transform()->localScale(), Vector3::one);
        pool->Despawn(instance->transform());
    }
}

TEST_F(TransformSpawnPools, AnInstanceDestroyedWhileItWaitsIsNotHandedOut)
{
    pool->Spawn(instance);
    pool->Despawn(instance->transform(), parent);
    DestroyImmediate(parent->sceneObject());

    EXPECT_TRUE(pool->Spawn(Vector3::zero, instance));
    EXPECT_TRUE(instance);
}

TEST_F(TransformSpawnPools, ARecycledPoolComesBackEmptyAtTheSharedRoot)
{
    Ref<PmrTransformSpawnPool> found;
    EXPECT_TRUE(pools->TryGetValue("coin", found) && found == pool);
    EXPECT_THROW(pools->Create("coin", nullptr, nullptr), DuplicateKeyError);
    DestroyImmediate(PmrTransformSpawnPool::singletonTransformRoot()->sceneObject());
    Ref<SceneObject> stillOut;
    pool->Spawn(stillOut);
    pool->Spawn(instance);
    pool->Despawn(instance->transform());

    pools->OnDestroy();
    StepFrame();

    EXPECT_TRUE(stillOut && !instance);
    EXPECT_EQ(PmrTransformSpawnPool::Get(), pool);
    EXPECT_EQ(pool->spawnPoolRoot()->name(), "[PmrTransformSpawnPoolRoot]");
    EXPECT_THROW(pool->Spawn(instance), NullReferenceError);
}

} // namespace

} // namespace Palomir
