/*
 * Checks three ways of lending memory again: arrays kept by length, lists that are valid for one
 * frame, and objects sorted into buckets by byte size. The tests recycle or push storage, take it
 * back, and compare data pointers, byte totals and contents to tell reuse from new allocation. The
 * array pools are reached through shared instances, so their state outlives a single call and the
 * tests empty them before they end. The per-frame lists need a running application, whose frame
 * step takes them back.
 */
#include "Core/Runtime/Pools/ArrayPool.h"
#include "Core/Runtime/Pools/MemoryObjectPoolManager.h"
#include "Core/Runtime/Pools/OneFrameListPool.h"
#include "Core/Tests/TestApplication.h"
#include "Engine/Application/Application.h"
#include "Engine/Rendering/Material.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

using testing::ElementsAre;

TEST(ArrayPool, LendsTheSameArrayAgainUntilMemoryIsLow)
{
    ArrayPool::Recycle(std::vector<int>(10));
    std::vector<int> array = ArrayPool::Get<int>(10, false);
    EXPECT_EQ(ArrayPoolDictionary<int>::Instance()->arrayLengthCount(), 0);
    const int* storage = array.data();
    array[0] = 7;

    // The order matters: the pass without clearing must still see the 7, and the pass with
    // clearing then wipes it. An int takes 4 bytes, so ten of them make the 40 counted while the
    // array is in the pool.
    for (const bool clearData : {false, true})
    {
        ArrayPool::Recycle(std::move(array));
        EXPECT_EQ(ArrayPool::totalSizeInBytes(), 40);
        array = ArrayPool::Get<int>(10, clearData);
        EXPECT_EQ(array.data(), storage);
        EXPECT_EQ(array[0], clearData ? 0 : 7);
    }

    array[1] = 5;
    // The first two elements are kept and the old storage of ten goes back to the pool, which is
    // why the summary again shows 40 bytes. Its use count of 3 is the first Get plus the two in
    // the loop.
    ArrayPool::Resize(array, 2);
    EXPECT_THAT(array, ElementsAre(0, 5));
    EXPECT_EQ(ArrayPool::Summary(), Format("ArrayPool total memory 40\n\t{0}[] count = (1) total memory = (4,40) "
                                           "useCount = (3)\n",
                                           TypeOf<int>().name()));
    Application::NotifyLowMemory();
    EXPECT_EQ(ArrayPool::totalSizeInBytes(), 0);
    EXPECT_EQ(ArrayPoolDictionary<int>::Instance()->arrayLengthCount(), 0);
}

TEST(ArrayPool, DropsWhatExceedsItsLimitsAndEvictsTheLeastUsedLength)
{
    const auto pool = ArrayPoolDictionary<int>::Instance();
    pool->Recycle(std::vector<int>(70'000));
    EXPECT_EQ(pool->arrayLengthCount(), 0);
    for (int i = 0; i < 70; ++i)
    {
        pool->Recycle(std::vector<int>(8));
    }
    // Of the 70 arrays offered, 65 stay, each 8 * 4 = 32 bytes.
    EXPECT_EQ(pool->totalSizeInBytes(), 65 * 32);

    // Length 1 is empty and 2 is used less than 8, so 2 goes first, then 8.
    pool->maxArraySizeCount = 3;
    pool->Recycle(std::vector<int>(1));
    pool->Recycle(std::vector<int>(2));
    for (const int length : {1, 8, 8})
    {
        pool->Get(length, false);
    }
    pool->Recycle(std::vector<int>(8));
    // Two of the 65 arrays were borrowed and one came back, which makes 64. The eviction takes one
    // of them along with the array of length 2, leaving 63.
    EXPECT_EQ(pool->totalSizeInBytes(), 63 * 32);
    pool->ReleaseUnusedMemory();
    EXPECT_EQ(pool->totalSizeInBytes(), 0);
    EXPECT_EQ(pool->arrayLengthCount(), 1);
}

TEST(ArrayPool, ElementSizesComeFromTheTableOrTheKindOfType)
{
    // The value 3 is easy to recognise below, where the lookup for a Ref to the type finds the
    // same entry. A type that already has an entry cannot be registered again.
    ArrayPool::RegisterArrayDataTypeSize(TypeOf<Component>(), {.dataSizeInBytes = 3});
    EXPECT_THROW(ArrayPool::RegisterArrayDataTypeSize(TypeOf<float>(), {}), DuplicateKeyError);

    const std::pair<const Type*, int> cases[] = {{&TypeOf<Vector3>(), 12},      {&TypeOf<Color32>(), 4},
                                                 {&TypeOf<Ref<Material>>(), 8}, {&TypeOf<Quaternion>(), 8},
                                                 {&TypeOf<Ref<Object>>(), 32},  {&TypeOf<std::string>(), 32},
                                                 {&TypeOf<Ref<Component>>(), 3}};
    for (const auto& [type, size] : cases)
    {
        EXPECT_EQ(ArrayPool::GetInitializeParameters(*type).dataSizeInBytes, size) << type->fullName();
    }
}

TEST(OneFrameListPool, ListsAreDistinctAndTakenBackAtTheEndOfTheFrame)
{
    // This must run before the application is created, since Get refuses to lend a list without
    // one.
    EXPECT_THROW(OneFrameListPool<int>::Get(), InvalidOperationError);
    TestApplication::Create();

    std::vector<int>& first = OneFrameListPool<int>::Get();
    first.push_back(1);
    // Many more lists are taken while the first reference is held, so it must stay valid and
    // unshared as the pool grows.
    for (int i = 0; i < 300; ++i)
    {
        OneFrameListPool<int>::Get().push_back(2);
    }
    EXPECT_THAT(first, ElementsAre(1));

    TestSupport::StepFrame();
    EXPECT_TRUE(first.empty());
    // The list taken back went to the general list pool with its storage, so the next list from
    // there already has capacity.
    EXPECT_GT(ListPool<int>::Get().capacity(), 0U);
}

TEST(OneFrameListPool, ReleasesAtMostOnceAFrame)
{
    TestApplication::Create();
    const auto pool = New<OneFrameListPool_Internal<int>>();
    // The first tick uses up this frame's release, so the second one, still in the same frame,
    // must leave the borrowed list alone.
    pool->OnTick();
    std::vector<int>& list = pool->Get();
    list.push_back(1);

    pool->OnTick();

    EXPECT_THAT(list, ElementsAre(1));
}

// Only reports the size it is given, so the buckets can be tested without real memory.
struct Buffer : IMemoryObject
{
    explicit Buffer(int size) : size(size) {}
    int ByteLength() const override { return size; }

    int size;
};

TEST(MemoryObjectPoolManager, TakesFromTheNearestBucketBelowAndElseAbove)
{
    // Four buckets of 1024 start at 3072, 2048, 1024 and 0, and the first has no upper bound. The
    // sizes 5000, 2100, 1500 and 10 land in one each, while -1 is not kept.
    MemoryObjectPoolManager<Buffer> manager(1024, 4, 1);
    for (const int size : {5000, 2100, 1500, 10, -1})
    {
        manager.Push(New<Buffer>(size), size);
    }
    EXPECT_EQ(manager.objectCount(), 4);

    Ref<Buffer> taken;
    // Asking for 2000 yields 1500, so a caller may get less than it asked for. Asking for 500
    // finds the two lowest buckets empty by then and moves up to 2100.
    for (const auto [asked, given] : {std::pair(2000, 1500), {0, 10}, {500, 2100}, {0, 5000}})
    {
        ASSERT_TRUE(manager.Pop(asked, taken));
        EXPECT_EQ(taken->size, given);
    }
    EXPECT_FALSE(manager.Pop(0, taken));
    // A failed Pop also resets the output, so the previous object does not linger in it.
    EXPECT_FALSE(taken);
    EXPECT_EQ(manager.byteLength, 0);
}

TEST(MemoryObjectPoolManager, PrintsItsBuckets)
{
    MemoryObjectPoolManager<Buffer> manager(100, 2, 0);
    // Buckets are listed from the highest bound down; 2048 lies above 100 and falls into index 0.
    manager.Push(New<Buffer>(2048), 2048);

    EXPECT_EQ(manager.PrintPool(), "内存池块:\n"
                                   "\tindex=0 above=100 count=1 dataSize=2048 (2.0kb)\n"
                                   "\tindex=1 above=0 count=0 dataSize=0 (0.0kb)\n"
                                   "Total data size : 2048 (2.0kb)\n");
}

} // namespace

} // namespace Palomir
