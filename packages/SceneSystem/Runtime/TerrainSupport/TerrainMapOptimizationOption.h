#pragma once

#include "Engine/Objects/Asset.h"
#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainNodeSortTree.h"

#include <string>
#include <vector>

namespace Palomir::SceneSystem::TerrainSupport
{

/// The distance-cull layer that an optimisation option puts renderers on.
enum class DistanceCullType
{
    Automatic = 0,
    DontCare = 1,
    Default = 2, ///< The engine's default layer.
    Reserve_0 = 3,
    Reserve_1 = 4,
    Reserve_2 = 5,
    LOD0 = 6, ///< `TerrainGlobals::distanceCull_Dst0`, and so on.
    LOD1 = 7,
    LOD2 = 8,
    LOD3 = 9,
};

enum class TerrainTemplateType
{
    Model = 0,
    Grass = 1,
    Turf = 2,
};

/// Keeps objects at or below the implementer out of template grouping when an optimisation option applies to them.
class TerrainIgnoreTemplateGroup : public virtual Object
{
};

/// Per-object optimisation choices for an object and the objects below it: its distance-cull layer, and whether it is
/// left out of cull grouping, template grouping and automatic static batching.
class TerrainMapOptimizationOption : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Puts the renderers below on the layer of `distanceCullType`; nothing for a type without one.
    void ApplyDistanceCullLayer();
    /// Sets the layer of the object of every renderer on this object and its active descendants, but particle
    /// renderers.
    void Apply(int layer);

    DistanceCullType distanceCullType = DistanceCullType::Automatic;
    bool dontCullGroup = false;
    bool dontGroupWithTemplate = false;
    bool disableAutoStaticBatching = false;
    TerrainTemplateType templateType = TerrainTemplateType::Model;
    bool disableReflectiveVolume = false;

protected:
    /// The editor re-applies the layer whenever the option is edited.
    void OnValidate() override;
};

/// Questions about the nearest optimisation option on a component's object or its active parents.
class TerrainMapOptimizationOptionUtils
{
public:
    /// False without an option; otherwise whether the object or a parent ignores template grouping, or the option says
    /// so.
    static bool IsDontGroupWithTemplate(const Ref<Component>& component);
    /// `Automatic` without an option; otherwise applies the option's layer and answers its type.
    static DistanceCullType GetDistanceCullType(const Ref<Component>& component);
    /// True on the background layer; otherwise the option's `dontCullGroup`.
    static bool IsDontCullGroup(const Ref<Component>& component);
};

/// Scene roots and asset labels that the map optimisation tools leave alone.
class TerrainMapOptimizationProfile : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    std::vector<std::string> ignoreSceneRootNames{"landscape", "skybox", "reflective-water", "Animation_Root"};
    std::vector<std::string> ignoreAssetLabels;
};

/// The data of the map optimisation tools.
class TerrainMapOptimization : public TerrainNodeSortBase
{
    PMR_DESCRIBED;

private:
    Ref<Transform> m_TargetRoot;
    Ref<TerrainMapOptimizationProfile> m_OptimizationProfile;
};

} // namespace Palomir::SceneSystem::TerrainSupport
