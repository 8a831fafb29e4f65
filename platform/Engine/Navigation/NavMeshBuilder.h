#pragma once

#include "Base/Callbacks/Event.h"
#include "Engine/Maths/Matrix4x4.h"
#include "Engine/Navigation/NavMeshData.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Routines/Wait.h"

#include <span>

namespace Engine
{

/// How an agent type walks, which decides where the surface goes. Lengths are in world units.
struct NavMeshBuildSettings
{
    int agentTypeID = 0;
    float agentRadius = 0.5f;      ///< The surface keeps this far from walls and drops.
    float agentHeight = 2.0f;      ///< Less headroom than this is not walkable.
    float agentClimb = 0.4f;       ///< The highest step walked up.
    float agentSlope = 45.0f;      ///< Degrees; steeper ground is not walkable.
    float voxelSize = 0.5f / 3.0f; ///< The grid the meshes are sampled on, across; a third of the radius.
    float voxelHeight = 0.1f;      ///< The same grid's cell height.
};

enum class NavMeshBuildSourceShape
{
    Mesh = 0,
    Terrain = 1,
    Box = 2,
    Sphere = 3,
    Capsule = 4,
    ModifierBox = 5,
};

/// One thing to build from. Only meshes are built; sources of other shapes are skipped.
struct NavMeshBuildSource
{
    NavMeshBuildSourceShape shape = NavMeshBuildSourceShape::Mesh;
    Ref<Mesh> sourceObject;                    ///< Without one the source gives nothing.
    Matrix4x4 transform = Matrix4x4::identity; ///< Local to world.
    int area = 0;                              ///< 0 to 15; the mask bit that queries report for it and filter it by.
};

/// A rebuild in progress. It completes on the main thread, at the start of a frame after the one it began in, once
/// its work is done: the data changes then, and `completed` is raised.
class NavMeshBuildOperation final : public IAwaitable
{
public:
    bool isDone() const override { return m_IsDone; }
    float progress() const { return m_IsDone ? 1.0f : 0.0f; }

    Event<Ref<NavMeshBuildOperation>> completed;

private:
    friend class NavMeshBuilder;

    bool m_IsDone = false;
};

/// Builds navigation data from sources. Recast builds the surface on a worker thread, from triangles copied at the
/// call, so the meshes may change or go right after it.
class NavMeshBuilder
{
public:
    /// The settings of an agent type. Only type 0 exists; another id raises `RangeError`.
    static NavMeshBuildSettings GetSettingsByID(int agentTypeID);

    /// Rebuilds `data` from the sources' triangles inside `bounds` (world space). Rebuilds of one data complete in the
    /// order they began. A source area outside [0, 15] raises `RangeError`.
    static Ref<NavMeshBuildOperation> UpdateNavMeshDataAsync(Ref<NavMeshData> data,
                                                             const NavMeshBuildSettings& settings,
                                                             std::span<const NavMeshBuildSource> sources,
                                                             const Bounds& bounds);

private:
    static void CompleteFinishedBuilds();
};

} // namespace Engine
