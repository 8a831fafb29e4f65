/*
 * Follows pooled assets through spawn, despawn and destruction, and checks the helpers that switch
 * renderers and components along the way. The fixture gives each test a woken pool with one
 * template, Spark; components added to that template before the first spawn appear in its
 * instances. Listener writes to one list shared by all its instances, so the order of calls across
 * objects can be compared. The later tests need no pool and work on plain scene objects.
 */
#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "PoolSystem/Runtime/PooledAssets/PooledComponentCache.h"
#include "PoolSystem/Runtime/PooledAssets/SceneObjectSpawnHandler.h"
#include "PoolSystem/Runtime/Renderers/RendererGroupBehaviour.h"
#include "PoolSystem/Runtime/Renderers/RendererUtils.h"
#include "PoolSystem/Tests/PoolStage.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

using namespace TestSupport;
using testing::ElementsAre;
using testing::IsEmpty;

class Listener : public Behaviour, public ISpawnPoolEventListener
{
public:
    static std::vector<std::string>& heard() { return Immortal<std::vector<std::string>, Listener>(); }

    void OnCreateFromSpawnPool(const Ref<IPooledAsset>&) override { heard().push_back("create " + name()); }
    void OnRespawnFromSpawnPool() override { heard().push_back("respawn " + name()); }

    void OnDespawnToSpawnPool() override
    {
        heard().push_back("despawn " + name());
        // Comes after the entry is written, since the action may destroy this very component.
        onDespawn.InvokeIfSet();
    }

    Action<> onDespawn;
};

PMR_REFLECT(Listener, Behaviour)
{
}

// Overrides Update with an empty body, which is what sets it apart from Listener for the component
// cache.
class Ticker : public Behaviour
{
protected:
    void Update() override {}
};

class PooledAssets : public testing::Test
{
protected:
    // Members are built in this order: the log is there to hear the pool wake, and the template
    // needs the pool.
    LogCapture log;
    const Ref<SpawnPool> pool = WakeSpawnPool("Effects");
    const Ref<TemplatePool> sparks = AddTemplate(pool, "Spark");
};

TEST_F(PooledAssets, TellTheListenersOfEachTripAndDespawnOnce)
{
    for (const char* name : {"A", "B"})
    {
        SceneObject::Create(name, sparks->templateTransform)->AddComponent<Listener>();
    }
    const auto asset = SpawnAsset(sparks);
    // Despawns the asset again from within its own despawn, which must not start a second round of
    // calls.
    asset->GetSpawnPoolEventListener<Listener>()->onDespawn = Bind(asset, &PooledAsset::Despawn);
    asset->Despawn();
    asset->Despawn();
    EXPECT_EQ(SpawnAsset(sparks), asset);

    EXPECT_EQ(asset->SpawnCount(), 2u);
    // Listeners hear of creation and respawn from first to last, but of a despawn from last to
    // first. Neither the nested nor the repeated despawn adds an entry, and a reused instance is
    // not created again.
    EXPECT_THAT(Listener::heard(),
                ElementsAre("create A", "create B", "despawn B", "despawn A", "respawn A", "respawn B"));
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(PooledAssets, SurviveAListenerThatDestroysTheInstance)
{
    const auto asset = SpawnAsset(sparks);
    asset->AddSpawnPoolEventListener<Listener>();
    // The later listener is told first, so it destroys the object while the earlier one still
    // waits for its turn.
    asset->AddSpawnPoolEventListener<Listener>()->onDespawn = [&] { DestroyImmediate(asset->sceneObject()); };
    asset->Despawn();
    EXPECT_EQ(sparks->totalCount(), 0);
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(PooledAssets, OnlyASpawnedInstanceReportsItsDestruction)
{
    const auto out = SpawnAsset(sparks);
    const auto back = SpawnAsset(sparks);
    back->Despawn();
    DestroyImmediate(out->sceneObject());
    DestroyImmediate(back->sceneObject());
    EXPECT_EQ(pool->Count(), 0);
    // An instance destroyed while out leaves the count at once. One destroyed as a spare stays
    // listed until the pool next clears its spares, and is reported then.
    EXPECT_EQ(sparks->despawnedCount(), 1);
    EXPECT_THAT(log.messages(), IsEmpty());

    pool->ClearDespawned(-1);
    EXPECT_THAT(log.messages(), ElementsAre("PrefabPool Spark inst has destroy"));
}

TEST_F(PooledAssets, LeaveThePoolAloneAfterQuitting)
{
    const auto asset = SpawnAsset(sparks);
    PooledAsset::IsApplicationQuited = true;
    asset->Despawn();
    DestroyImmediate(asset->sceneObject());
    // Once the quitting flag is set, neither the despawn nor the destruction changes the pool, so
    // the instance still counts as out.
    EXPECT_EQ(pool->Count(), 1);
}

TEST_F(PooledAssets, AnAttachmentResetsItsTransformWhenAsked)
{
    // Has to be replaced before the first spawn, as the creator decides which type of asset wraps
    // an instance.
    pool->pooledAssetCreator =
        PmrPoolSystemFactory::spawnPoolCreator()->GetPooledAssetCreator(PooledAssetType::Attachment);
    const auto asset = SpawnAsset(sparks);
    asset->transform()->setLocalScale({2, 2, 2});
    asset->needKillTween = true;
    asset->Despawn();
    SpawnAsset(sparks);
    EXPECT_THAT(asset->transform()->localScale(), IsNear(Vector3::one));
    // The request holds for one trip: the flag is cleared when the transform has been reset.
    EXPECT_FALSE(asset->needKillTween);
    // The object already carries an attachment, so asking for another type of asset on it gives
    // null.
    EXPECT_FALSE(PooledAsset::Create<EffectPooledAsset>(pool, asset->sceneObject()));
}

TEST_F(PooledAssets, ARendererGroupAppliesTheFirstVisibilityOfEachSpawn)
{
    sparks->templateObject->AddComponent<RendererGroupBehaviour>();
    SceneObject::Create("Mesh", sparks->templateTransform)->AddComponent<MeshRenderer>();
    const auto asset = SpawnAsset(sparks);
    const auto group = asset->GetBehaviour<RendererGroupBehaviour>();
    const auto mesh = asset->GetComponentInChildren<Renderer>();
    EXPECT_EQ(group->pooledAsset(), asset);

    // Asked for before the renderers are cached. The group has to remember it and apply it once
    // InitRendererLayer has cached them.
    group->SetRendererEnable(false);
    RendererUtils::InitRendererLayer(asset->sceneObject(), 3);
    EXPECT_FALSE(mesh->enabled());
    RendererUtils::InitRendererLayer(asset->sceneObject(), 4);
    // The second call finds the renderers cached and logs that, yet the new layer is still
    // applied.
    EXPECT_EQ(log.Count("CacheRenderers already called"), 1);
    EXPECT_EQ(mesh->sceneObject()->layer(), 4);

    RendererUtils::SetRendererGroupEnable(pool->spawnPoolRoot(), true);
    // Switched off behind the group's back to show whether the next call touches the renderer. The
    // group is already set to visible, so it does nothing.
    mesh->setEnabled(false);
    group->SetRendererEnable(true);
    EXPECT_FALSE(mesh->enabled());
    asset->Despawn();
    SpawnAsset(sparks);
    // A new spawn forgets the last setting, so the same value is applied again and the mesh comes
    // back on.
    group->SetRendererEnable(true);
    EXPECT_TRUE(mesh->enabled());
}

TEST(RendererUtils, ReachEveryGroupBelowAnObjectAndBoundItsRenderers)
{
    const auto root = SceneObject::Create("Root");
    root->transform()->setPosition({-1, 0, 0});
    const auto addPart = [&](Vector3 position) {
        const auto part = SceneObject::Create("Part", root->transform());
        // Sets the world position, so the root's own offset of -1 is not added to the parts.
        part->transform()->setPosition(position);
        part->AddComponent<MeshRenderer>();
        part->AddComponent<RendererGroupBehaviour>()->CacheRenderers();
        return part;
    };
    const auto shown = addPart({2, 0, 0});
    const auto hidden = addPart({0, 3, -5});
    // Hidden after its renderers were cached; the layer must reach inactive groups too.
    hidden->SetActive(false);

    RendererUtils::SetRendererGroupLayer(root, 6);
    EXPECT_EQ(shown->layer(), 6);
    EXPECT_EQ(hidden->layer(), 6);

    const Bounds all = RendererUtils::GetRendererBounds(root, true);
    // The parts alone would start at x = 0; the root's own position at x = -1 widens the box.
    // Without inactive objects, the part at (0, 3, -5) drops out and the maximum falls to (2, 0,
    // 0).
    EXPECT_THAT(all.min(), IsNear(Vector3(-1, 0, -5))) << "from the object's own position";
    EXPECT_THAT(all.max(), IsNear(Vector3(2, 3, 0)));
    EXPECT_THAT(RendererUtils::GetRendererBounds(root, false).max(), IsNear(Vector3(2, 0, 0)));
}

TEST(PooledComponents, TheCacheSwitchesOnlyWhatUpdates)
{
    const auto object = SceneObject::Create();
    const auto idle = object->AddComponent<Listener>();
    const auto ticker = object->AddComponent<Ticker>();
    const auto animator = object->AddComponent<Animator>();
    StepFrame();

    PooledComponentCache cache;
    cache.OnCreate(idle);
    cache.SetEnable(false);
    EXPECT_FALSE(animator->enabled());
    // Creation alone collects the animator but not the behaviours, so the ticker stays on.
    EXPECT_TRUE(ticker->enabled());

    // Now behaviours are collected as well, but just those that override Update: the ticker goes
    // off, and the listener stays on.
    cache.OnInitializeEditorOnly(idle);
    cache.SetEnable(false);
    EXPECT_FALSE(ticker->enabled());
    EXPECT_TRUE(idle->enabled());
}

TEST(PooledComponents, TheSpawnHandlerRestoresTheCollectedStates)
{
    const auto object = SceneObject::Create();
    const auto particles = object->AddComponent<ParticleSystem>();
    const auto shown = object->AddComponent<MeshRenderer>();
    const auto off = object->AddComponent<Ticker>();
    const auto animator = object->AddComponent<Animator>();
    off->setEnabled(false);
    animator->setEnabled(false);

    SceneObjectSpawnHandler handler;
    // Must come before Despawn, which switches everything off and would leave no former state to
    // record.
    handler.Collect(object);
    handler.Despawn();
    EXPECT_FALSE(shown->enabled() || particles->emissionEnabled || particles->playOnAwake);
    handler.Spawn();
    // The animator was off when collected and is switched on all the same, whereas the ticker that
    // was off stays off.
    EXPECT_TRUE(shown->enabled() && animator->enabled() && particles->isPlaying());
    EXPECT_FALSE(off->enabled());
}

} // namespace

} // namespace Palomir
