#pragma once

#include "Base/IO/BinaryReader.h"
#include "Base/IO/BinaryWriter.h"
#include "Base/Objects/Ref.h"

#include <cstdint>
#include <vector>

namespace Palomir
{

/// A grid of cells that either hold data or not.
class IPmrDataMap : public virtual Object
{
public:
    virtual bool IsVaild(std::int32_t x, std::int32_t y) = 0;
};

/// Per-cell byte data on the map's one-unit grid (event data, ground-effect types), row-major: cell (x, y) at
/// x + y × width. A cell of 0 holds no data. Its storage grows in steps and is reused through `PmrDataMapPool`; a
/// reused array keeps its old bytes until they are overwritten.
class PmrDataMap : public IPmrDataMap
{
public:
    /// Sizes the map, replacing the storage when it holds fewer than width × height cells. A map of no cells has no
    /// storage. Raises RangeError for a negative side or more cells than an int32 counts.
    void Build(std::int32_t inputWidth, std::int32_t inputHeight);

    /// (size + 4) / 4, rounded half to even, times 4: at least size + 2.
    static std::int64_t Enlarge(std::int64_t size);

    /// Builds the map, then reads its cells from the reader. Raises FormatError, before building, when fewer bytes are
    /// left than the cells.
    void ReadFrom(std::int32_t inputWidth, std::int32_t inputHeight, BinaryReader& reader);
    /// The cells alone.
    void WriteTo(BinaryWriter& writter) const;

    bool IsVaild(std::int32_t x, std::int32_t y) override;
    /// 0 outside the grid.
    std::uint8_t Get(std::int32_t x, std::int32_t y) const;
    bool Get(std::int32_t x, std::int32_t y, std::uint8_t& byteData) const;
    /// Raises RangeError for an index outside the grid.
    bool Get(std::int32_t index, std::uint8_t& byteData) const;
    /// Raises RangeError outside the grid.
    void Set(std::int32_t x, std::int32_t y, std::uint8_t byteData);

    /// Gives the map back to `PmrDataMapPool`.
    void Recycle();

    std::int32_t width() const { return m_Width; }
    std::int32_t height() const { return m_Height; }
    std::int32_t capacitySize() const { return m_CapacitySize; }

private:
    size_t cellCount() const { return static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height); }

    std::vector<std::uint8_t> m_Data;
    std::int32_t m_CapacitySize = 0;
    std::int32_t m_Width = 0;
    std::int32_t m_Height = 0;
};

/// The free data maps. The data-map block, at a stream's position, is an int32 width, an int32 height and then the
/// cells row by row. Main thread only.
class PmrDataMapPool
{
public:
    /// How many free maps are kept; a recycle into a full pool first drops the one of the smallest capacity.
    static inline std::int32_t maxCount = 4;

    /// The first free map that holds at least `dataSize` cells, else the last free map, else a new one; not built.
    static Ref<PmrDataMap> Get(std::int32_t dataSize);
    static void Recycle(const Ref<PmrDataMap>& map);

    /// Reads a block. A negative or overflowing size, or fewer bytes left than it names, raises FormatError before a
    /// map is taken.
    static Ref<PmrDataMap> ReadFrom(BinaryReader& reader);
    static void WriteTo(const PmrDataMap& dataMap, BinaryWriter& writter);

    static std::vector<Ref<PmrDataMap>>& s_FreeList();
};

} // namespace Palomir
