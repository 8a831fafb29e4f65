/*
 * Lends out height maps and takes them back, so that their large squares of cells are reused.
 * `Get` also builds the map, so a borrower receives the requested size with no ground anywhere,
 * whatever the map held before.
 */
#include "SceneSystem/Runtime/GridMap/PmrHeightMapPool.h"

#include "Base/Objects/Lifetime.h"

#include <algorithm>

namespace Palomir
{

std::vector<Ref<PmrHeightMap>>& PmrHeightMapPool::s_FreeList()
{
    return Immortal<std::vector<Ref<PmrHeightMap>>, PmrHeightMapPool>();
}

Ref<PmrHeightMap> PmrHeightMapPool::Get(std::int32_t inputWidth, std::int32_t inputHeight)
{
    std::vector<Ref<PmrHeightMap>>& freeList = s_FreeList();
    Ref<PmrHeightMap> map;
    if (freeList.empty())
    {
        map = New<PmrHeightMap>();
    }
    else
    {
        const std::int32_t size = std::max(inputWidth, inputHeight);
        // Takes the first map whose capacity is above the larger side, not the tightest fit.
        auto taken = std::ranges::find_if(
            freeList, [size](const Ref<PmrHeightMap>& free) { return free->capacitySize() > size; });
        if (taken == freeList.end())
        {
            // The last map serves when none passes the test; `Build` enlarges it if needed.
            taken = freeList.end() - 1;
        }
        map = *taken;
        freeList.erase(taken);
    }
    map->Build(inputWidth, inputHeight);
    return map;
}

void PmrHeightMapPool::Recycle(const Ref<PmrHeightMap>& map)
{
    std::vector<Ref<PmrHeightMap>>& freeList = s_FreeList();
    // A map given back twice would later be lent to two callers at once.
    if (std::ranges::find(freeList, map) != freeList.end())
    {
        return;
    }
    // The emptiness test keeps `erase` from receiving the end iterator when `maxCount` is 0 or
    // less.
    if (std::ssize(freeList) >= maxCount && !freeList.empty())
    {
        freeList.erase(
            std::ranges::min_element(freeList, {}, [](const Ref<PmrHeightMap>& free) { return free->capacitySize(); }));
    }
    freeList.push_back(map);
}

} // namespace Palomir
