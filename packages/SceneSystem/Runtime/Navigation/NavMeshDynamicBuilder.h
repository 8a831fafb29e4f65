#pragma once

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshBuilder.h"
#include "Engine/Scenes/Behaviour.h"

#include <cstdint>
#include <vector>

namespace Palomir
{

/// Rebuilds the scene's navigation surface from the tagged meshes of the unlocked areas. Its data stands in the
/// navigation system while it is enabled, and starts empty each time it is enabled. The last one created is
/// `s_Instance`, held weakly.
class NavMeshDynamicBuilder : public Behaviour
{
    PMR_DESCRIBED;

public:
    static Ref<NavMeshDynamicBuilder> s_Instance();

    /// Enables the tags of `SceneMeshManager::s_Instance()` whose id is at most `maxFogAreaId` and disables the others,
    /// collects the enabled tags' meshes and begins rebuilding the data from them inside `bounds`. `complete` is added
    /// to the rebuild's completion event. Raises `NullReferenceError` without a mesh manager, and `ArgumentError` while
    /// the builder has never been enabled.
    void UpdateNavMesh(std::int32_t maxFogAreaId, Action<Ref<NavMeshBuildOperation>> complete);

    Bounds bounds;                             ///< The box rebuilt, in world space.
    NavMeshBuildSettings defaultBuildSettings; ///< Those of agent type 0, taken when it starts.
    Ref<NavMeshBuildOperation> asyncOperation; ///< The last rebuild begun.

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDrawGizmosSelected() override;

private:
    static Weak<NavMeshDynamicBuilder>& m_Instance();

    NavMeshDataInstance m_NavMeshDataInstance;
    Ref<NavMeshData> m_NavMesh;
    std::vector<NavMeshBuildSource> m_SourceList;
};

} // namespace Palomir
