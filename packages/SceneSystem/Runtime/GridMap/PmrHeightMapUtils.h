#pragma once

#include "Base/Numbers.h"
#include "SceneSystem/Runtime/GridMap/IHeightMap.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Palomir
{

/// Sampling that works on any height map through its `Get` and `IsVaild`. The scratch records are shared statics, so
/// sampling allocates nothing, runs on the main thread only and must not nest.
class PmrHeightMapUtils
{
public:
    /// The height at (x, z), interpolated between the four cells around it. Missing corners are filled from the valid
    /// ones of their own row, else of the other row; a single valid corner is the answer as its map gave it; with none,
    /// the answer is false and the record is left as it was.
    static bool GetBilinear_Internal(IHeightMap& map, float x, float z, HeightChunkMap& record);

    /// The cell a position lies in: the floors of its coordinates, and the cell's corner (x0, z0) from them.
    struct Cell
    {
        float floorX = 0.0f;
        float floorZ = 0.0f;
        std::int32_t x0 = 0;
        std::int32_t z0 = 0;
    };

    /// The cell of (x, z); false for a position that is not a number, which lies on no cell.
    static bool CellAt(float x, float z, Cell& cell)
    {
        if (std::isnan(x) || std::isnan(z))
        {
            return false;
        }
        cell.floorX = std::floor(x);
        cell.floorZ = std::floor(z);
        cell.x0 = ToInt(cell.floorX);
        cell.z0 = ToInt(cell.floorZ);
        return true;
    }

    /// The height at (x, z) blended from its cell's four corner heights: (x0, z0), (x0 + 1, z0), (x0, z0 + 1) and
    /// (x0 + 1, z0 + 1).
    static float BlendCorners(float near0, float near1, float far0, float far1, float x, float z, const Cell& cell)
    {
        const float tx = std::clamp(x - cell.floorX, 0.0f, 1.0f);
        const float tz = std::clamp(z - cell.floorZ, 0.0f, 1.0f);
        const float a = near0 + tx * (near1 - near0);
        const float b = far0 + tx * (far1 - far0);
        return a + tz * (b - a);
    }

    /// Answers for a cell whose four corners all have ground as the general sampling does: the corners are left in
    /// the scratch records and the record is blended from them. For maps that read such corners straight from their
    /// cells, without asking `Get` for each; inline, as it is their hot path.
    [[gnu::always_inline]] static void BlendGround(const Cell& cell, HeightChunkMap near0, HeightChunkMap near1,
                                                   HeightChunkMap far0, HeightChunkMap far1, float x, float z,
                                                   HeightChunkMap& record)
    {
        s_HeightArray[0] = near0;
        s_HeightArray[1] = near1;
        s_HeightArray[2] = far0;
        s_HeightArray[3] = far1;
        record = {cell.x0, cell.z0, BlendCorners(near0.height, near1.height, far0.height, far1.height, x, z, cell)};
    }

    /// The first of the eight neighbours, straight ones first, that has ground; -1 and -1 when none has.
    static bool GetNeighbor(IHeightMap& map, std::int32_t x, std::int32_t z, std::int32_t& nextX, std::int32_t& nextZ);

    /// The four corners of the sampling in progress.
    static inline std::array<HeightChunkMap, 4> s_HeightArray{};
    /// (dx, dz) pairs: right, left, up, down, then the diagonals.
    static constexpr std::array<std::int32_t, 16> s_NeighborIndex{1, 0, -1, 0, 0, 1, 0, -1, 1, 1, -1, -1, 1, -1, -1, 1};
};

} // namespace Palomir
