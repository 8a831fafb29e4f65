/*
 * Covers the object pools: a plain pool with a limit, its statistics, pools looked up by key or by
 * run-time type, scratch lists, and a pointer that notices when its target is destroyed. The tests
 * take an object, recycle it and take it again, then compare identity to see whether it was
 * reused. Two small types that count their resets stand for pooled objects. Several pools are
 * shared instances, so within a test the order of the first Get and the first Recycle decides what
 * is kept.
 */
#include "Core/Runtime/Pools/PmrPoolObjectPtr.h"
#include "Core/Runtime/Pools/TempList.h"
#include "Core/Runtime/Pools/TypeObjectPoolDictionary.h"
#include "Engine/Scenes/Behaviour.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir
{
namespace
{

using namespace TestSupport;

using testing::ElementsAre;

// Counts its resets, which shows whether a pool reset an object it was given.
struct PooledThing : IRecyclableObject
{
    void OnRecycle() override { ++recycled; }

    int recycled = 0;
};

// Adds nothing; it exists so that the run-time type differs from the base.
struct OtherThing : PooledThing
{
};

TEST(ObjectPool, KeepsItsMaximumPlusOneAndDropsTheRestAtTheEndOfTheFrame)
{
    const auto pool = New<ObjectPool<PooledThing>>(2);
    std::vector<Ref<PooledThing>> things(5);
    std::ranges::generate(things, [&] { return ObjectPoolExtensions::Get(pool); });
    const Weak dropped = things.back();
    int actions = 0;
    for (auto& thing : things)
    {
        // Each handle is moved in so that no other strong reference remains; otherwise the weak
        // one could not show when the surplus object is let go. The callback runs for the three
        // objects kept, not for the two dropped.
        pool->Recycle(std::move(thing), [&](const auto&) { ++actions; });
    }
    EXPECT_EQ(pool->countInactive(), 3);
    EXPECT_EQ(pool->countAll(), 3);
    EXPECT_EQ(actions, 3);
    EXPECT_TRUE(dropped);
    StepFrame();
    EXPECT_FALSE(dropped);
}

TEST(ObjectPool, ReusesElementsAndIgnoresASecondRelease)
{
    const LogCapture log;
    const auto pool = New<ObjectPool<PooledThing>>(8);
    std::vector<bool> wasNew;
    const auto onGet = [&](const Ref<PooledThing>&, bool isNew) { wasNew.push_back(isNew); };
    const auto thing = ObjectPoolExtensions::Get(pool, onGet);
    EXPECT_TRUE(pool->Recycle(thing));
    // The second release is refused with a log message. Were it accepted, the pool could lend one
    // object to two users.
    EXPECT_FALSE(pool->Recycle(thing));
    EXPECT_EQ(log.Count("already released to pool."), 1);
    EXPECT_EQ(ObjectPoolExtensions::Get(pool, onGet), thing);
    EXPECT_THAT(wasNew, ElementsAre(true, false));
    // The pool is empty again here. Pop takes only what is stored, whereas Get creates an object
    // when there is none.
    EXPECT_THROW(pool->Pop(), InvalidOperationError);
}

TEST(ObjectPool, StatisticsListPoolsInOrderAndClearingKeepsTheTotal)
{
    const auto first = New<ObjectPool<PooledThing>>("A", 8);
    New<ObjectPool<PooledThing>>("B", 8);
    first->Recycle(ObjectPoolExtensions::Get(first));
    // Clearing empties the inactive list but leaves the total at 1. Active is the total minus the
    // inactive, so the cleared object shows as active=1.
    ObjectPoolStatistics::ClearObjectPools();
    std::string text;
    ObjectPoolStatistics::GetStatistics(text);
    EXPECT_EQ(text, "ObjectPools:\n\tA : active=1,inactive=0,countAll=1,\n\tB : active=0,inactive=0,countAll=0,\n");
}

TEST(ObjectPool, TheRecyclablePoolAlwaysResetsAndTheDictionaryOnlyWhatItKeeps)
{
    const auto thing = ObjectRecyclablePool<PooledThing>::Get();
    ObjectRecyclablePool<PooledThing>::Recycle(thing);
    EXPECT_EQ(ObjectRecyclablePool<PooledThing>::Get(), thing);
    EXPECT_EQ(thing->recycled, 1);

    const auto dictionary = RecyclableObjectDictionary::Instance();
    // The dictionary has no pool for this type until the first Get, so this recycle keeps nothing
    // and skips the reset. After that Get the same call stores the object and resets it.
    dictionary->Recycle(thing);
    EXPECT_EQ(thing->recycled, 1);
    EXPECT_NE(dictionary->Get<PooledThing>(), thing);
    dictionary->Recycle(thing);
    EXPECT_EQ(thing->recycled, 2);
    EXPECT_EQ(dictionary->Get<PooledThing>(), thing);
}

TEST(ObjectPool, ADictionaryPoolsByKey)
{
    const auto pools = New<ObjectPoolDictionary<int, PooledThing>>(4);
    std::string calls;
    pools->setOnGetNewObject([&](int key, const auto&) { calls += Format("new{0} ", key); });
    pools->setOnGetPooledObject([&](int key, const auto&) { calls += Format("old{0} ", key); });
    const auto thing = pools->Get(7);
    // Nothing was ever taken under key 8, so no pool exists for it and the object is not kept; the
    // summary lists key 7 alone.
    pools->Recycle(8, thing);
    pools->Recycle(7, thing);
    std::string text;
    pools->GetSummary(text);
    EXPECT_THAT(text, testing::EndsWith(" : \n\t7 : PooledThing@7 : active=0,inactive=1,all=1\n"));
    // The pooled object is taken out and its callback runs, but it is not of the requested type,
    // so the result is null.
    EXPECT_FALSE(pools->Get<OtherThing>(7));
    EXPECT_EQ(calls, "new7 old7 ");
}

TEST(ObjectPool, ObjectsReturnToThePoolOfTheirRunTimeType)
{
    const auto pools = TypeObjectPoolDictionary::Instance();
    const auto thing = pools->Get(TypeOf<OtherThing>());
    // The object goes back by what it is, not by its base type, so the base type's pool does not
    // hand it out.
    pools->Recycle(thing);
    EXPECT_NE(pools->Get(TypeOf<PooledThing>()), thing);
    EXPECT_EQ(pools->Get(TypeOf<OtherThing>()), thing);
}

TEST(ObjectPool, ScratchListsComeBackEmptyWithTheirStorage)
{
    TempList<int>::Get().push_back(1);
    EXPECT_TRUE(TempList<int>::Get().empty());

    // The three values are gone on the next Get, but the room for them remains.
    ListPool<int>::Release({1, 2, 3});
    const std::vector<int> list = ListPool<int>::Get();
    EXPECT_TRUE(list.empty());
    EXPECT_GE(list.capacity(), 3u);
}

TEST(ObjectPool, AGuardedPointerNoticesADestroyedComponent)
{
    const auto component = SceneObject::Create()->AddComponent<Behaviour>();
    const auto pointer = New<PmrPoolObjectPtr<Behaviour>>(component);
    pointer->EditModeCallTargetGuard();
    DestroyImmediate(component);
    // Destroying the component leaves the pointer with a target that is no longer alive, and the
    // guard reports that. Clean removes the target altogether, after which there is nothing to
    // guard and the same call passes.
    EXPECT_THROW(pointer->EditModeCallTargetGuard(), NullReferenceError);
    pointer->Clean();
    EXPECT_FALSE(pointer->isTargetVaild());
    pointer->EditModeCallTargetGuard();
}

} // namespace
} // namespace Palomir
