#pragma once

#include "Engine/Navigation/NavMesh.h"

#include <cstdint>
#include <vector>

namespace Palomir
{

enum class AvoidResult
{
    eOK = 0,
    eRedirect = 1,
    eStop = 2,
};

/// One character's path over the navigation surface. It finds a path (falling back to the ground under the target),
/// keeps its corners, pushes the inner corners away from the surface's edges, hands the corners out one by one and
/// answers direction probes with obstacle avoidance. It is reused: each `FindPath` or `SetDirectPath` starts again at
/// corner 0. Main thread only: every path reads corners through one shared buffer.
class NavMeshPathEx : public virtual Object
{
public:
    static constexpr float minEdgeDistance = 0.5f;  ///< Nearer a blocking edge than this, a probe steers along it.
    static constexpr float edgeSafetyOffset = 0.2f; ///< Kept in front of a blocking edge.

    /// Finds the path from `pos` to `target` in `areaMask`; failing that, to the surface under the target. With no
    /// path at all the corners are those of the failed query. Smooths the corners unless `dontSmooth`.
    void FindPath(Vector3 pos, Vector3 target, bool dontSmooth);
    /// Reads the last query's corners, from corner 0, unsmoothed.
    void ResetPath();
    /// Pushes each inner corner near an edge away from it, once per found path.
    void SmoothPath();
    /// The next corner, which becomes the one reached; false, with the zero vector, after the last.
    virtual bool MoveToNextNode(Vector3& nextPos);
    Vector3 TerrainPosition(Vector3 position, bool& isTerrain);
    /// Walks the surface from `position` along `direction` for `distance`: the point where an edge stops it, or the
    /// end; false, with `position`, when the walk has no surface under its end.
    bool GetEnNavPositionOnDirection(Vector3 position, Vector3 direction, Vector3& result, float distance);
    /// Where a move along `direction` for `distance` may go: the end when it is open, short of a blocking edge when
    /// that is far enough, else along the edge (`eRedirect`) or nowhere (`eStop`, with the zero vector).
    AvoidResult AvoidObstacleOnDirection(Vector3 position, Vector3 direction, Vector3& result, float distance);

    // The steps of the operations above.
    void SetDirectPath(Vector3 source, Vector3 target);
    /// Snaps the point onto the ground in all areas; true when it is on the surface.
    bool SampleCanMove(Vector3& vec3);
    /// A candidate for corner p1, `pushDistance` across the bend at most, away from the nearer edge.
    bool SmoothPosition(Vector3 p0, Vector3 p1, Vector3 p2, float pushDistance, Vector3& newPos);
    void CopyToRuntimeCorners(const std::vector<Vector3>& cornersSource, std::int32_t cornersSourceLength);
    AvoidResult AvoidObstacle(const NavMeshHit& hit, Vector3 pos, Vector3 direction, Vector3& result);
    /// A surface ray in `areaMask`: true when its end's area is in the mask.
    bool NavigationRaycast(Vector3 srcPos, Vector3 targetPos, NavMeshHit& hit);
    void MarkSmoothed();

    /// The corners handed out: the live list.
    const std::vector<Vector3>& corners() const { return m_Corners; }
    std::int32_t nodeIndex() const { return m_NodeIndex; }

    /// The buffer every path reads corners through; it starts with 64 and grows when a path fills it.
    static std::vector<Vector3>& s_CornerBuffer();

    std::int32_t m_pathid = 0;                 ///< Kept for the game code.
    std::int32_t areaMask = NavMesh::AllAreas; ///< The areas of path queries and rays.
    float pushAwayFromEdge = 2.0f;             ///< How far a corner is pushed from an edge.
    float radomMaxPushAwayFromEdge = 0.0f; ///< Above `pushAwayFromEdge`, the push is a random value between the two.

private:
    Ref<NavMeshPath> m_path = New<NavMeshPath>();
    std::vector<Vector3> m_Corners;
    std::int32_t m_NodeIndex = 0;
    std::int32_t m_totalNum = 0;
    bool m_IsSmoothed = false;
};

} // namespace Palomir
