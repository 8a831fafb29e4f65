/*
 * Checks when an asset builds its spawn pools, when it replaces them, and what becomes of their
 * instances when it is destroyed. `OpenDataAsset` exposes the initialization and turns a failed
 * lookup into an empty `Ref`.
 */
#include "Base/Errors.h"
#include "DataStructure/Runtime/Assets/DataSourceAsset.h"
#include "TestSupport/Frames.h"

#include <gtest/gtest.h>

namespace Palomir
{

namespace
{

using enum PmrEngineObjectType;

class OpenDataAsset : public DataSourceAsset
{
public:
    using DataSourceAsset::LazyInitialize;

    Ref<PmrTransformSpawnPool> PoolOf(std::string_view name) const
    {
        Ref<PmrTransformSpawnPool> pool;
        return GetSpawnPool(name, pool) ? pool : nullptr;
    }
};

TEST(DataSourceAsset, BuildsAPoolPerTemplateOnceUntilItIsEdited)
{
    const auto spark = SceneObject::CreateTemplate("Spark");
    const auto asset = CreateAsset<OpenDataAsset>();
    // The first reference gives no name, so its pool is found under the template's own, "Spark".
    asset->setEngineObjectReference(
        {{spark, TypeTemplate}, {spark, TypeSceneObject, "Plain"}, {New<TextAsset>(), TypeTemplate, "Text"}});
    EXPECT_THROW(asset->PoolOf("Spark"), NullReferenceError);

    asset->LazyInitialize();
    const auto pool = asset->PoolOf("Spark");
    asset->LazyInitialize();
    EXPECT_EQ(asset->PoolOf("Spark"), pool);
    EXPECT_EQ(pool->template_, spark);
    EXPECT_FALSE(asset->PoolOf("Plain"));
    // A text asset marked as a template still gets a pool, but one with an empty `template_`.
    EXPECT_FALSE(asset->PoolOf("Text")->template_);

    asset->OnValidate();
    asset->LazyInitialize();
    EXPECT_NE(asset->PoolOf("Spark"), pool);
}

TEST(DataSourceAsset, KeepsThePoolsBeforeADuplicateNameAndRecyclesThemWhenDestroyed)
{
    const auto spark = SceneObject::CreateTemplate("Spark");
    const auto asset = CreateAsset<OpenDataAsset>();
    asset->setEngineObjectReference({{spark, TypeTemplate}, {spark, TypeTemplate}});
    EXPECT_THROW(asset->LazyInitialize(), DuplicateKeyError);
    // The failed call counts as the initialization: this one does not meet the duplicate again,
    // and the first pool stays usable.
    EXPECT_NO_THROW(asset->LazyInitialize());

    Ref<SceneObject> instance;
    asset->PoolOf("Spark")->Spawn(instance);
    asset->PoolOf("Spark")->Despawn(instance->transform());
    DestroyImmediate(asset);
    TestSupport::StepFrame();
    EXPECT_FALSE(instance);
}

} // namespace

} // namespace Palomir
