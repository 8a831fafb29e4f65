#pragma once

#include "Engine/Maths/Vector3.h"
#include "Engine/Navigation/NavMeshData.h"

#include <span>
#include <vector>

namespace Engine
{

/// What a query found on the surface.
struct NavMeshHit
{
    Vector3 position;
    Vector3 normal;
    float distance = 0.0f;
    int mask = 0; ///< The area bit of the polygon found, or 0.
    bool hit = false;
};

/// A data that stands in the navigation system. Copies name the same entry.
class NavMeshDataInstance
{
public:
    /// True while its data is added.
    bool valid() const;
    void Remove() const;

    constexpr bool operator==(const NavMeshDataInstance&) const = default;

private:
    friend class NavMesh;

    int m_Id = 0;
};

enum class NavMeshPathStatus
{
    PathComplete = 0,
    PathPartial = 1, ///< Ends as near the target as the surface reaches.
    PathInvalid = 2,
};

/// The result of a path query: its status and its corners, from the start to the end. It is reused by each query.
class NavMeshPath final : public virtual Object
{
public:
    NavMeshPathStatus status() const { return m_Status; }

    /// All of them, valid until the next query into this path.
    const std::vector<Vector3>& corners() const { return m_Corners; }

    /// Copies as many as fit, from the first, and gives their number.
    int GetCornersNonAlloc(std::span<Vector3> results) const;

    void ClearCorners();

private:
    friend class NavMesh;

    NavMeshPathStatus m_Status = NavMeshPathStatus::PathInvalid;
    std::vector<Vector3> m_Corners;
};

/// The navigation system: the data added to it, and the queries over that data. A point belongs to the surface when a
/// polygon lies within the agent's radius across and its height up or down. A query that starts from a point runs on
/// the first data, in the order they were added, whose surface the point belongs to.
///
/// Area masks have one bit per area, 32 in all; -1 takes every area.
class NavMesh
{
public:
    static constexpr int AllAreas = -1;

    static NavMeshDataInstance AddNavMeshData(Ref<NavMeshData> data);
    /// Nothing for an instance already removed.
    static void RemoveNavMeshData(NavMeshDataInstance instance);

    /// The path from `source` to `target` over the areas of the mask. True for a complete or partial path; false, with
    /// no corners and status `PathInvalid`, when either end is off the surface.
    static bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path);

    /// Walks the surface from `source` straight towards `target`. True when an edge stops it: `hit` is then the point,
    /// the edge's normal and mask 0. Otherwise `hit` is the end, on the surface, with its area's bit. From a point off
    /// the surface it answers false with mask 0 and `source` as the position.
    static bool Raycast(Vector3 source, Vector3 target, NavMeshHit& hit, int areaMask);

    /// The nearest edge of the surface around the point, walking along the surface; false when there is none.
    static bool FindClosestEdge(Vector3 source, NavMeshHit& hit, int areaMask);

    /// The nearest surface point within the box of half-extent `range` around `source`, over all data.
    static bool SamplePosition(Vector3 source, NavMeshHit& hit, float range, int areaMask);

private:
    friend class NavMeshBuilder;
    friend class NavMeshDataInstance;

    /// Forgets what queries remember of the data: called when data is added, removed or rebuilt.
    static void OnDataChanged();
};

} // namespace Engine
