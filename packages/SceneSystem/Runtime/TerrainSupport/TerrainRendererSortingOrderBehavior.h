#pragma once

#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainSystemUtils.h"

#include <string>

namespace Palomir::SceneSystem::TerrainSupport
{

/// Gives the renderers on its object and its active descendants their sorting orders one frame after it starts, when
/// `m_AutoSortRendererSortingOrder` is set and the game is playing. See `TerrainSystemUtils::SetRendererSortingOrder`.
class TerrainRendererSortingOrderBehavior : public Behaviour
{
    PMR_DESCRIBED;

protected:
    void Start() override;

private:
    Routine SortRenderers();

    bool m_AutoSortRendererSortingOrder = false;
    int m_RendererSortingOrderOpaqueIndex = -3000; ///< Written by the map's build tools; nothing reads it.
    std::string m_LastOptimizeTimeString;          ///< Written by the map's build tools.
    std::string m_LastOptimizeTimeStaticBatchingString;
    TerrainSystemUtils::SortMode m_SortMode = TerrainSystemUtils::SortMode::BoundCenterY; ///< Not read.
};

/// Marks an object for the sorting tools.
class TerrainRendererSortingLayer : public Behaviour
{
};

} // namespace Palomir::SceneSystem::TerrainSupport
