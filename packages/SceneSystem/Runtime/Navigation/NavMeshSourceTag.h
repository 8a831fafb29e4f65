#pragma once

#include "Engine/Navigation/NavMeshBuilder.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scenes/Behaviour.h"

#include <cstdint>
#include <vector>

namespace Palomir
{

/// Tags a mesh that may carry the navigation surface, with the area it belongs to. While the tag is enabled, the mesh
/// filter beside it stands in `m_MeshList`, from which the dynamic builder takes its sources; the builder switches the
/// tags of unlocked areas on. The list holds weak links, so a filter destroyed meanwhile is skipped, not kept.
class NavMeshSourceTag : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// The mesh filters of the enabled tags, in the order the tags were enabled. Main thread only.
    static std::vector<Weak<MeshFilter>>& m_MeshList();

    /// Clears `sources`, then adds one mesh source of area 0 for each listed filter, in order, that still exists and
    /// has a shared mesh, placed by the filter's transform.
    static void Collect(std::vector<NavMeshBuildSource>& sources);

    std::int32_t id = 0; ///< The area of the tagged mesh; the scene's id goes before it (see `SceneMeshManager`).

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Tags a map mesh with the area it belongs to. The game code reads it.
class MapMeshSourceTag : public Behaviour
{
    PMR_DESCRIBED;

public:
    std::int32_t mapAreaId = 0;
};

} // namespace Palomir
