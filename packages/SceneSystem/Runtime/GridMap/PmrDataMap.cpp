/*
 * Sizes byte grids, reads and writes their cells, and lends spare grids out again so that their
 * storage is reused. A load starts in the pool's `ReadFrom`, which checks the two sizes, picks a
 * free map and lets that map build itself and copy its cells. `Get` and `Recycle` share one free
 * list. A map taken straight from `Get` still has its previous size and bytes, so `Build` must
 * come before any cell access.
 */
#include "SceneSystem/Runtime/GridMap/PmrDataMap.h"

#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Text/Format.h"
#include "SceneSystem/Runtime/GridMap/PmrHeightMap.h"

#include <algorithm>
#include <limits>

namespace Palomir
{

void PmrDataMap::Build(std::int32_t inputWidth, std::int32_t inputHeight)
{
    if (inputWidth < 0 || inputHeight < 0)
    {
        throw RangeError(Format("A data map cannot be {0} × {1} cells", inputWidth, inputHeight));
    }
    // The product is taken in 64 bits, as two int32 sides can overflow 32. A 5 × 2 map needs 10
    // cells, and on empty storage `Enlarge` makes that 16.
    const std::int64_t cells = static_cast<std::int64_t>(inputWidth) * inputHeight;
    if (m_CapacitySize < cells)
    {
        const std::int64_t capacity = Enlarge(cells);
        // Tested before anything is assigned, so a refused size leaves the map as it was.
        if (capacity > std::numeric_limits<std::int32_t>::max())
        {
            throw RangeError(
                Format("A data map of {0} × {1} cells has more than it can count", inputWidth, inputHeight));
        }
        m_Data = std::vector<std::uint8_t>(static_cast<size_t>(capacity));
    }
    m_Width = inputWidth;
    m_Height = inputHeight;
    m_CapacitySize = static_cast<std::int32_t>(m_Data.size());
}

std::int64_t PmrDataMap::Enlarge(std::int64_t size)
{
    return PmrHeightMap::Enlarge(size);
}

void PmrDataMap::ReadFrom(std::int32_t inputWidth, std::int32_t inputHeight, BinaryReader& reader)
{
    const std::int64_t cells = static_cast<std::int64_t>(inputWidth) * inputHeight;
    // The signs need their own test: two negative sides give a positive product that could pass
    // the comparison with the bytes left.
    if (inputWidth < 0 || inputHeight < 0 || static_cast<std::uint64_t>(cells) > reader.remaining())
    {
        reader.Fail(Format("A data map of {0} × {1} cells does not fit the {2} bytes left", inputWidth, inputHeight,
                           reader.remaining()));
    }
    Build(inputWidth, inputHeight);
    const ByteSpan bytes = reader.ReadSpan(cellCount());
    // Overwrites every cell of the new grid, so no byte of an earlier use shows through.
    std::ranges::copy(bytes, m_Data.begin());
}

void PmrDataMap::WriteTo(BinaryWriter& writter) const
{
    // Stops at width × height; the spare capacity behind the cells is not written.
    writter.WriteBytes({m_Data.data(), cellCount()});
}

bool PmrDataMap::IsVaild(std::int32_t x, std::int32_t y)
{
    return Get(x, y) != 0;
}

std::uint8_t PmrDataMap::Get(std::int32_t x, std::int32_t y) const
{
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
    {
        return 0;
    }
    // The stride is the current width, not the capacity: with a width of 5, cell (2, 3) is byte
    // 17.
    return m_Data[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(m_Width)];
}

bool PmrDataMap::Get(std::int32_t x, std::int32_t y, std::uint8_t& byteData) const
{
    byteData = Get(x, y);
    return byteData != 0;
}

bool PmrDataMap::Get(std::int32_t index, std::uint8_t& byteData) const
{
    // The limit is the cell count, not the vector's size, because the spare bytes behind the grid
    // are no cells.
    if (index < 0 || static_cast<size_t>(index) >= cellCount())
    {
        throw RangeError(Format("The cell {0} lies outside the data map of {1} cells", index, cellCount()));
    }
    byteData = m_Data[static_cast<size_t>(index)];
    return byteData != 0;
}

void PmrDataMap::Set(std::int32_t x, std::int32_t y, std::uint8_t byteData)
{
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
    {
        throw RangeError(Format("The cell ({0}, {1}) lies outside the data map of {2} × {3}", x, y, m_Width, m_Height));
    }
    m_Data[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(m_Width)] = byteData;
}

void PmrDataMap::Recycle()
{
    // From here on the map may be lent to another caller, so whoever recycles it must stop using
    // it.
    PmrDataMapPool::Recycle(this);
}

std::vector<Ref<PmrDataMap>>& PmrDataMapPool::s_FreeList()
{
    return Immortal<std::vector<Ref<PmrDataMap>>, PmrDataMapPool>();
}

Ref<PmrDataMap> PmrDataMapPool::Get(std::int32_t dataSize)
{
    std::vector<Ref<PmrDataMap>>& freeList = s_FreeList();
    if (freeList.empty())
    {
        return New<PmrDataMap>();
    }
    // First fit, not best fit: with capacities 8, 100 and 16 and a request for 10, the map of 100
    // is taken.
    auto taken = std::ranges::find_if(
        freeList, [dataSize](const Ref<PmrDataMap>& free) { return free->capacitySize() >= dataSize; });
    if (taken == freeList.end())
    {
        // The list is not empty here, so a last element exists. That map is too small, and its
        // `Build` will replace the storage.
        taken = freeList.end() - 1;
    }
    // The reference is copied before the erase, which destroys the list's own one and invalidates
    // the iterator.
    const Ref<PmrDataMap> map = *taken;
    freeList.erase(taken);
    return map;
}

void PmrDataMapPool::Recycle(const Ref<PmrDataMap>& map)
{
    std::vector<Ref<PmrDataMap>>& freeList = s_FreeList();
    // A map given back twice would later be lent to two callers at once.
    if (std::ranges::find(freeList, map) != freeList.end())
    {
        return;
    }
    // `maxCount` can be changed; at 0 or below an empty list would pass the first test, and
    // `min_element` would then return the end, which `erase` does not accept.
    if (std::ssize(freeList) >= maxCount && !freeList.empty())
    {
        freeList.erase(
            std::ranges::min_element(freeList, {}, [](const Ref<PmrDataMap>& free) { return free->capacitySize(); }));
    }
    freeList.push_back(map);
}

Ref<PmrDataMap> PmrDataMapPool::ReadFrom(BinaryReader& reader)
{
    const std::int32_t width = reader.Read<std::int32_t>();
    const std::int32_t height = reader.Read<std::int32_t>();
    const std::int64_t cells = static_cast<std::int64_t>(width) * height;
    // The int32 limit keeps the cast in the call to `Get` from cutting the count. Both sizes are
    // already consumed, so `remaining` covers just what follows them.
    if (width < 0 || height < 0 || cells > std::numeric_limits<std::int32_t>::max() ||
        static_cast<std::uint64_t>(cells) > reader.remaining())
    {
        reader.Fail(
            Format("A data map of {0} × {1} cells does not fit the {2} bytes left", width, height, reader.remaining()));
    }
    const Ref<PmrDataMap> map = Get(static_cast<std::int32_t>(cells));
    map->ReadFrom(width, height, reader);
    return map;
}

void PmrDataMapPool::WriteTo(const PmrDataMap& dataMap, BinaryWriter& writter)
{
    // Width before height, the order in which `ReadFrom` takes them.
    writter.Write<std::int32_t>(dataMap.width());
    writter.Write<std::int32_t>(dataMap.height());
    dataMap.WriteTo(writter);
}

} // namespace Palomir
