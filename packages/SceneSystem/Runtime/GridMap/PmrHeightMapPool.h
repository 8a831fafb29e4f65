#pragma once

#include "SceneSystem/Runtime/GridMap/PmrHeightMap.h"

namespace Palomir
{

/// The free baked height maps, kept by capacity so that their storage is reused. Main thread only.
class PmrHeightMapPool
{
public:
    /// How many free maps are kept; a recycle into a full pool first drops the one of the smallest capacity.
    static inline std::int32_t maxCount = 4;

    /// The first free map whose capacity is greater than the larger side, else the last free map, else a new one;
    /// built to the size.
    static Ref<PmrHeightMap> Get(std::int32_t inputWidth, std::int32_t inputHeight);
    /// The map is kept as it is, not cleared.
    static void Recycle(const Ref<PmrHeightMap>& map);

    static std::vector<Ref<PmrHeightMap>>& s_FreeList();
};

} // namespace Palomir
