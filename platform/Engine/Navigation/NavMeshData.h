#pragma once

#include "Base/Objects/Ref.h"
#include "Engine/Maths/Bounds.h"

#include <memory>

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine
{

namespace Detail
{
/// A built Detour mesh and the query object that searches it. It is made on a worker thread and read on the main
/// thread only once it has been handed over, so it is never shared while it changes.
struct BuiltNavMesh
{
    BuiltNavMesh() = default;
    BuiltNavMesh(const BuiltNavMesh&) = delete;
    BuiltNavMesh& operator=(const BuiltNavMesh&) = delete;
    ~BuiltNavMesh();

    dtNavMesh* mesh = nullptr;       ///< Owned.
    dtNavMeshQuery* query = nullptr; ///< Owned; searches `mesh`.
    float agentRadius = 0.0f;        ///< Of the settings it was built with; sizes the box that finds a point's polygon.
    float agentHeight = 0.0f;
};
} // namespace Detail

/// Walkable surface built from meshes, in world space. It starts empty; `NavMeshBuilder::UpdateNavMeshDataAsync`
/// replaces what it holds, and `NavMesh::AddNavMeshData` puts it where the queries see it. The mesh itself is Detour's
/// and stays behind this class.
class NavMeshData final : public virtual Object
{
public:
    /// The box of the last build; an empty one at the origin before any.
    const Bounds& sourceBounds() const { return m_SourceBounds; }

    /// False while empty, and after a build that found nothing walkable.
    bool hasMesh() const { return m_Built != nullptr; }

    /// The built mesh, or null. Main thread only.
    const std::shared_ptr<Detail::BuiltNavMesh>& built() const { return m_Built; }

private:
    friend class NavMeshBuilder;

    Bounds m_SourceBounds;
    std::shared_ptr<Detail::BuiltNavMesh> m_Built;
};

} // namespace Engine
