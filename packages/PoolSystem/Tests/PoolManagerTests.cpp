/*
 * Checks the registry of spawn pools by name, its delegates for new registrations, and the ways to
 * clear spares across pools. Pools enter the registry by waking a behaviour on a scene object and
 * leave it when that object is destroyed, so tests load and unload them that way. The state of the
 * registry is read back through its text form, which lists names in order of registration or
 * creation.
 */
#include "Core/Tests/TestApplication.h"
#include "Engine/Application/Application.h"
#include "PoolSystem/Runtime/Registry/PoolSystemGameStateUpdateEvent.h"
#include "PoolSystem/Tests/PoolStage.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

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

// Spawns both instances before returning them, so the pool ends with two spares; spawning and
// returning in turn would reuse one.
Ref<TemplatePool> AddWithSpares(const Ref<SpawnPool>& pool, const std::string& name, bool cullsItself = true)
{
    auto templatePool = AddTemplate(pool, name, [&](TemplatePool& it) { it.cullSelfWhenEmpty = cullsItself; });
    for (const Ref<Transform>& instance : SpawnMany(templatePool, 2))
    {
        pool->Despawn(instance);
    }
    return templatePool;
}

TEST(PoolManager, KeepsTheFirstPoolOfANameEvenWhenTheDuplicateGoes)
{
    const LogCapture log;
    const auto first = WakeSpawnPool("Effects");
    // The duplicate never got the name, so its destruction must not remove the first pool's entry.
    DestroyImmediate(WakeSpawnPool("Effects")->spawnPoolRoot()->sceneObject());

    EXPECT_EQ(PoolManager::GetSpawnPool("Effects"), first);
    EXPECT_THAT(log.errors(), ElementsAre(StartsWith("A pool with the name 'Effects' already exists.")));
    EXPECT_THAT([] { PoolManager::GetSpawnPool("X"); },
                ThrowsMessage<KeyError>("GetSpawnPool unable to find SpawnPool X"));
    EXPECT_THAT([] { PoolManager::Pools()["X"]; },
                ThrowsMessage<KeyError>("A Pool with the name 'X' not found. \nPools=[Effects]"));
}

TEST(PoolManager, APoolWithoutAProviderNamesTheMissingProvider)
{
    const LogCapture log;
    // Built by hand because WakeSpawnPool would set a provider. The pool's name comes from the
    // object's, without the ending: EffectsPool gives Effects.
    const auto owner = TestSupport::AddAsleep<SpawnPoolBehaviour>("EffectsPool");
    TestSupport::SetField(owner, "m_SpawnPool", std::vector{New<SpawnPool>()});
    owner->sceneObject()->SetActive(true);

    EXPECT_THAT(log.errors(), ElementsAre(testing::AllOf(testing::HasSubstr("SpawnPool Effects cannot start"),
                                                         testing::HasSubstr("PmrPoolSystemFactory::SetProvider"))));
}

TEST(PoolManager, AnnouncesEveryRegistrationUntilTheDelegateIsRemoved)
{
    const LogCapture log;
    int calls = 0;
    // Kept in a variable, since removal needs the same delegate that was added.
    const SpawnPoolsDict::OnCreatedDelegate count = [&](const Ref<SpawnPool>&) { ++calls; };
    // Destroying the pool frees the name; a second wake would otherwise be reported as a
    // duplicate.
    const auto loadAndUnload = [] { DestroyImmediate(WakeSpawnPool("Effects")->spawnPoolRoot()->sceneObject()); };
    EXPECT_THROW(PoolManager::Pools().RemoveOnCreatedDelegate("Effects", count), KeyError);

    PoolManager::Pools().AddOnCreatedDelegate("Effects", count);
    loadAndUnload();
    loadAndUnload();
    PoolManager::Pools().RemoveOnCreatedDelegate("Effects", count);
    loadAndUnload();
    // Three loads, but the last comes after the removal. The delegate outlives the pools, so the
    // second load is announced without adding it again.
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST(PoolManager, ADelegateMayChangeTheRegistryWhileItIsCalled)
{
    std::vector<std::string> calls;
    SpawnPoolsDict& pools = PoolManager::Pools();
    // Declared before it is assigned, because the function refers to itself by reference in order
    // to be removed.
    SpawnPoolsDict::OnCreatedDelegate once;
    once = [&](const Ref<SpawnPool>& pool) {
        calls.push_back(pool->poolName);
        pools.RemoveOnCreatedDelegate("Effects", once);
        pools.AddOnCreatedDelegate("Effects", [&](const Ref<SpawnPool>&) { calls.emplace_back("later"); });
        WakeSpawnPool("Shadows");
    };
    pools.AddOnCreatedDelegate("Effects", once);
    const auto effects = WakeSpawnPool("Effects");
    // The delegate added during the call must wait for the next registration, even though it has
    // the same key. Waking Shadows inside the call must not disturb the round either.
    EXPECT_THAT(calls, ElementsAre("Effects"));
    EXPECT_EQ(pools.ToString(), "[Effects, Shadows]");

    DestroyImmediate(effects->spawnPoolRoot()->sceneObject());
    WakeSpawnPool("Effects");
    EXPECT_THAT(calls, ElementsAre("Effects", "later"));
}

TEST(PoolManager, LowMemoryClearsSelfCullingPoolsAndForceClearsTheChosenOthers)
{
    TestApplication::Create();
    // Without this listener the low memory notice would not reach the pools.
    PmrApplication::ListenApplicationEvent(New<PoolSystemGameStateUpdateEvent>());
    const auto pool = WakeSpawnPool("Effects");
    AddWithSpares(pool, "Idle");
    const auto stubborn = AddWithSpares(pool, "Stubborn", false);
    const auto busy = AddWithSpares(pool, "Busy");
    // Takes one of the two spares, which leaves Busy with one instance out and one spare.
    SpawnMany(busy, 1);

    PoolManager::ClearDespawned(0);
    EXPECT_EQ(busy->totalCount(), 2);
    Application::NotifyLowMemory();
    // Idle lost its spares and then itself. Busy lost its spare but stays for the instance that is
    // out, and Stubborn is passed over with both spares.
    EXPECT_EQ(pool->templates.ToString(), "[Stubborn, Busy]");
    EXPECT_EQ(busy->totalCount(), 1);

    // An empty list of names chooses no pool, whereas leaving the list out, as below, chooses them
    // all.
    PoolManager::ForceClearDespawned(-1, true, std::vector<std::string>());
    EXPECT_EQ(stubborn->totalCount(), 2);
    PoolManager::ForceClearDespawned(-1, true);
    EXPECT_EQ(pool->templates.ToString(), "[Busy]");
}

TEST(PoolManager, ReleasesThePoolsSpawnedFromLongestAgo)
{
    const auto pool = WakeSpawnPool("Effects");
    const auto pinned = WakeSpawnPool("Pinned");
    pinned->dontGC = true;
    AddTemplate(pool, "Never");
    StepFrame(1);
    AddWithSpares(pinned, "Oldest");
    const auto renewed = AddWithSpares(pool, "Renewed");
    for (const char* name : {"Old", "Older", "Recent"})
    {
        StepFrame(1);
        AddWithSpares(pool, name);
    }
    StepFrame(1);
    // One more trip renews the time of the last spawn, so Renewed becomes the youngest.
    pool->Despawn(pool->Spawn(renewed->templateTransform));

    // Counting steps, the last spawns are Old 2, Older 3, Recent 4 and Renewed 5, so the two to go
    // are Old and Older. Never has no spawn to judge by, and the pinned pool is exempt despite
    // holding the oldest.
    PoolManager::SearchOldTemplatePoolAndClear(2);
    EXPECT_EQ(pool->templates.ToString(), "[Never, Renewed, Recent]");
    EXPECT_EQ(pinned->templates.Count(), 1);
}

} // namespace

} // namespace Palomir
