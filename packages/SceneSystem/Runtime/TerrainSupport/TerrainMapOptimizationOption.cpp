/*
 * Moves rendered objects onto distance-cull layers and answers grouping questions about a
 * component from the nearest option at or above it. A cull type is mapped to a layer number, and a
 * type without one leaves the renderers where they are. Editing an option and asking for its cull
 * type both end in the same layer write, so that query changes the scene.
 */
#include "SceneSystem/Runtime/TerrainSupport/TerrainMapOptimizationOption.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/SceneObjects/IPmrMotionBehaviour.h"
#include "Engine/Particles/ParticleSystemRenderer.h"
#include "Engine/Rendering/Renderer.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainGlobals.h"

#include <optional>
#include <typeinfo>

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT_ENUM(DistanceCullType, Automatic, DontCare, Default, Reserve_0, Reserve_1, Reserve_2, LOD0, LOD1, LOD2,
                 LOD3);
PMR_REFLECT_ENUM(TerrainTemplateType, Model, Grass, Turf);

PMR_REFLECT(TerrainMapOptimizationOption, Behaviour)
{
    PMR_FIELD(distanceCullType);
    PMR_FIELD(dontCullGroup);
    PMR_FIELD(dontGroupWithTemplate);
    PMR_FIELD(disableAutoStaticBatching);
    PMR_FIELD(templateType);
    PMR_FIELD(disableReflectiveVolume);
}

PMR_REFLECT(TerrainMapOptimizationProfile, SettingsAsset)
{
    PMR_FIELD(ignoreSceneRootNames);
    PMR_FIELD(ignoreAssetLabels);
}

PMR_REFLECT(TerrainMapOptimization, TerrainNodeSortBase)
{
    PMR_FIELD(m_TargetRoot);
    PMR_FIELD(m_OptimizationProfile);
}

namespace
{

constexpr int k_DefaultLayer = 0;

// The result is optional because 0 is itself a real layer: Default gives 0, while Automatic,
// DontCare and the Reserve values give nothing.
std::optional<int> LayerOf(DistanceCullType type)
{
    switch (type)
    {
    case DistanceCullType::Default:
        return k_DefaultLayer;
    case DistanceCullType::LOD0:
        return SceneSystem::TerrainGlobals::distanceCull_Dst0;
    case DistanceCullType::LOD1:
        return SceneSystem::TerrainGlobals::distanceCull_Dst1;
    case DistanceCullType::LOD2:
        return SceneSystem::TerrainGlobals::distanceCull_Dst2;
    case DistanceCullType::LOD3:
        return SceneSystem::TerrainGlobals::distanceCull_Dst3;
    default:
        return std::nullopt;
    }
}

} // namespace

void TerrainMapOptimizationOption::ApplyDistanceCullLayer()
{
    // A type without a layer undoes nothing: going from LOD1 to Automatic leaves the renderers on
    // the layer that LOD1 gave them.
    if (const std::optional<int> layer = LayerOf(distanceCullType))
    {
        Apply(*layer);
    }
}

void TerrainMapOptimizationOption::Apply(int layer)
{
    // Options further down are not consulted, so renderers below a nested option take this layer
    // too, until that option is applied itself.
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>())
    {
        const Renderer& kind = *renderer;
        // Compares the exact dynamic type, so a class derived from `ParticleSystemRenderer` would
        // still be moved.
        if (typeid(kind) != typeid(ParticleSystemRenderer))
        {
            renderer->sceneObject()->setLayer(layer);
        }
    }
}

void TerrainMapOptimizationOption::OnValidate()
{
    ApplyDistanceCullLayer();
}

bool TerrainMapOptimizationOptionUtils::IsDontGroupWithTemplate(const Ref<Component>& component)
{
    const Ref<TerrainMapOptimizationOption> option = component->GetComponentInParent<TerrainMapOptimizationOption>();
    if (!option)
    {
        return false;
    }
    // Any one of the three is enough, so an object under a motion behaviour stays out even when
    // the option's own flag is false.
    return component->GetComponentInParent<TerrainIgnoreTemplateGroup>() ||
           component->GetComponentInParent<IPmrMotionBehaviour>() || option->dontGroupWithTemplate;
}

DistanceCullType TerrainMapOptimizationOptionUtils::GetDistanceCullType(const Ref<Component>& component)
{
    const Ref<TerrainMapOptimizationOption> option = component->GetComponentInParent<TerrainMapOptimizationOption>();
    if (!option)
    {
        return DistanceCullType::Automatic;
    }
    // Writes the layer of every renderer the option covers, not just that of the component asked
    // about.
    option->ApplyDistanceCullLayer();
    return option->distanceCullType;
}

bool TerrainMapOptimizationOptionUtils::IsDontCullGroup(const Ref<Component>& component)
{
    // Tested before the option, so it holds without one. The layer is read as it stands now, and
    // `GetDistanceCullType` may have just moved the object off the background layer, so the order
    // of the two queries can matter.
    if (component->sceneObject()->layer() == SceneSystem::TerrainGlobals::backgroundLayer)
    {
        return true;
    }
    const Ref<TerrainMapOptimizationOption> option = component->GetComponentInParent<TerrainMapOptimizationOption>();
    return option && option->dontCullGroup;
}

} // namespace Palomir::SceneSystem::TerrainSupport
