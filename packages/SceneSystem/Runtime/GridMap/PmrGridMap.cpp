/*
 * Answers walkability from the height map, and false without one.
 */
#include "SceneSystem/Runtime/GridMap/PmrGridMap.h"

namespace Palomir
{

bool PmrGridMap::CanMove(std::int32_t x, std::int32_t y) const
{
    return m_HeightMap && m_HeightMap->IsVaild(x, y);
}

} // namespace Palomir
