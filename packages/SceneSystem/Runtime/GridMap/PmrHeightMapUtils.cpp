/*
 * Reads heights between grid cells and looks for a usable cell next to a given one, asking the map
 * itself about each cell. The bilinear sampling finds the cell, reads its four corners into the
 * shared scratch array, fills the missing ones and blends the result. A second sampling begun in
 * between would overwrite those corners.
 */
#include "SceneSystem/Runtime/GridMap/PmrHeightMapUtils.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Palomir
{

bool PmrHeightMapUtils::GetBilinear_Internal(IHeightMap& map, float x, float z, HeightChunkMap& record)
{
    Cell cell;
    if (!CellAt(x, z, cell))
    {
        return false;
    }
    const std::int32_t x0 = cell.x0;
    const std::int32_t z0 = cell.z0;
    // A corner past the last int32 lies outside every grid, as the last one does.
    const std::int32_t x1 = x0 == std::numeric_limits<std::int32_t>::max() ? x0 : x0 + 1;
    const std::int32_t z1 = z0 == std::numeric_limits<std::int32_t>::max() ? z0 : z0 + 1;
    std::array<HeightChunkMap, 4>& corners = s_HeightArray;
    // Braced initialisers run left to right, so the slots fill in order: 0 and 1 are the row z0, 2
    // and 3 the row z1.
    const std::array<bool, 4> valid{map.Get(x0, z0, corners[0]), map.Get(x1, z0, corners[1]),
                                    map.Get(x0, z1, corners[2]), map.Get(x1, z1, corners[3])};
    const int validCount = static_cast<int>(std::ranges::count(valid, true));
    if (validCount == 0)
    {
        return false;
    }
    if (validCount == 1)
    {
        record = corners[static_cast<size_t>(std::ranges::find(valid, true) - valid.begin())];
        return true;
    }
    if (validCount < 4)
    {
        // Each row prefers its x1 corner as the source. With only corners 1 and 2 valid, at
        // heights 4 and 8, slot 0 becomes 4 and slot 3 becomes 8, so the middle of the cell gives
        // 6.
        const HeightChunkMap* nearSource = valid[1] ? &corners[1] : (valid[0] ? &corners[0] : nullptr);
        const HeightChunkMap* farSource = valid[3] ? &corners[3] : (valid[2] ? &corners[2] : nullptr);
        // Copied by value: a source may itself be a slot that is filled before it is read.
        const HeightChunkMap nearFill = nearSource != nullptr ? *nearSource : *farSource;
        // At least two corners are valid here, so one of the two sources is set whenever the other
        // is null.
        const HeightChunkMap farFill = farSource != nullptr ? *farSource : *nearSource;
        for (size_t slot = 0; slot < corners.size(); ++slot)
        {
            if (!valid[slot])
            {
                corners[slot] = slot < 2 ? nearFill : farFill;
            }
        }
    }
    record = {x0, z0,
              BlendCorners(corners[0].height, corners[1].height, corners[2].height, corners[3].height, x, z, cell)};
    return true;
}

bool PmrHeightMapUtils::GetNeighbor(IHeightMap& map, std::int32_t x, std::int32_t z, std::int32_t& nextX,
                                    std::int32_t& nextZ)
{
    for (size_t pair = 0; pair < s_NeighborIndex.size(); pair += 2)
    {
        // A neighbour past the first or last integer lies outside every map.
        const std::int64_t wideX = static_cast<std::int64_t>(x) + s_NeighborIndex[pair];
        // The sum is taken in 64 bits, since x or z at the end of the int32 range would overflow.
        const std::int64_t wideZ = static_cast<std::int64_t>(z) + s_NeighborIndex[pair + 1];
        if (!std::in_range<std::int32_t>(wideX) || !std::in_range<std::int32_t>(wideZ))
        {
            continue;
        }
        const auto candidateX = static_cast<std::int32_t>(wideX);
        const auto candidateZ = static_cast<std::int32_t>(wideZ);
        if (map.IsVaild(candidateX, candidateZ))
        {
            nextX = candidateX;
            nextZ = candidateZ;
            return true;
        }
    }
    nextX = -1;
    nextZ = -1;
    return false;
}

} // namespace Palomir
