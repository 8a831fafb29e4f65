#pragma once

#include "SceneSystem/Runtime/GridMap/IHeightMap.h"
#include "SceneSystem/Runtime/GridMap/PmrDataMap.h"

#include <array>

namespace Palomir
{

/// A map's grids bundled: event data, ground-effect data and the walkable heights, on one grid of one-unit cells. It
/// owns its two data maps from creation; the game code replaces them or sets the height map.
class PmrGridMap : public virtual Object
{
public:
    static constexpr std::int32_t GRIDUNIT = 1; ///< World units per cell.
    /// The eight neighbour offsets, one full turn around a cell from (0, -1).
    static constexpr std::array<std::int32_t, 8> AROUND_X{0, 1, 1, 1, 0, -1, -1, -1};
    static constexpr std::array<std::int32_t, 8> AROUND_Z{-1, -1, 0, 1, 1, 1, 0, -1};

    std::int32_t gridUnit() const { return GRIDUNIT; }

    const Ref<PmrDataMap>& eventDataMap() const { return m_EventDataMap; }
    void setEventDataMap(Ref<PmrDataMap> map) { m_EventDataMap = std::move(map); }
    const Ref<PmrDataMap>& groundEffectMap() const { return m_GroundEffectMap; }
    void setGroundEffectMap(Ref<PmrDataMap> map) { m_GroundEffectMap = std::move(map); }
    const Ref<IHeightMap>& heightMap() const { return m_HeightMap; }
    void setHeightMap(Ref<IHeightMap> map) { m_HeightMap = std::move(map); }

    /// Whether a height map is set and gives the cell ground; the data maps play no part.
    bool CanMove(std::int32_t x, std::int32_t y) const;

private:
    Ref<PmrDataMap> m_EventDataMap = New<PmrDataMap>();
    Ref<PmrDataMap> m_GroundEffectMap = New<PmrDataMap>();
    Ref<IHeightMap> m_HeightMap;
};

} // namespace Palomir
