/*
 * Drives spawn pools through reuse, limits, culling, preloading, delayed despawns and teardown,
 * with time moved by stepping frames. The fixture wakes one pool, and AddTemplate gives it
 * template pools whose settings come from the spawn pool first and the test second. Instances move
 * between a spawned and a despawned list, and most checks compare those lists or their counts.
 * Many tests end by requiring an empty error log, so a path that works but complains also fails.
 */
#include "Engine/Frame/Time.h"
#include "Engine/Scenes/Instantiate.h"
#include "PoolSystem/Runtime/Registry/SpawnPoolInfo.h"
#include "PoolSystem/Runtime/SpawnPools/RuntimeTemplatePoolOptionBehaviour.h"
#include "PoolSystem/Tests/PoolStage.h"
#include "TestSupport/AllocationCounter.h"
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
using testing::StartsWith;
using testing::ThrowsMessage;

/// Forgets its own instance as soon as that is hidden.
class Forgetful : public Behaviour
{
public:
    Ref<Transform> instance;

protected:
    // Runs in the middle of a despawn. A caller that passed this member by reference sees it turn
    // null before the call is over.
    void OnDisable() override { instance = nullptr; }
};

class SpawnPools : public testing::Test
{
protected:
    Ref<Transform> Spawn(const Ref<TemplatePool>& from) const { return pool->Spawn(from->templateTransform); }

    LogCapture log;
    // The pool drops the endings of the object's name, so it is called Effect in the messages
    // below.
    const Ref<SpawnPool> pool = WakeSpawnPool("EffectPool(Clone)");
    const Ref<Transform> root = pool->spawnPoolRoot();
};

TEST_F(SpawnPools, ReuseTheInstanceDespawnedLastAndPlaceOnlyNewOnesAtTheRoot)
{
    root->setPosition({1, 2, 3});
    root->setRotation(Quaternion::Euler(0, 90, 0));
    const auto sparks = AddTemplate(pool, "Spark");
    const auto out = SpawnMany(sparks, 3);
    EXPECT_THAT(out[0]->position(), IsNear(Vector3(1, 2, 3)));
    EXPECT_THAT(out[0]->rotation(), IsNear(root->rotation()));
    const auto turned = Quaternion::Euler(0, 45, 0);
    // The fourth instance; a rotation given by the caller takes precedence over the root's.
    EXPECT_THAT(pool->Spawn(sparks->templateTransform, Vector3::one, turned)->rotation(), IsNear(turned));

    // Detached so that the despawn has to bring it back under the root.
    out[0]->SetParent(nullptr);
    pool->Despawn(out[1]);
    pool->Despawn(out[0]);
    EXPECT_FALSE(out[0]->sceneObject()->activeSelf());
    EXPECT_EQ(out[0]->parent(), root);

    const auto hand = SceneObject::Create("Hand")->transform();
    // The spare returned last is taken first, hence out[0] and not out[1]. A reused instance is
    // reset to zero and identity, not to the root's pose.
    EXPECT_EQ(pool->Spawn(sparks->templateTransform, hand), out[0]);
    EXPECT_THAT(out[0]->position(), IsNear(Vector3::zero));
    EXPECT_THAT(out[0]->rotation(), IsNear(Quaternion::identity));
    EXPECT_EQ(out[0]->parent(), hand);
    EXPECT_TRUE(out[0]->sceneObject()->activeSelf());

    // Three instances are out, listed by the time of their spawn. From index 1 they just fill the
    // four places; from index 2 they would need five.
    std::vector<Ref<Transform>> copy(4);
    pool->CopyTo(copy, 1);
    EXPECT_THAT(copy, ElementsAre(Ref<Transform>(), out[2], testing::_, out[0]));
    EXPECT_THROW(pool->CopyTo(copy, 2), RangeError);
    // The template can still be found from an instance that is back in the pool.
    EXPECT_EQ(pool->GetTemplate(out[1]->sceneObject()), sparks->templateObject);

    sparks->nameInstance(out[2]);
    // Four instances exist, so the number given is 4 + 1, padded to three digits.
    EXPECT_EQ(out[2]->name(), "Spark(Clone)005");
}

TEST_F(SpawnPools, ReportMisuseAndChangeNothing)
{
    const auto sparks = AddTemplate(pool, "Spark");
    const auto instance = Spawn(sparks);
    const auto stranger = SceneObject::Create("Stranger")->transform();
    // The first of these despawns is proper. The second and the stranger are reported, and the
    // null passes without a message, so two errors remain.
    pool->Despawn(instance);
    pool->Despawn(instance);
    pool->Despawn(stranger);
    pool->Despawn(nullptr);
    EXPECT_THAT(log.errors(), ElementsAre(StartsWith("SpawnPool Effect: Spark(Clone) has already been despawned."),
                                          "SpawnPool Effect: Stranger not found in SpawnPool"));
    EXPECT_THROW(pool->Spawn(stranger), NotImplementedError);

    // Another pool for a template that already has one. It is refused without a name and also with
    // an unused one.
    const auto second = TemplatePool::Get(sparks->templateTransform);
    EXPECT_THROW(pool->CreateTemplatePool(second), ArgumentError);
    second->templatePoolName = "Again";
    EXPECT_THROW(pool->CreateTemplatePool(second), ArgumentError);
    // Here the template is new but its name is taken, which is a different error.
    EXPECT_THROW(AddTemplate(pool, "Spark"), DuplicateKeyError);
    EXPECT_THAT(pool->templatePools(), ElementsAre(sparks));
    EXPECT_THAT([&] { pool->templates["Smoke"]; },
                ThrowsMessage<KeyError>("A Prefab with the name 'Smoke' not found. \nPrefabs=[Spark]"));

    DestroyImmediate(instance->sceneObject());
    // The spare was destroyed from outside. Spawn throws when it meets it but also drops it, so
    // the pool ends up empty instead of failing on it again.
    EXPECT_THROW(Spawn(sparks), NullReferenceError);
    EXPECT_EQ(sparks->totalCount(), 0);
}

TEST_F(SpawnPools, AtTheLimitRefuseOrTakeBackTheOldest)
{
    const auto sparks = AddTemplate(pool, "Spark");
    sparks->limitInstances = true;
    sparks->limitAmount = 2;
    const auto out = SpawnMany(sparks, 3);
    // Without limitFIFO, a spawn beyond the limit returns null.
    EXPECT_FALSE(out[2]);

    sparks->limitFIFO = true;
    // Each spawn at the limit takes back the oldest and puts it at the end, so the order goes from
    // 0, 1 through 1, 0 and 0, 1 to 1, 0.
    EXPECT_THAT(SpawnMany(sparks, 3), ElementsAre(out[0], out[1], out[0]));
    EXPECT_EQ(pool->Count(), 2);

    // out[1] is now the oldest. Being destroyed it cannot be handed out again, so a new instance
    // takes its place.
    DestroyImmediate(out[1]->sceneObject());
    const auto replacement = Spawn(sparks);
    EXPECT_THAT(sparks->spawned(), ElementsAre(out[0], replacement));
}

TEST_F(SpawnPools, CullInPassesThenRemoveTheEmptyPoolsInOrder)
{
    // Keeps the cull delay at its base of 30 however fast the spawns come. It must be set before
    // AddTemplate, which passes the settings on.
    pool->templatePoolConfig.smartCullDelayIncr = 0;
    AddTemplate(pool, "A");
    const auto sparks = AddTemplate(pool, "Spark");
    const auto kept = AddTemplate(pool, "B", [](TemplatePool& it) { it.cullDespawned = false; });
    Spawn(AddTemplate(pool, "Smoke"));
    Spawn(kept);
    const auto out = SpawnMany(sparks, 7);
    pool->DespawnAll();

    StepFrame(29);
    EXPECT_EQ(sparks->totalCount(), 7);
    StepFrame(1);
    // A pass removes at most five, so 7 spares leave 2, and the ones returned first are kept.
    EXPECT_THAT(sparks->despawned(), ElementsAre(out[0], out[1]));
    EXPECT_FALSE(out[2]);
    StepFrame(30);
    // Smoke was emptied in the first pass and its pool is removed in the second, which also takes
    // the last two sparks. Spark's own pool therefore goes in the third. A stays because it never
    // had an instance, and B because it does not cull.
    EXPECT_EQ(pool->templates.ToString(), "[A, Spark, B]");
    StepFrame(30);
    EXPECT_THAT(pool->templatePools(), ElementsAre(pool->GetTemplatePool("A"), kept));
    EXPECT_EQ(kept->despawnedCount(), 1);
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(SpawnPools, CullPastAnInstanceThatWasDestroyedWhileBackInThePool)
{
    pool->templatePoolConfig.smartCullDelayIncr = 0;
    const auto sparks = AddTemplate(pool, "Spark");
    const auto out = SpawnMany(sparks, 3);
    pool->DespawnAll();
    DestroyImmediate(out[2]->sceneObject());

    StepFrame(30);
    // The destroyed spare is reported once and the pass goes on to the other two. Stopping at it
    // would leave them, and the pool, behind.
    EXPECT_EQ(sparks->totalCount(), 0);
    EXPECT_THAT(log.errors(), ElementsAre("Inst already Destroy Spark"));
    StepFrame(30);
    EXPECT_FALSE(pool->GetTemplatePool("Spark"));
}

TEST_F(SpawnPools, LengthenTheCullDelayWhileSpawnsComeQuickly)
{
    StepFrame(100);
    const auto sparks = AddTemplate(pool, "Spark");
    // A spawn sooner than the current delay adds 3 to it. A pause of 10 is below 30, giving 33; 40
    // is above 33 and changes nothing; 29 is below 33, giving 36.
    for (const auto& [pause, delay] : {std::pair(10.0f, 33), {40.0f, 33}, {29.0f, 36}})
    {
        StepFrame(pause);
        Spawn(sparks);
        EXPECT_EQ(sparks->runtimeCullDelay(), delay);
    }
    SpawnMany(sparks, 20);
    // Twenty quick spawns would add 60 to the 36, but the delay is capped at 60.
    EXPECT_EQ(sparks->runtimeCullDelay(), 60);

    pool->DespawnAll();
    StepFrames(2, 3);
    // Without spawns the delay shrinks again by 3 a step, here from 60 to 54, and the twenty steps
    // below end at the base of 30 rather than under it.
    EXPECT_EQ(sparks->runtimeCullDelay(), 54);
    StepFrames(20, 3);
    EXPECT_EQ(sparks->runtimeCullDelay(), 30);
}

TEST_F(SpawnPools, PreloadAtOnceWithinTheLimitOrOneAFrame)
{
    // These settings must be made in the callback, since creating the pool starts the preload.
    const auto limited = AddTemplate(pool, "Spark", [](TemplatePool& it) {
        it.preloadAmount = 5;
        it.limitInstances = true;
        it.limitAmount = 3;
    });
    // Five are wanted but the limit allows 3; the preload stops there and logs why.
    EXPECT_EQ(limited->despawnedCount(), 3);
    EXPECT_TRUE(log.Contains("SpawnPool Effect (Spark): You turned ON 'Limit Instances'"));
    limited->PreloadInstances();
    EXPECT_TRUE(log.Contains("Already preloaded!"));

    const auto spread = AddTemplate(pool, "Smoke", [](TemplatePool& it) {
        it.preloadAmount = 5;
        it.preloadTime = true;
    });
    StepFrames(3);
    // One instance a frame, so three frames give 3. Ten more frames stop at the 5 asked for.
    EXPECT_EQ(spread->despawnedCount(), 3);
    StepFrames(10);
    EXPECT_EQ(spread->despawnedCount(), 5);
}

TEST_F(SpawnPools, ASpreadPreloadWaitsForItsDelayAndGivesTheLastPortionTheRest)
{
    const auto ash = AddTemplate(pool, "Ash", [](TemplatePool& it) {
        it.preloadAmount = 5;
        it.preloadTime = true;
        // Five do not divide evenly into two frames. Two portions of 2 would stop at 4, so the
        // last one has to make 3.
        it.preloadFrames = 2;
        it.preloadDelay = 1.0f;
    });
    // Forty-five frames stay within the delay; ten more pass it and cover both portions.
    StepFrames(45);
    EXPECT_EQ(ash->totalCount(), 0);
    StepFrames(10);
    EXPECT_EQ(ash->despawnedCount(), 5);
    StepFrames(10);
    EXPECT_EQ(ash->despawnedCount(), 5);
}

TEST_F(SpawnPools, ARecycledTemplatePoolIsAsNewAndNoLongerPreloadsItsFormerTemplate)
{
    const auto former = AddTemplate(pool, "Spark", [](TemplatePool& it) {
        it.preloadAmount = 9;
        it.preloadTime = true;
        it.limitInstances = true;
    });
    // The spread preload is under way but far from its 9 instances when the pool is cleaned up.
    StepFrames(2);
    former->SelfCleanup(false);
    former->SelfCleanup(false);
    EXPECT_THAT(log.errors(), ElementsAre("prefabPool Spark already cleanup"));

    // Get hands out the cleaned pool again instead of a new one, so whatever it kept from its
    // former use would show here.
    const auto reused = TemplatePool::Get(SceneObject::CreateTemplate("Smoke")->transform());
    ASSERT_EQ(reused, former);
    EXPECT_FALSE(reused->limitInstances);
    // A pool fresh from Get has its own default of 60; the 30 seen elsewhere comes from the spawn
    // pool's settings.
    EXPECT_EQ(reused->runtimeCullDelay(), 60);
    reused->templatePoolName = "Smoke";
    pool->CreateTemplatePool(reused);
    StepFrames(10);
    // A single spare is the default preload. More would mean that the preload of the former
    // template had gone on into the reused pool.
    EXPECT_EQ(reused->despawnedCount(), 1);
}

TEST_F(SpawnPools, DespawnLaterUnlessTheInstanceWentBackBefore)
{
    const auto out = SpawnMany(AddTemplate(pool, "Spark"), 4);
    for (const auto& instance : {out[0], out[1], out[2]})
    {
        pool->Despawn(instance, 2.0f);
    }
    // A delay of zero despawns within the call; the check below runs before a frame is stepped.
    pool->Despawn(out[3], 0.0f);
    // This one goes back, and the next is destroyed, while their delayed despawns are pending.
    // Both must lapse without an error when their time comes.
    pool->Despawn(out[1]);
    DestroyImmediate(out[2]->sceneObject());
    EXPECT_FALSE(pool->IsSpawned(out[3]));

    StepFrame(1);
    EXPECT_TRUE(pool->IsSpawned(out[0]));
    StepFrame(1);
    EXPECT_FALSE(pool->IsSpawned(out[0]));
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(SpawnPools, TakeASoundBackWhenItHasStopped)
{
    const auto bells = AddTemplate(pool, "Bell");
    const auto authored = bells->templateObject->AddComponent<AudioSource>();
    authored->setClip(New<AudioClip>());
    // A looping sound does not end by itself, so it is Stop that brings the instance back.
    authored->loop = true;

    const auto source = pool->SpawnAudio(bells->templateTransform);
    StepFrames(3);
    EXPECT_EQ(pool->Count(), 1);
    source->Stop();
    StepFrame();
    EXPECT_EQ(pool->Count(), 0);
}

TEST_F(SpawnPools, AnInactiveRootHidesInstancesWithoutDeactivatingThem)
{
    const auto hidden = New<SpawnPool>();
    // These fields are set before the pool wakes, because the waking builds the root.
    hidden->inActiveRoot = true;
    hidden->templatePoolType = TemplatePoolType::InActiveRoot;
    WakeSpawnPool("Labels", hidden);

    // Spawned under the fixture's active root; under its own pool's root it would be hidden from
    // the start.
    const auto label = hidden->Spawn(AddTemplate(hidden, "Label")->templateTransform, root)->sceneObject();
    EXPECT_TRUE(label->activeInHierarchy());
    hidden->Despawn(label->transform());
    // Moving under the inactive root is what hides it. The object's own flag stays on, so a later
    // spawn does not have to activate it.
    EXPECT_TRUE(label->activeSelf());
    EXPECT_FALSE(label->activeInHierarchy());
    EXPECT_EQ(label->transform()->parent()->name(), "Labels_root");
}

TEST_F(SpawnPools, NamedOptionsReachPresentAndFuturePools)
{
    const auto option = SceneObject::Create("<Slow>", root)->AddComponent<RuntimeTemplatePoolOptionBehaviour>();
    SetField(option, "m_RuntimeTemplatePoolConfig", std::optional(TemplatePoolConfig{.cullDelay = 99}));
    // Gives the option behaviour a frame to make itself known to the pool under its object's name.
    StepFrame();

    const auto present = AddTemplate(pool, "Spark");
    pool->SetupTemplatePool("Spark", "<Slow>");
    // An unknown option leaves the settings as they are, so the 99 from the line before stays.
    pool->SetupTemplatePool("Spark", "<Unknown>");
    // No pool has this name yet. The choice is remembered and applied when the pool is added.
    pool->SetupTemplatePool("Smoke", "<Slow>");
    const auto future = AddTemplate(pool, "Smoke");
    EXPECT_EQ(present->cullDelay, 99);
    EXPECT_EQ(future->cullDelay, 99);

    // Without an option name the pool returns to the spawn pool's settings, here a delay of 30.
    pool->SetupTemplatePool("Spark");
    EXPECT_EQ(present->cullDelay, 30);
    pool->ClearRuntimeTemplatePoolConfigOfTemplate();
    EXPECT_EQ(future->cullDelay, 30);
}

TEST_F(SpawnPools, TearDownDestroysInstancesWhereverTheyAre)
{
    const auto sparks = AddTemplate(pool, "Spark");
    const auto away = SpawnAsset(sparks);
    // No longer below the root, so destroying the root alone would not reach this instance; the
    // pool has to do it.
    away->SetParent(nullptr);
    pool->Despawn(Spawn(sparks));
    const auto info = root->AddComponent<SpawnPoolInfo>();
    away->setName("Away");
    EXPECT_EQ(info->EditorGetActive(), "Spark:\n  Away");
    EXPECT_EQ(info->EditorGetInActive(), "Spark:\n  Spark(Clone)");

    DestroyImmediate(root->sceneObject());
    StepFrame();
    // The asset outlives its object and then answers with null.
    EXPECT_FALSE(away->sceneObject());
    EXPECT_EQ(PoolManager::Pools().Count(), 0);
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(SpawnPools, AWarmPoolDoesNotAllocate)
{
    const auto sparks = AddTemplate(pool, "Spark");
    // A fixed array outside the cycle, so that the test's own storage does not allocate while
    // counting.
    std::array<Ref<PooledAsset>, 50> out;
    const auto cycle = [&] {
        std::ranges::generate(out, [&] { return SpawnAsset(sparks); });
        std::ranges::for_each(out, [](const Ref<PooledAsset>& asset) { asset->Despawn(); });
        StepFrame();
    };
    // The first cycle creates the fifty instances and the second reuses them, so what grows on
    // first use has grown before the counter starts.
    cycle();
    cycle();

    const AllocationCounter allocations;
    for (int round = 0; round < 20; ++round)
    {
        cycle();
    }
    EXPECT_EQ(allocations.count(), 0u);
}

TEST_F(SpawnPools, TakeBackAnInstanceWhoseHookClearsTheCallersReference)
{
    const auto sparks = AddTemplate(pool, "Spark");
    const auto holder = Spawn(sparks)->sceneObject()->AddComponent<Forgetful>();
    holder->instance = holder->transform();
    // Despawn receives the member that OnDisable clears, so it must not rely on the caller's
    // reference once the object is hidden.
    pool->Despawn(holder->instance);
    EXPECT_EQ(pool->Count(), 0);

    // The same again for the overload that takes a parent.
    holder->instance = Spawn(sparks);
    pool->Despawn(holder->instance, pool->behaviour->inactiveRoot());
    EXPECT_EQ(pool->Count(), 0);
}

TEST_F(SpawnPools, RemovingATemplateHidesOnlyItsName)
{
    const auto sparks = AddTemplate(pool, "Spark");
    pool->RemoveTemplate(sparks);
    EXPECT_FALSE(pool->GetTemplate("Spark"));
    // Spawning goes by the template's transform, which is still known; just the lookup by name is
    // gone. Removing the template pool ends both.
    EXPECT_TRUE(Spawn(sparks));

    pool->RemoveTemplatePool(sparks);
    EXPECT_THROW(Spawn(sparks), NotImplementedError);
}

TEST_F(SpawnPools, ForgetAnInstanceThatIsDestroyedBeforeItWasEverShown)
{
    const auto hidden = New<SpawnPool>();
    hidden->inActiveRoot = true;
    const auto sparks = AddTemplate(WakeSpawnPool("Hidden", hidden), "Spark");
    // The instance lies under an inactive root and was never active in the hierarchy, yet its
    // destruction must still reach the pool.
    Destroy(SpawnAsset(sparks)->sceneObject());
    StepFrame();
    EXPECT_EQ(sparks->totalCount(), 0);
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(SpawnPools, EachCloneOfTheirComponentHasItsOwn)
{
    const auto authored = New<SpawnPool>();
    authored->templatePoolConfig.cullDelay = 7;
    // Stays asleep, so it does not register. Its clone wakes instead and takes the name Shadow,
    // with a pool of its own that has the authored settings copied into it.
    const auto original = AddAsleep<SpawnPoolBehaviour>("ShadowPool");
    SetField(original, "m_SpawnPool", std::vector{authored});
    Instantiate(original->sceneObject())->SetActive(true);

    EXPECT_NE(PoolManager::GetSpawnPool("Shadow"), authored);
    EXPECT_EQ(PoolManager::GetSpawnPool("Shadow")->templatePoolConfig.cullDelay, 7);
}

} // namespace

} // namespace Palomir
