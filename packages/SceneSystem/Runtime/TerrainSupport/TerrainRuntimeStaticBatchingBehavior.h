#pragma once

#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/TerrainSupport/ITerrainSceneComponent.h"

#include <string>
#include <vector>

namespace Palomir::SceneSystem::TerrainSupport
{

/// A root whose objects are merged by static batching as one group, on request of the game code.
class TerrainRuntimeStaticBatchingBehavior : public Behaviour
{
    PMR_DESCRIBED;

public:
    struct StaticBatchingGroup
    {
        std::vector<Ref<SceneObject>> sceneObjects;
    };

    /// `m_Target` while it is live, else its own object.
    Ref<SceneObject> target() const;
    int materialCount() const { return m_MaterialCount; }

    /// Merges everything below its own object; the argument is not used.
    void OnAfterSceneLoadedFromGroup(bool isRuntimeScene);

    bool batchingInMaterialGroup = false;

private:
    Ref<SceneObject> m_Target;
    std::vector<StaticBatchingGroup> m_StaticBatchingGroup;
    int m_MaterialCount = 0;
};

/// Marks one root of a `TerrainRuntimeStaticBatchingConfigGroup`.
class TerrainRuntimeStaticBatchingConfig : public TerrainRuntimeStaticBatchingBehavior
{
};

/// Merges the roots marked by `TerrainRuntimeStaticBatchingConfig` below it, each on its own or all in one batch.
class TerrainRuntimeStaticBatchingConfigGroup : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Finds the configs on its object and active descendants and merges them. Called by the game code; the argument
    /// is not used.
    void OnAfterSceneLoaded(bool isRuntimeScene);

    bool isAfterSceneLoaded() const { return m_IsAfterSceneLoaded; }
    void setIsAfterSceneLoaded(bool value) { m_IsAfterSceneLoaded = value; }

private:
    std::vector<Ref<TerrainRuntimeStaticBatchingConfig>> m_TerrainRuntimeStaticBatchingConfig;
    bool m_CombineInOneRoot = false; ///< One batch of all the configs' renderer objects, rooted at this object.
    bool m_IsAfterSceneLoaded = false;
};

/// The group of a map that is merged when the map has loaded: everything below it in one call, or each direct child
/// on its own when `combineInMaterialGroup`.
class TerrainRuntimeStaticBatchingBehaviorGroup
    : public TerrainSceneListenerBehaviour<TerrainRuntimeStaticBatchingBehaviorGroup>
{
    PMR_DESCRIBED;

public:
    struct MaterialGroup
    {
        std::string materialName;
        std::vector<Ref<SceneObject>> sceneObjects;
    };

    static constexpr int k_LoadOrder = 1000;

    void SetCullingGroupCamera(const Ref<Camera>& camera) override;
    void OnAfterSceneLoaded(bool isRuntimeScene) override;
    void OnBeforeSceneExport() override;
    void OnAfterSceneExport() override;

    void Combine();
    /// For the build tools: destroys the batching behaviours below the group and the batching roots.
    void Cleanup();
    /// Does nothing.
    void GroupInMaterials_Editor();

    std::vector<Ref<SceneObject>> batchingRootSceneObjects; ///< Made by the build tools.
    int maxVertexCount = 800;                               ///< For the build tools.
    int maxMaterialRefCount = 8;                            ///< For the build tools.
    bool combineInMaterialGroup = true;

private:
    Ref<SceneObject> m_AutoDetectRoot; ///< For the build tools.
    int m_IgnorLayerMask = 0;          ///< For the build tools.
};

/// Content that the build tools batch ahead of time; nothing reads it at run time.
class TerrainBuildTimeStaticBatchingBehavior : public Behaviour
{
    PMR_DESCRIBED;

public:
    Ref<Transform> targetRoot;
    int maxVertexCount = 1200;
    int maxMaterialRefCount = 8;
    std::vector<Ref<SceneObject>> staticBatchingObjects;
};

} // namespace Palomir::SceneSystem::TerrainSupport
