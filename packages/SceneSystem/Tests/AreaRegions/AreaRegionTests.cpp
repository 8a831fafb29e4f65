/*
 * Checks two ways of filling a region grid, the geometry helpers below them, the conversion of
 * numbers and the file format. AreaRegion::Fill writes the bounding box of a polygon, whereas
 * SEAreaRegionData::Fill tests the cells one by one; both results are read back through
 * GetRegionIdx. The file version is static, so the round trip changes it for whatever runs later
 * in the same process.
 */
#include "Base/Errors.h"
#include "Base/IO/File.h"
#include "SceneSystem/Runtime/AreaRegions/SEAreaRegionData.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Palomir
{
namespace
{

// The long side runs along x + y = 9. The cell (8, 8) is therefore in the bounding box but outside
// the triangle, which tells the two fills apart.
const std::vector<Vector2> k_Triangle{{1, 1}, {8, 1}, {1, 8}};

Ref<SEAreaRegionData> Record(std::int32_t width, std::int32_t height)
{
    const auto data = New<SEAreaRegionData>();
    data->sceneWidth = width;
    data->sceneHeight = height;
    // The cells start at 0, so a 0 read back later means that no fill wrote there.
    data->regionIdxs.assign(static_cast<size_t>(width * height), 0);
    return data;
}

TEST(AreaRegion, AnswersMinusOneOutsideTheGrid)
{
    const auto region = New<AreaRegion>(3, 10, 10);
    EXPECT_EQ(region->GetRegionIdx(10, 0), -1);
    EXPECT_EQ(region->GetRegionIdx(0, 10), -1);
    EXPECT_EQ(region->GetRegionIdx(-1, 0), -1);
    // This triangle reaches past the middle of the last cell, so it shows that index 9 can still
    // be written while 10 is already outside.
    ASSERT_TRUE(region->Fill(std::vector<Vector2>{{9, 9}, {9.5f, 9}, {9, 9.5f}}, 4));
    EXPECT_EQ(region->GetRegionIdx(9, 9), 4);
    EXPECT_EQ(region->sceneID(), 3);
}

TEST(AreaRegion, FillWritesTheWholeBoundingBoxClippedToTheGrid)
{
    const auto region = New<AreaRegion>(0, 10, 10);
    EXPECT_TRUE(region->Fill(k_Triangle, 2));
    for (const auto& [x, y] : {std::pair(1, 1), std::pair(8, 8), std::pair(8, 1), std::pair(1, 8)})
    {
        EXPECT_EQ(region->GetRegionIdx(x, y), 2) << x << ", " << y;
    }
    // The box runs from 1 to 8, so the cells just before and just after it must keep their 0.
    EXPECT_EQ(region->GetRegionIdx(0, 0), 0);
    EXPECT_EQ(region->GetRegionIdx(9, 9), 0);

    // Corners from -5 to 20 are cut to 0 to 9, and the fill still reports success.
    EXPECT_TRUE(region->Fill(std::vector<Vector2>{{-5, -5}, {20, -5}, {20, 20}}, 3));
    EXPECT_EQ(region->GetRegionIdx(0, 0), 3);
    EXPECT_EQ(region->GetRegionIdx(9, 9), 3);
    // Two points make no polygon: the call is refused, and the cell at its first point keeps the
    // 3.
    EXPECT_FALSE(region->Fill(std::vector<Vector2>{{0, 0}, {5, 5}}, 4));
    EXPECT_EQ(region->GetRegionIdx(0, 0), 3);
}

TEST(SEAreaRegionData, FillWritesOnlyCellsWhoseCornerIsInThePolygon)
{
    const auto data = Record(10, 10);
    EXPECT_TRUE(data->Fill(k_Triangle, 5));
    const auto region = New<AreaRegion>(*data);
    EXPECT_EQ(region->GetRegionIdx(8, 8), 0);
    // The three corners count as inside, and (4, 4) lies within because 4 + 4 is below 9. The cell
    // (7, 7), with a sum of 14, does not.
    for (const auto& [x, y] : {std::pair(1, 1), std::pair(8, 1), std::pair(1, 8), std::pair(4, 4)})
    {
        EXPECT_EQ(region->GetRegionIdx(x, y), 5) << x << ", " << y;
    }
    EXPECT_EQ(region->GetRegionIdx(7, 7), 0);
    EXPECT_EQ(region->sceneID(), 0);
}

TEST(AreaRegion, PointInPolygonTakesVerticesEdgesAndShiftedCrossings)
{
    const std::vector<Vector2> square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    struct Case
    {
        Vector2 point;
        float size;
        bool expected;
    };
    // Size 0 tests the bare point. With size 1 a point just right of the edge at x = 4 still
    // counts, but 5.6 is more than a whole cell away.
    const Case cases[] = {
        {{4, 4}, 0, true},    // a vertex
        {{2, 0}, 0, true},    // a horizontal edge
        {{4, 1}, 0, true},    // a vertical edge
        {{2, 2}, 0, true},    // inside
        {{6, 2}, 0, false},   // outside
        {{4.2f, 2}, 1, true}, // the cell's diagonal crosses the edge shifted by half a cell
        {{5.6f, 2}, 1, false},
    };
    for (const Case& test : cases)
    {
        EXPECT_EQ(AreaRegion::IsPointInPolygon(square, test.point, test.size), test.expected)
            << test.point.ToString() << " " << test.size;
    }
    EXPECT_FALSE(AreaRegion::IsPointInPolygon(std::vector<Vector2>{{0, 0}, {1, 1}}, {0, 0}, 1));
}

TEST(AreaRegion, SegmentsMeetExceptAtTheFirstSegmentsEnds)
{
    EXPECT_TRUE(AreaRegion::GetIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0}));
    // The line x = 3 would meet the first segment only at (3, 3), beyond its end at (2, 2).
    EXPECT_FALSE(AreaRegion::GetIntersection({0, 0}, {2, 2}, {3, 0}, {3, 5}));
    EXPECT_FALSE(AreaRegion::GetIntersection({0, 0}, {2, 0}, {0, 1}, {2, 1}));  // parallel
    EXPECT_FALSE(AreaRegion::GetIntersection({1, 1}, {1, 1}, {0, 2}, {2, 0}));  // a point
    // The ends of the first segment do not count but the start of the second does, so swapping the
    // two segments can change the answer.
    EXPECT_FALSE(AreaRegion::GetIntersection({0, 0}, {2, 2}, {0, 0}, {-2, 2})); // at a1
    EXPECT_TRUE(AreaRegion::GetIntersection({0, 0}, {2, 2}, {1, 1}, {3, -1}));  // at b1
}

TEST(AreaRegion, NumbersAreNudgedOffZeroBeforeTruncation)
{
    EXPECT_EQ(AreaRegion::double2int(2.4999995), 2);
    // Reaching 3 from here takes a nudge of at least 0.0000049. It follows the sign, so -2.9999999
    // becomes -3, and zero stays zero.
    EXPECT_EQ(AreaRegion::double2int(2.9999951), 3);
    EXPECT_EQ(AreaRegion::double2int(2.9999999), 3);
    EXPECT_EQ(AreaRegion::double2int(-2.9999999), -3);
    EXPECT_EQ(SEAreaRegionData::Double2Int(0.0), 0);
    EXPECT_TRUE(AreaRegion::fequals(0.5f, 0.5f));
    // The comparison has no tolerance: even the smallest positive float differs from zero.
    EXPECT_FALSE(SEAreaRegionData::Equals(0.0f, std::numeric_limits<float>::denorm_min()));
}

TEST(SEAreaRegionData, RoundTripsAndTakesOverTheVersionItReads)
{
    const TestSupport::LogCapture log;
    const TestSupport::TemporaryFolder folder;
    const auto data = Record(3, 2);
    data->sceneID = 12;
    data->sceneName = "forest";
    data->regionIdxs = {1, 2, 3, 4, 5, 600};
    SEAreaRegionData::FileVersion = 7;
    const std::string path = folder.PathOf("regions.bytes");
    data->SaveToFile(path);
    EXPECT_TRUE(log.Contains("SEAreaRegionData Saved to " + path));

    // Set to another value after saving, so that the 7 found after loading can only have come from
    // the file.
    SEAreaRegionData::FileVersion = 1;
    const auto read = SEAreaRegionData::LoadFromFile(path);
    EXPECT_EQ(SEAreaRegionData::FileVersion, 7);
    EXPECT_EQ(read->sceneID, 12);
    EXPECT_EQ(read->sceneName, "forest");
    EXPECT_EQ(read->sceneWidth, 3);
    EXPECT_THAT(read->regionIdxs, testing::ElementsAre(1, 2, 3, 4, 5, 600));
    // The last cell of the grid; its 600 also shows that an index may be larger than one byte
    // holds.
    EXPECT_EQ(New<AreaRegion>(*read)->GetRegionIdx(2, 1), 600);
}

Bytes RecordBytes(std::int32_t width, std::int32_t height, int cellsWritten)
{
    const auto writer = New<PmrBinaryDataWritter>();
    for (const int value : {1, 2})
    {
        writer->Write(value);
    }
    writer->Write(std::string_view("scene"));
    writer->Write(width);
    writer->Write(height);
    // The number of cells is independent of the sizes written above, so a record can claim more
    // cells than it carries.
    for (int cell = 0; cell < cellsWritten; ++cell)
    {
        writer->Write(cell);
    }
    return writer->bytes();
}

TEST(SEAreaRegionData, RefusesSizesThatTheBytesCannotHold)
{
    // Both 65536 * 65536 and -65536 * -65536 are 2^32, which wraps to 0 in 32 bits, so checking
    // the product alone would let them pass. The 1000 * 1000 record claims a million cells and
    // brings ten.
    for (const auto& [width, height, cells] :
         {std::tuple(-1, 2, 0), std::tuple(65536, 65536, 0), std::tuple(1000, 1000, 10), std::tuple(-65536, -65536, 0)})
    {
        const auto data = New<SEAreaRegionData>();
        const auto reader = New<PmrBinaryDataReader>(RecordBytes(width, height, cells));
        EXPECT_THROW(data->Read(*reader), FormatError) << width << " × " << height;
        // A refused record must leave no partly filled grid behind.
        EXPECT_TRUE(data->regionIdxs.empty());
    }
}

} // namespace
} // namespace Palomir
