/*
 * Checks height maps from storage to use: building and growing, bilinear sampling, the run-based
 * file format, the pool, the neighbour search and filling from a node list. MapOf builds maps in
 * memory, while FileOf and Read build file bytes by hand and parse them, so that damaged input can
 * be tested without a disk. A cell has ground when its height is above -10000, and the samplings,
 * file runs and neighbour searches all rest on that rule. The two bilinear samplings are compared
 * bit by bit, including the static scratch corners.
 */
#include "Base/Errors.h"
#include "Base/IO/File.h"
#include "SceneSystem/Runtime/GridMap/ASNodeInfoList.h"
#include "SceneSystem/Runtime/GridMap/PmrHeightMapFile.h"
#include "SceneSystem/Runtime/GridMap/PmrHeightMapPool.h"
#include "SceneSystem/Runtime/GridMap/PmrHeightMapUtils.h"
#include "SceneSystem/Tests/GridMap/SamplingAnswer.h"
#include "TestSupport/AllocationCounter.h"
#include "TestSupport/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <limits>
#include <random>

namespace Palomir
{
namespace
{

/// A height map of the given cells, all others without ground.
Ref<PmrHeightMap> MapOf(int width, int height, std::initializer_list<std::tuple<int, int, float>> cells)
{
    const auto map = New<PmrHeightMap>();
    map->Build(width, height);
    for (const auto& [x, z, h] : cells)
    {
        map->Set(x, z, h);
    }
    return map;
}

// Writes both headers and then the values of `rest` as they are. A column is its x and its number
// of runs, and a run is its first z and its length, followed by the heights. `lines` is not
// checked against `rest`, so the two can be made to disagree.
Bytes FileOf(std::uint16_t width, std::uint16_t height, std::uint16_t lines, const std::vector<std::uint16_t>& rest,
             HeightMapType type = HeightMapType::TypeBitmap)
{
    MemoryStream stream;
    BinaryWriter writer(stream);
    HeightMapFileHeader{"{}", type}.WriteTo(writer);
    HeightMapContentHeader{width, height, lines, 0}.WriteTo(writer);
    for (const std::uint16_t value : rest)
    {
        writer.Write<std::uint16_t>(value);
    }
    return stream.TakeBytes();
}

// Gives an empty reference for a file type that is not supported and lets the FormatError of a
// damaged file through.
Ref<PmrHeightMap> Read(const Bytes& bytes)
{
    BinaryReader reader(bytes);
    return PmrHeightMapFile::CreateFromBinaryReader(reader);
}

TEST(PmrHeightMap, BilinearSamplingFillsMissingCornersFromTheirRowOrTheOther)
{
    const auto full = MapOf(20, 20, {{10, 3, 1.0f}, {11, 3, 3.0f}, {10, 4, 5.0f}, {11, 4, 11.0f}});
    HeightChunkMap record;
    ASSERT_TRUE(full->GetBilinear(10.5f, 3.25f, record));
    // Along x by 0.5: 2 and 8; then along z by 0.25.
    EXPECT_EQ(record, (HeightChunkMap{10, 3, 3.5f}));

    const auto single = MapOf(20, 20, {{11, 4, 7.0f}});
    // With one corner on the ground its height is taken as it is, and the position in the record
    // is (0, 0) instead of the sampled cell (10, 3).
    ASSERT_TRUE(single->GetBilinear(10.5f, 3.25f, record));
    EXPECT_EQ(record, (HeightChunkMap{0, 0, 7.0f}));

    // The near row is missing: both of its slots copy slot 3, then the interpolation runs as usual: a = 6 and
    // b = 2 + 0.25 × 4 = 3, so halfway along z gives 4.5.
    const auto farRow = MapOf(20, 20, {{10, 4, 2.0f}, {11, 4, 6.0f}});
    ASSERT_TRUE(farRow->GetBilinear(10.25f, 3.5f, record));
    EXPECT_EQ(record, (HeightChunkMap{10, 3, 4.5f}));

    // Slot 1 missing copies slot 0; slot 2 missing copies slot 3.
    const auto diagonal = MapOf(20, 20, {{10, 3, 2.0f}, {11, 4, 6.0f}});
    // The near row becomes 2 and 2, the far row 6 and 6, so halfway along z the height is 4.
    ASSERT_TRUE(diagonal->GetBilinear(10.5f, 3.5f, record));
    EXPECT_EQ(record.height, 4.0f);

    const HeightChunkMap untouched{9, 8, 7.0f};
    record = untouched;
    // A failed sampling leaves the record alone, unlike Get, which overwrites it on a miss.
    EXPECT_FALSE(single->GetBilinear(2.5f, 2.5f, record));
    EXPECT_EQ(record, untouched);
    EXPECT_FALSE(single->GetBilinear(std::numeric_limits<float>::max(), -1e30f, record));
}

/// The points a sampling is checked at: a grid of steps of a quarter cell from two cells before the map to two past
/// it, every cell edge and the half-way points included, then the points that lie on no cell.
std::vector<std::pair<float, float>> SamplingPoints(int side)
{
    std::vector<std::pair<float, float>> points;
    // A quarter is exact in binary, so the steps do not drift and the loop really hits the whole
    // and half positions.
    for (float x = -2.0f; x <= static_cast<float>(side) + 2.0f; x += 0.25f)
    {
        for (float z = -2.0f; z <= static_cast<float>(side) + 2.0f; z += 0.25f)
        {
            points.emplace_back(x, z);
        }
    }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float huge = std::numeric_limits<float>::max();
    // The largest float below 1: its cell is 0, with a fraction as close to 1 as a float allows.
    const float below = std::nextafter(1.0f, 0.0f);
    for (const auto point : {std::pair{nan, 1.0f},
                             {1.0f, nan},
                             {huge, 1.0f},
                             {-huge, 1.0f},
                             {1.0f, huge},
                             {below, below},
                             {static_cast<float>(side) - 1.0f - 1e-6f, 0.5f},
                             {-0.0f, -0.0f}})
    {
        points.push_back(point);
    }
    return points;
}

TEST(PmrHeightMap, BilinearSamplingGivesTheBitsOfTheGeneralSamplingEverywhere)
{
    // Random heights with holes, and a map narrower than it is tall, so that a row mix-up shows.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> height(-50.0f, 50.0f);
    std::bernoulli_distribution hole(0.2);
    const auto map = New<PmrHeightMap>();
    map->Build(9, 12);
    for (int z = 0; z < 12; ++z)
    {
        for (int x = 0; x < 9; ++x)
        {
            map->Set(x, z, hole(random) ? PmrHeightMap::k_InvaildValue : height(random));
        }
    }
    for (const auto& [x, z] : SamplingPoints(12))
    {
        // Both records start from the same values, so a sampling that finds nothing and writes
        // nothing still gives equal text.
        HeightChunkMap general{-1, -1, -1.0f};
        const bool generalFound = PmrHeightMapUtils::GetBilinear_Internal(*map, x, z, general);
        // The text is taken before the second sampling because SamplingAnswer also reads the
        // static s_HeightArray, which another sampling may overwrite.
        const std::string expected = SamplingAnswer(generalFound, general);
        HeightChunkMap own{-1, -1, -1.0f};
        const bool ownFound = map->GetBilinear(x, z, own);
        EXPECT_EQ(SamplingAnswer(ownFound, own), expected) << x << ", " << z;
    }
}

TEST(PmrHeightMap, SamplingAllocatesNothing)
{
    const auto map = MapOf(20, 20, {{10, 3, 1.0f}, {11, 4, 2.0f}});
    HeightChunkMap record;
    // Counting starts after the map is built, since building it allocates. The x values run from
    // 10.0 to 10.99 and stay between the same two columns, where two corners are missing and have
    // to be filled in.
    const TestSupport::AllocationCounter allocations;
    for (int i = 0; i < 100; ++i)
    {
        map->GetBilinear(10.0f + 0.01f * static_cast<float>(i), 3.5f, record);
    }
    EXPECT_EQ(allocations.count(), 0U);
}

TEST(PmrHeightMap, CellsAreValidAboveMinusTenThousandAndInsideTheGrid)
{
    const auto map = MapOf(4, 4, {{1, 1, -10000.0f}, {2, 1, -9999.5f}});
    HeightChunkMap record{1, 1, 1.0f};
    // Outside the grid Get returns false and resets the record to position (0, 0) and height
    // -10000.
    EXPECT_FALSE(map->Get(-1, 0, record));
    EXPECT_EQ(record, (HeightChunkMap{0, 0, -10000.0f}));
    EXPECT_FALSE(map->IsVaild(1, 1));
    EXPECT_TRUE(map->IsVaild(2, 1));
    EXPECT_FALSE(map->IsVaild(4, 0));
    // Writing outside the grid throws, while the reading calls above only answer false.
    EXPECT_THROW(map->Set(4, 0, 1.0f), RangeError);
}

TEST(PmrHeightMap, BuildGrowsBySteppedCapacityAndResetsOnlyTheUsedCells)
{
    // The step is n / 4 + 1, rounded with halves going to the even number, times 4: for 300 that
    // is 76 × 4 = 304.
    EXPECT_EQ(PmrHeightMap::Enlarge(300), 304);
    EXPECT_EQ(PmrHeightMap::Enlarge(2), 8);  // 1.5 goes to 2
    EXPECT_EQ(PmrHeightMap::Enlarge(6), 8);  // 2.5 goes to 2
    EXPECT_EQ(PmrHeightMap::Enlarge(9), 12); // 3.25 goes to 3

    const auto map = New<PmrHeightMap>();
    map->Build(100, 100);
    // The capacity is a side length, not a cell count, and 256 already covers a side of 100.
    EXPECT_EQ(map->capacitySize(), 256);
    map->Build(300, 10);
    // The longer side decides: 300 is more than 256, so the capacity grows to Enlarge(300).
    EXPECT_EQ(map->capacitySize(), 304);
    for (int x = 0; x < 300; ++x)
    {
        EXPECT_FALSE(map->IsVaild(x, 9));
    }

    map->Build(10, 1);
    map->Set(5, 0, 2.0f);
    // Unlike PmrDataMap, whose old bytes survive a build, the cells of the new grid lose their
    // heights. Cell (5, 0) is index 5 and lies within the 20 cells reset here.
    map->Build(1, 20);
    HeightChunkMap record;
    map->Build(10, 1);
    // Cells 0 .. 19 were reset by the 1 × 20 build, the 10 × 1 build covers the same storage.
    EXPECT_FALSE(map->Get(5, 0, record));

    EXPECT_THROW(map->Build(-1, 5), RangeError);
    EXPECT_THROW(map->Build(50'000, 1), RangeError);
}

TEST(PmrHeightMap, FileRoundTripStoresRunsOfValidCellsOnly)
{
    const TestSupport::TemporaryFolder folder;
    const auto map = MapOf(3, 3, {{1, 0, 1.5f}, {1, 2, 2.5f}, {2, 0, 3.0f}, {2, 1, 4.0f}});
    const std::string path = folder.PathOf("height.bytes");
    map->WriteToFile(path);

    const Bytes bytes = File::ReadAllBytes(path);
    BinaryReader reader(bytes);
    const HeightMapFileHeader fileHeader = HeightMapFileHeader::CreateFrom(reader);
    // Two of the three columns hold ground. The walkable count stays 0 because Set does not count
    // cells; filling from an ASNodeInfoList does.
    EXPECT_EQ(fileHeader.header, R"({"width":3,"height":3,"vaildLineCount":2,"walkableCount":0})");
    const HeightMapContentHeader content = HeightMapContentHeader::CreateFrom(reader);
    EXPECT_EQ(content.vaildLineCount, 2);
    // Column 1: two runs of one height each.
    EXPECT_EQ(reader.Read<std::uint16_t>(), 1);
    EXPECT_EQ(reader.Read<std::uint16_t>(), 2);

    const auto read = PmrHeightMapFile::CreateFromFile(path);
    ASSERT_TRUE(read);
    for (int x = 0; x < 3; ++x)
    {
        for (int z = 0; z < 3; ++z)
        {
            HeightChunkMap expected;
            HeightChunkMap actual;
            EXPECT_EQ(map->Get(x, z, expected), read->Get(x, z, actual)) << x << ", " << z;
            EXPECT_EQ(expected, actual);
        }
    }

    // This writes over the longer file from before, so leftover bytes would show up as a remainder
    // after the headers.
    MapOf(2, 2, {})->WriteToFile(path);
    const Bytes empty = File::ReadAllBytes(path);
    BinaryReader emptyReader(empty);
    // Called only to move the reader past the file header; the content header follows directly.
    HeightMapFileHeader::CreateFrom(emptyReader);
    EXPECT_EQ(HeightMapContentHeader::CreateFrom(emptyReader).vaildLineCount, 0);
    EXPECT_EQ(emptyReader.remaining(), 0U);
}

TEST(PmrHeightMapFile, RefusesATiledFileSilentlyAndDamagedFilesWithAFormatError)
{
    // A tiled file is a known type without a reader here, so the result is empty and nothing is
    // thrown. A bitmap file without columns is still a valid map.
    EXPECT_FALSE(Read(FileOf(2, 2, 0, {}, HeightMapType::TypeTiledQuadTree)));
    EXPECT_TRUE(Read(FileOf(2, 2, 0, {})));

    const std::vector<Bytes> damaged{
        FileOf(4097, 1, 0, {}),              // more cells than the limit
        FileOf(65535, 1, 0, {}),             // the 12-byte file that once asked for 65540² cells
        FileOf(2, 2, 1, {2, 0}),             // a column past the width
        FileOf(2, 2, 1, {0, 1, 1, 2, 0, 0}), // a run past the height
        FileOf(2, 2, 3, {0, 0}),             // more columns than bytes
        FileOf(2, 2, 1, {0, 1, 0, 2, 0}),    // heights cut short
    };
    for (const Bytes& bytes : damaged)
    {
        EXPECT_THROW(Read(bytes), FormatError);
    }
    // A side of 4096 is the largest accepted, one less than the first damaged case.
    EXPECT_TRUE(Read(FileOf(4096, 1, 0, {})));
}

TEST(PmrHeightMapPool, TakesTheFirstMapOfGreaterCapacityAndEvictsTheSmallest)
{
    const auto small = PmrHeightMapPool::Get(10, 10);
    const auto large = PmrHeightMapPool::Get(500, 10);
    EXPECT_EQ(large->capacitySize(), 504);
    // The order matters: `small` goes in first and `large` last, which decides both the search
    // from the front and the fallback to the last map.
    PmrHeightMapPool::Recycle(small);
    PmrHeightMapPool::Recycle(large);

    // 256 is not greater than 256.
    EXPECT_EQ(PmrHeightMapPool::Get(256, 10), large);
    PmrHeightMapPool::Recycle(large);
    // Nothing is greater than 600: the last map.
    EXPECT_EQ(PmrHeightMapPool::Get(600, 1), large);
    // The lent map was too small and has been grown on the way out: 600 / 4 + 1 = 151, times 4 is
    // 604.
    EXPECT_EQ(large->capacitySize(), 604);
    PmrHeightMapPool::Recycle(large);

    // Two more maps of capacity 256 fill the pool; the next recycle evicts the first of the smallest, `small`.
    for (int i = 0; i < 2; ++i)
    {
        PmrHeightMapPool::Recycle(New<PmrHeightMap>());
    }
    EXPECT_THAT(PmrHeightMapPool::s_FreeList(), testing::Contains(small));
    // The pool keeps four maps. This fifth one has the same capacity as three of those in the
    // list, and among equals the oldest goes, while `large` stays.
    PmrHeightMapPool::Recycle(New<PmrHeightMap>());
    EXPECT_EQ(std::ssize(PmrHeightMapPool::s_FreeList()), 4);
    EXPECT_THAT(PmrHeightMapPool::s_FreeList(), testing::Contains(large));
    EXPECT_THAT(PmrHeightMapPool::s_FreeList(), testing::Not(testing::Contains(small)));

    // Given back twice, a map is kept once and lent once.
    PmrHeightMapPool::Recycle(large);
    EXPECT_EQ(std::ranges::count(PmrHeightMapPool::s_FreeList(), large), 1);
}

TEST(PmrHeightMapUtils, NeighboursAreTriedStraightFirst)
{
    const auto map = MapOf(5, 5, {{3, 2, 1.0f}, {3, 3, 1.0f}, {1, 1, 1.0f}});
    std::int32_t x = 0;
    std::int32_t z = 0;
    // From (2, 2) both (3, 2) and the diagonals (3, 3) and (1, 1) have ground, and the straight
    // one wins. From (2, 3) the roles of (3, 2) and (3, 3) are swapped.
    EXPECT_TRUE(PmrHeightMapUtils::GetNeighbor(*map, 2, 2, x, z));
    EXPECT_EQ(std::pair(x, z), std::pair(3, 2));
    EXPECT_TRUE(PmrHeightMapUtils::GetNeighbor(*map, 2, 3, x, z));
    EXPECT_EQ(std::pair(x, z), std::pair(3, 3));
    // None of the cells around the corner (0, 4) has ground, so the outputs are set to -1 instead
    // of keeping the last hit.
    EXPECT_FALSE(PmrHeightMapUtils::GetNeighbor(*map, 0, 4, x, z));
    EXPECT_EQ(std::pair(x, z), std::pair(-1, -1));
}

TEST(PmrHeightMapUtils, PositionsThatAreNotNumbersOrPastTheIntegersFindNoGround)
{
    // All four cells have ground, so a sample at (0.5, 0.5) would give 2.5; the positions below
    // can fail only because of their own values.
    const auto map = MapOf(2, 2, {{0, 0, 1.0f}, {1, 0, 2.0f}, {0, 1, 3.0f}, {1, 1, 4.0f}});
    constexpr float k_NaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float k_Infinity = std::numeric_limits<float>::infinity();
    // 3e9 is finite but above 2147483647, so it cannot be converted to an int32 and has to be
    // ruled out first.
    for (const auto& [x, z] : std::vector<std::pair<float, float>>{
             {k_NaN, 0.5f}, {0.5f, k_NaN}, {k_Infinity, 0.5f}, {-k_Infinity, 0.5f}, {0.5f, 3e9f}})
    {
        HeightChunkMap record{7, 8, 9.0f};
        EXPECT_FALSE(PmrHeightMapUtils::GetBilinear_Internal(*map, x, z, record)) << x << ", " << z;
        EXPECT_EQ(record.height, 9.0f) << x << ", " << z;
    }

    // Neighbours past the last or first integer lie outside the map, and the search does not wrap round to it.
    const auto edges = MapOf(1, 1, {{0, 0, 1.0f}});
    constexpr std::int32_t k_Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t k_Min = std::numeric_limits<std::int32_t>::min();
    for (const auto& [x, z] : std::vector<std::pair<std::int32_t, std::int32_t>>{{k_Max, 0}, {k_Min, 0}, {0, k_Max}})
    {
        // Starting at 0 shows that the search writes -1 itself when it fails.
        std::int32_t nextX = 0;
        std::int32_t nextZ = 0;
        EXPECT_FALSE(PmrHeightMapUtils::GetNeighbor(*edges, x, z, nextX, nextZ)) << x << ", " << z;
        EXPECT_EQ(std::pair(nextX, nextZ), std::pair(-1, -1));
    }
}

TEST(ASNodeInfoList, FillsAMapAndConvertsHeightsToFourPlaces)
{
    const auto nodes = New<ASNodeInfoList>();
    ASNodeInfoList& list = *nodes;
    list.numCol = 3;
    list.numRow = 2;
    // A node holds x, height and z in its first three values, so these fill cells (2, 1) and (0,
    // 0).
    list.nodeArray = {ASNodeInfo(2, 1.5f, 1, 0), ASNodeInfo(0, -2.0f, 0, 3)};
    const auto map = New<PmrHeightMap>();
    map->ReadFrom(list);
    EXPECT_EQ(map->walkableCount(), 2);
    EXPECT_EQ(map->width(), 3);
    EXPECT_TRUE(map->IsVaild(2, 1));
    EXPECT_FALSE(map->IsVaild(1, 1));
    // x = 3 is one past the last column of a map with three columns.
    list.nodeArray.emplace_back(3, 0.0f, 0, 0);
    EXPECT_THROW(map->ReadFrom(list), RangeError);

    // Halves go to the even last digit: 0.00005 is half a step and gives 0, while 0.00015 is one
    // and a half steps and gives 0.0002. 99.99995 carries through all its digits to 100.
    const std::pair<float, const char*> cases[] = {
        {1.23456f, "1.2346"},        {0.00005f, "0.0000"},    {0.00015f, "0.0002"}, {-2.5f, "-2.5000"},
        {1e10f, "10000000000.0000"}, {99.99995f, "100.0000"}, {1e-7f, "0.0000"},
    };
    for (const auto& [value, text] : cases)
    {
        EXPECT_EQ(ASNodeInfoList::ConvertToDecimal(value), Decimal::Parse(text)) << value;
    }
    // The text is checked as well as the value, so the result must really carry four places.
    EXPECT_EQ(ASNodeInfoList::ConvertToDecimal(1.23456f).ToString(), "1.2346");
    EXPECT_THROW(ASNodeInfoList::ConvertToDecimal(std::numeric_limits<float>::quiet_NaN()), FormatError);
}

} // namespace
} // namespace Palomir
