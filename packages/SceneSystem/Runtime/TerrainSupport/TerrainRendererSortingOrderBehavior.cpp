/*
 * Collects the renderers below its object into a pooled list, waits a frame, passes the list to
 * the sorting utility and returns it to the pool.
 */
#include "SceneSystem/Runtime/TerrainSupport/TerrainRendererSortingOrderBehavior.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Application/Application.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainSystem.h"

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainRendererSortingOrderBehavior, Behaviour)
{
    PMR_FIELD(m_AutoSortRendererSortingOrder);
    PMR_FIELD(m_RendererSortingOrderOpaqueIndex);
    PMR_FIELD(m_LastOptimizeTimeString);
    PMR_FIELD(m_LastOptimizeTimeStaticBatchingString);
    PMR_FIELD(m_SortMode);
}

PMR_REFLECT(TerrainRendererSortingLayer, Behaviour)
{
}

void TerrainRendererSortingOrderBehavior::Start()
{
    if (m_AutoSortRendererSortingOrder && Application::isPlaying())
    {
        StartRoutine(SortRenderers());
    }
}

Routine TerrainRendererSortingOrderBehavior::SortRenderers()
{
    const Ref<TerrainSystem> system = TerrainSystemLocator::TerrainSystemInstance();
    const Ref<TerrainPooledListOf<Ref<Renderer>>> list = system->GetPooledList<Ref<Renderer>>();
    // Gathered before the wait, so a renderer that is added or activated during that frame gets no
    // order from this run.
    GetComponentsInChildren(false, list->items);
    co_await NextFrame();
    TerrainSystemUtils::SetRendererSortingOrder(list->items);
    // Comes last because the pool may hand the list out again once it is returned.
    system->RecyclePooledList(list);
}

} // namespace Palomir::SceneSystem::TerrainSupport
