#pragma once

#include "SceneSystem/Runtime/GridMap/IHeightMap.h"

#include <algorithm>
#include <array>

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

    /// The height at (x, z) blended from its cell's four corner heights: (x0, z0), (x0 + 1, z0), (x0, z0 + 1) and
    /// (x0 + 1, z0 + 1), where floorX and floorZ are the cell's corner. Shared by the maps' own sampling, which reads
    /// the corners itself where all four are known to have ground.
    static float BlendCorners(float near0, float near1, float far0, float far1, float x, float z, float floorX,
                              float floorZ)
    {
        const float tx = std::clamp(x - floorX, 0.0f, 1.0f);
        const float tz = std::clamp(z - floorZ, 0.0f, 1.0f);
        const float a = near0 + tx * (near1 - near0);
        const float b = far0 + tx * (far1 - far0);
        return a + tz * (b - a);
    }
    /// The first of the eight neighbours, straight ones first, that has ground; -1 and -1 when none has.
    static bool GetNeighbor(IHeightMap& map, std::int32_t x, std::int32_t z, std::int32_t& nextX, std::int32_t& nextZ);

    /// The four corners of the sampling in progress.
    static inline std::array<HeightChunkMap, 4> s_HeightArray{};
    /// (dx, dz) pairs: right, left, up, down, then the diagonals.
    static constexpr std::array<std::int32_t, 16> s_NeighborIndex{1, 0, -1, 0, 0, 1, 0, -1, 1, 1, -1, -1, 1, -1, -1, 1};
};

} // namespace Palomir
