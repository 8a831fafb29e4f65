/*
 * Checks the byte grids of the scene map: the growable PmrDataMap, its pool with the binary block
 * format, the movement test of PmrGridMap and the plain PmrSceneDataMap. Cells lie row by row, so
 * cell (x, z) has index x + z × width. The pool tests work on one static free list, so the order
 * in which maps are recycled and lent decides which object comes back.
 */
#include "Base/Errors.h"
#include "SceneSystem/Runtime/GridMap/PmrGridMap.h"
#include "SceneSystem/Runtime/GridMap/PmrHeightMap.h"
#include "SceneSystem/Runtime/GridMap/PmrSceneDataMap.h"

#include <gmock/gmock.h>

namespace Palomir
{
namespace
{

// Lays out a block as two int32 sizes followed by the raw cells. The sizes are not compared with
// the number of cells, which lets the tests build damaged blocks as well.
Bytes Block(std::int32_t width, std::int32_t height, std::vector<std::uint8_t> cells)
{
    MemoryStream stream;
    BinaryWriter writer(stream);
    writer.Write<std::int32_t>(width);
    writer.Write<std::int32_t>(height);
    writer.WriteBytes(cells);
    return stream.TakeBytes();
}

TEST(PmrDataMap, GrowsBySteppedCellCountsAndKeepsOldBytes)
{
    const auto map = New<PmrDataMap>();
    map->Build(3, 3);
    EXPECT_EQ(map->capacitySize(), 12);
    map->Set(2, 2, 9);
    // The new grid needs 10 cells and 12 are already held, so the storage stays and its bytes are
    // not cleared.
    map->Build(2, 5);
    EXPECT_EQ(map->capacitySize(), 12);
    std::uint8_t value = 0;
    EXPECT_TRUE(map->Get(8, value)); // the old cell (2, 2) of the 3-wide grid
    EXPECT_EQ(value, 9);

    const auto other = New<PmrDataMap>();
    other->Build(1, 2);
    EXPECT_EQ(other->capacitySize(), 8); // 1.5 goes to 2
    other->Build(0, 0);
    EXPECT_EQ(other->capacitySize(), 8);
    EXPECT_EQ(New<PmrDataMap>()->capacitySize(), 0);

    EXPECT_THROW(map->Build(-1, 2), RangeError);
    EXPECT_THROW(map->Build(65536, 65536), RangeError);
    // Bounds follow the grid, not the storage: x = 2 is outside a width of 2, and index 10 is past
    // the 10 cells although 12 are allocated.
    EXPECT_THROW(map->Set(2, 0, 1), RangeError);
    EXPECT_THROW(map->Get(10, value), RangeError);
}

TEST(PmrDataMap, CellsOutsideTheGridReadAsNoData)
{
    const auto map = New<PmrDataMap>();
    map->Build(2, 2);
    map->Set(1, 1, 3);
    std::uint8_t value = 7;
    EXPECT_FALSE(map->IsVaild(-1, 0));
    EXPECT_EQ(map->Get(2, 0), 0);
    // A miss still writes the output: the 7 from above becomes 0.
    EXPECT_FALSE(map->Get(2, 0, value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(map->Get(1, 1, value));
    EXPECT_TRUE(map->IsVaild(1, 1));
}

TEST(PmrDataMapPool, ReadsAndWritesBlocksAndLendsByCapacity)
{
    const Bytes block = Block(3, 2, {1, 0, 2, 0, 0, 5});
    BinaryReader reader(block);
    const auto map = PmrDataMapPool::ReadFrom(reader);
    EXPECT_EQ(map->Get(2, 0), 2);
    EXPECT_EQ(map->Get(2, 1), 5);
    EXPECT_EQ(reader.remaining(), 0U);

    MemoryStream stream;
    BinaryWriter writer(stream);
    PmrDataMapPool::WriteTo(*map, writer);
    EXPECT_EQ(stream.bytes(), block);

    const auto small = New<PmrDataMap>();
    small->Build(2, 2); // 8 cells
    const auto large = New<PmrDataMap>();
    large->Build(8, 8); // 68 cells
    large->Recycle();
    small->Recycle();
    EXPECT_EQ(PmrDataMapPool::Get(8), large); // the first in list order that holds 8
    // No free map holds 100 cells, so the one left over is lent and the list ends up empty.
    EXPECT_EQ(PmrDataMapPool::Get(100), small);
    EXPECT_EQ(std::ssize(PmrDataMapPool::s_FreeList()), 0);

    // Given back twice, a map is still lent once.
    small->Recycle();
    small->Recycle();
    EXPECT_EQ(PmrDataMapPool::Get(8), small);
    EXPECT_NE(PmrDataMapPool::Get(8), small);
}

TEST(PmrDataMapPool, RefusesADamagedBlockBeforeTouchingAPooledMap)
{
    const auto pooled = New<PmrDataMap>();
    pooled->Build(2, 2);
    pooled->Set(0, 0, 4);
    const std::vector<Bytes> damaged{
        Block(-1, 4, {}),                   // negative
        Block(65536, 65536, {}),            // overflows an int32
        Block(2, 2, {1, 2, 3}),             // a short block, once read as success
        Block(0x40000000, 0x40000000, {1}), // overflows even 64 bits of cells per int32 index
    };
    for (const Bytes& bytes : damaged)
    {
        // The map is on offer while the read fails, and must be lent again afterwards with its
        // cell unchanged. The short block begins with 1, so copying cells before checking the
        // length would replace the 4.
        pooled->Recycle();
        BinaryReader reader(bytes);
        EXPECT_THROW(PmrDataMapPool::ReadFrom(reader), FormatError);
        ASSERT_EQ(PmrDataMapPool::Get(4), pooled);
        EXPECT_EQ(pooled->Get(0, 0), 4);
    }
}

TEST(PmrGridMap, MovesOnlyWhereTheHeightMapHasGround)
{
    const auto grid = New<PmrGridMap>();
    EXPECT_FALSE(grid->CanMove(0, 0));
    EXPECT_TRUE(grid->eventDataMap());
    EXPECT_NE(grid->eventDataMap(), grid->groundEffectMap());
    const auto heights = New<PmrHeightMap>();
    heights->Build(2, 2);
    // A height of 0 counts as ground; a cell that was not set does not.
    heights->Set(1, 0, 0.0f);
    grid->setHeightMap(heights);
    EXPECT_TRUE(grid->CanMove(1, 0));
    EXPECT_FALSE(grid->CanMove(0, 0));

    std::vector<std::pair<int, int>> around;
    for (size_t k = 0; k < PmrGridMap::AROUND_X.size(); ++k)
    {
        around.emplace_back(5 + PmrGridMap::AROUND_X[k], 5 + PmrGridMap::AROUND_Z[k]);
    }
    // The offsets start at z - 1 and turn towards positive x, so even positions are straight
    // neighbours and odd ones diagonal.
    EXPECT_THAT(around, testing::ElementsAre(std::pair(5, 4), std::pair(6, 4), std::pair(6, 5), std::pair(6, 6),
                                             std::pair(5, 6), std::pair(4, 6), std::pair(4, 5), std::pair(4, 4)));
}

TEST(PmrSceneDataMap, IgnoresWritesOutsideAndReadsThemAsZero)
{
    PmrSceneDataMap map;
    map.data.assign(10, 0);
    map.width = 2;
    map.height = 5;
    map.Set(100, 7);
    map.Set(-1, 7);
    // With a width of 2, x = 3 would land on index 3, which is cell (1, 1), so x needs its own
    // check.
    map.Set(3, 0, 7);
    EXPECT_EQ(std::ranges::count(map.data, 7), 0);
    map.Set(1, 4, 6);
    EXPECT_EQ(map.Get(9), 6);
    EXPECT_EQ(map.Index(1, 4), 9);
    EXPECT_EQ(map.Get(1, 4), 6);
    EXPECT_EQ(map.Get(3, 0), 0);
    EXPECT_EQ(map.Length(), 10);
    // Reading by index throws past the end, while reading by coordinates gives 0.
    EXPECT_THROW(map.Get(10), RangeError);
}

} // namespace
} // namespace Palomir
