/*
 * Keeps walkable heights in a dense grid, samples them, and converts them from a node list and
 * from and to the height-map file. Both `ReadFrom` methods start with `Build`, which marks the
 * whole grid as without ground, and then fill in just the cells their source names. `WriteToFile`
 * goes the other way and stores runs of ground cells per column. The height alone decides whether
 * a cell has ground, so reads, blending and writing all compare it with `k_InvaildValue`.
 */
#include "SceneSystem/Runtime/GridMap/PmrHeightMap.h"

#include "Base/Errors.h"
#include "Base/IO/BinaryWriter.h"
#include "Base/IO/File.h"
#include "Base/Text/Format.h"
#include "SceneSystem/Runtime/GridMap/ASNodeInfoList.h"
#include "SceneSystem/Runtime/GridMap/PmrHeightMapFile.h"
#include "SceneSystem/Runtime/GridMap/PmrHeightMapUtils.h"

#include <algorithm>
#include <limits>

namespace Palomir
{

namespace
{

// What `Build` fills the grid with and `Get` hands out beyond its edges.
constexpr HeightChunkMap k_NoGround{0, 0, PmrHeightMap::k_InvaildValue};

/// A column index, a run count, a run start or a run length.
std::uint16_t ToFileNumber(size_t value)
{
    // The cast loses nothing for a built map: `Build` keeps the squared side within an int32, so a
    // side is at most 46340, below the 65535 that 16 bits hold.
    return static_cast<std::uint16_t>(value);
}

} // namespace

// The allocation must match the initial `m_CapacitySize`; `Build` relies on that and allocates
// nothing for sides up to 256.
PmrHeightMap::PmrHeightMap() : m_Data(static_cast<size_t>(c_DefaultSize) * c_DefaultSize)
{
}

std::int64_t PmrHeightMap::Enlarge(std::int64_t size)
{
    const std::int64_t dividend = size + c_EnLargeSize;
    std::int64_t quotient = dividend / c_EnLargeSize;
    const std::int64_t remainder = dividend % c_EnLargeSize;
    // Exactly half goes to the even quotient: size 6 gives 10 / 4 = 2 remainder 2 and stays at 8,
    // while size 10 gives 14 / 4 = 3 remainder 2 and goes up to 16.
    if (remainder * 2 > c_EnLargeSize || (remainder * 2 == c_EnLargeSize && quotient % 2 != 0))
    {
        ++quotient;
    }
    return quotient * c_EnLargeSize;
}

void PmrHeightMap::Build(std::int32_t inputWidth, std::int32_t inputHeight)
{
    if (inputWidth < 0 || inputHeight < 0)
    {
        throw RangeError(Format("A height map cannot be {0} × {1} cells", inputWidth, inputHeight));
    }
    // The larger side alone decides: a 300 × 10 grid gets a square of 304 a side, and later grids
    // with both sides up to 304 fit without growing.
    const std::int32_t size = std::max(inputWidth, inputHeight);
    if (size > m_CapacitySize)
    {
        const std::int64_t capacity = Enlarge(size);
        // Multiplied in 64 bits, and tested before any member changes.
        if (capacity * capacity > std::numeric_limits<std::int32_t>::max())
        {
            throw RangeError(Format("A height map of {0} cells a side has more cells than it can count", capacity));
        }
        m_CapacitySize = static_cast<std::int32_t>(capacity);
        m_Data.assign(static_cast<size_t>(capacity * capacity), HeightChunkMap::Default);
    }
    const size_t cellCount = static_cast<size_t>(inputWidth) * static_cast<size_t>(inputHeight);
    // Cells are packed by the new width, so the grid is the first width × height entries. Clearing
    // them removes the heights of an earlier use; entries behind them keep old content that the
    // bounds tests hide.
    std::fill_n(m_Data.begin(), cellCount, k_NoGround);
    m_Width = inputWidth;
    m_Height = inputHeight;
}

void PmrHeightMap::Set(std::int32_t x, std::int32_t y, float height)
{
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
    {
        throw RangeError(
            Format("The cell ({0}, {1}) lies outside the height map of {2} × {3}", x, y, m_Width, m_Height));
    }
    // A height of `k_InvaildValue` or below turns the cell back into one without ground.
    m_Data[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(m_Width)].height = height;
}

bool PmrHeightMap::Get(std::int32_t x, std::int32_t y, HeightChunkMap& record)
{
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
    {
        record = k_NoGround;
        return false;
    }
    record = m_Data[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(m_Width)];
    // The record is filled even when the result is false. The comparison is strict, so exactly
    // -10000 counts as no ground.
    return record.height > k_InvaildValue;
}

bool PmrHeightMap::IsVaild(std::int32_t x, std::int32_t y)
{
    HeightChunkMap record;
    return Get(x, y, record);
}

bool PmrHeightMap::GetBilinear(float fx, float fy, HeightChunkMap& record)
{
    // Where all four corners lie inside the grid and have ground, they are read straight from the cells, as `Get`
    // would give them; anywhere else the general sampling fills in the missing ones.
    PmrHeightMapUtils::Cell cell;
    // The upper limits are one short of the edge because the next column and row are read too:
    // with a width of 5, `x0` may be at most 3.
    if (PmrHeightMapUtils::CellAt(fx, fy, cell) && cell.x0 >= 0 && cell.z0 >= 0 && cell.x0 < m_Width - 1 &&
        cell.z0 < m_Height - 1)
    {
        // With a width of 5, the corner (2, 1) gives near 7 and far 12, so the cells read are 7,
        // 8, 12 and 13.
        const size_t near = static_cast<size_t>(cell.x0) + static_cast<size_t>(cell.z0) * static_cast<size_t>(m_Width);
        const size_t far = near + static_cast<size_t>(m_Width);
        const HeightChunkMap& near0 = m_Data[near];
        const HeightChunkMap& near1 = m_Data[near + 1];
        const HeightChunkMap& far0 = m_Data[far];
        const HeightChunkMap& far1 = m_Data[far + 1];
        if (near0.height > k_InvaildValue && near1.height > k_InvaildValue && far0.height > k_InvaildValue &&
            far1.height > k_InvaildValue)
        {
            PmrHeightMapUtils::BlendGround(cell, near0, near1, far0, far1, fx, fy, record);
            return true;
        }
    }
    return PmrHeightMapUtils::GetBilinear_Internal(*this, fx, fy, record);
}

void PmrHeightMap::ReadFrom(const ASNodeInfoList& nodeList)
{
    Build(nodeList.numCol, nodeList.numRow);
    // Counts nodes, not distinct cells: two nodes on one cell count twice, and the later height
    // stays.
    m_WalkableCount = static_cast<std::int32_t>(nodeList.nodeArray.size());
    for (const ASNodeInfo& node : nodeList.nodeArray)
    {
        // A node's `y` is its height, while `z` is the row.
        Set(node.x, node.z, node.y);
    }
}

void PmrHeightMap::ReadFrom(const HeightMapContentHeader& fileHeader, BinaryReader& br)
{
    // Cells that no run covers keep the no-ground value set here.
    Build(fileHeader.width, fileHeader.height);
    constexpr size_t k_ColumnHeaderSize = 4;
    constexpr size_t k_RunHeaderSize = 4;
    // Each column needs at least its index and run count, 4 bytes, so 10 columns are refused when
    // fewer than 40 bytes are left.
    br.CheckCount(fileHeader.vaildLineCount, k_ColumnHeaderSize);
    for (int line = 0; line < fileHeader.vaildLineCount; ++line)
    {
        const std::int32_t x = br.Read<std::uint16_t>();
        // The value comes from an unsigned 16-bit number, so only the upper bound needs a test.
        if (x >= m_Width)
        {
            br.Fail(Format("The column {0} lies outside the grid of {1} columns", x, m_Width));
        }
        const std::int32_t segmentCount = br.CheckCount(br.Read<std::uint16_t>(), k_RunHeaderSize);
        for (int segment = 0; segment < segmentCount; ++segment)
        {
            const std::int32_t z = br.Read<std::uint16_t>();
            const std::int32_t count = br.CheckCount(br.Read<std::uint16_t>(), sizeof(float));
            // Tested for the whole run before its first height is stored; otherwise `Set` would
            // raise a RangeError halfway through instead of a FormatError.
            if (z + count > m_Height)
            {
                br.Fail(Format("The run of {0} cells from row {1} passes the grid of {2} rows", count, z, m_Height));
            }
            for (int index = 0; index < count; ++index)
            {
                Set(x, z + index, br.Read<float>());
            }
        }
    }
}

void PmrHeightMap::WriteToFile(const std::string& filePath)
{
    // The columns are collected first because their number stands in the content header, ahead of
    // them.
    std::vector<std::pair<std::int32_t, ScanLine>> lines;
    for (std::int32_t x = 0; x < m_Width; ++x)
    {
        ScanLine line;
        ScanSegment* open = nullptr;
        for (std::int32_t z = 0; z < m_Height; ++z)
        {
            HeightChunkMap record;
            if (!Get(x, z, record))
            {
                // A gap ends the run. Ground in rows 1, 2 and 4 gives a run from row 1 with two
                // heights and one from row 4 with one.
                open = nullptr;
                continue;
            }
            if (open == nullptr)
            {
                // Adding a run may move the earlier ones in memory, so `open` is taken anew from
                // each insertion.
                open = &line.segments.emplace_back(ScanSegment{ToFileNumber(static_cast<size_t>(z)), {}});
            }
            open->heights.push_back(record.height);
        }
        if (!line.segments.empty())
        {
            lines.emplace_back(x, std::move(line));
        }
    }

    HeightMapContentHeader content;
    content.width = ToFileNumber(static_cast<size_t>(m_Width));
    content.height = ToFileNumber(static_cast<size_t>(m_Height));
    content.vaildLineCount = ToFileNumber(lines.size());
    // The stored number, not a count of the ground cells collected above.
    content.walkableCount = m_WalkableCount;

    MemoryStream stream;
    BinaryWriter writer(stream);
    // File header, content header, columns: the reader takes them in this order, with no offsets
    // to find them by.
    HeightMapFileHeader{content.ToJson(), HeightMapType::TypeBitmap}.WriteTo(writer);
    content.WriteTo(writer);
    for (const auto& [x, line] : lines)
    {
        writer.Write<std::uint16_t>(ToFileNumber(static_cast<size_t>(x)));
        writer.Write<std::uint16_t>(ToFileNumber(line.segments.size()));
        for (const ScanSegment& segment : line.segments)
        {
            writer.Write<std::uint16_t>(segment.z);
            writer.Write<std::uint16_t>(ToFileNumber(segment.heights.size()));
            for (const float height : segment.heights)
            {
                writer.Write<float>(height);
            }
        }
    }
    File::WriteAllBytes(filePath, stream.bytes());
}

} // namespace Palomir
