/*
 * Keeps a list of path corners that a character walks through by index, and answers single moves
 * with surface rays. FindPath runs the query, ResetPath copies its corners out through the shared
 * buffer, SmoothPath shifts the inner ones, and MoveToNextNode then steps along m_Corners. The
 * smoothed flag links these steps: ResetPath clears it, and SetDirectPath or a finished smoothing
 * sets it. AvoidObstacleOnDirection works apart from the stored path and uses only areaMask.
 */
#include "SceneSystem/Runtime/Navigation/NavMeshPathEx.h"

#include "Base/Text/Format.h"
#include "Core/Runtime/Logging/PmrDebug.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Maths/Random.h"
#include "SceneSystem/Runtime/Navigation/NavPath.h"

#include <algorithm>

namespace Palomir
{

namespace
{

constexpr std::size_t k_InitialCornerBuffer = 64;
constexpr float k_UnitTolerance = 0.00001f;
// Compared with a squared length, so a normal shorter than 0.00001 counts as zero.
constexpr float k_ZeroNormalSqr = 1e-10f;
constexpr float k_ProbeOffEdge = 0.1f;

/// The unit vector, or the zero vector for a length up to 0.00001.
Vector3 UnitOrZero(Vector3 v)
{
    const float length = v.magnitude();
    return length > k_UnitTolerance ? v / length : Vector3::zero;
}

// Tests against all areas, not the path's areaMask, so only the surface's own edges block a
// smoothed leg.
bool IsBlocked(Vector3 from, Vector3 to)
{
    NavMeshHit hit;
    return NavMesh::Raycast(from, to, hit, NavMesh::AllAreas);
}

} // namespace

std::vector<Vector3>& NavMeshPathEx::s_CornerBuffer()
{
    // Allocated once and never freed, so it stays valid even while other statics are being
    // destroyed.
    static std::vector<Vector3>* const s_Buffer = new std::vector<Vector3>(k_InitialCornerBuffer);
    return *s_Buffer;
}

void NavMeshPathEx::FindPath(Vector3 pos, Vector3 target, bool dontSmooth)
{
    SetDirectPath(pos, target);
    if (NavMesh::CalculatePath(pos, target, areaMask, *m_path))
    {
        ResetPath();
    }
    else
    {
        bool isTerrain = false;
        // The ground is looked up in all areas, but the second query below still keeps to
        // areaMask.
        const Vector3 projected = NavPath::TerrainHeight(target, isTerrain, NavMesh::AllAreas);
        if (!isTerrain)
        {
            ResetPath();
            return;
        }
        const bool isFound = NavMesh::CalculatePath(pos, projected, areaMask, *m_path);
        ResetPath();
        if (!isFound)
        {
            return;
        }
    }
    if (dontSmooth)
    {
        // Setting the flag first makes the SmoothPath call below return at once, and later calls
        // too, until the next ResetPath.
        MarkSmoothed();
    }
    SmoothPath();
}

void NavMeshPathEx::ResetPath()
{
    if (!m_path)
    {
        return;
    }
    m_IsSmoothed = false;
    m_NodeIndex = 0;
    std::vector<Vector3>& buffer = s_CornerBuffer();
    m_totalNum = m_path->GetCornersNonAlloc(buffer);
    // A full buffer may mean an exact fit or a cut-off path, so both take the slow way. A path of
    // 70 corners fills the 64 slots, is copied whole from the path object, and leaves a buffer of
    // 140.
    if (static_cast<std::size_t>(m_totalNum) == buffer.size())
    {
        // The buffer may have been too small: take every corner, and grow it for the next path.
        const std::vector<Vector3>& all = m_path->corners();
        buffer.assign(2 * all.size(), Vector3::zero);
        m_totalNum = static_cast<std::int32_t>(all.size());
        EngineLog::Error(Format("Resize m_CornerBuffer {0}", buffer.size()));
        CopyToRuntimeCorners(all, m_totalNum);
        return;
    }
    // The count matters: slots past it may still hold corners of another path.
    CopyToRuntimeCorners(buffer, m_totalNum);
}

void NavMeshPathEx::SmoothPath()
{
    if (m_IsSmoothed)
    {
        return;
    }
    MarkSmoothed();
    const auto count = static_cast<std::int32_t>(std::min(m_path->corners().size(), m_Corners.size()));
    // The first and last corners never move, so a path of two has nothing to smooth.
    if (count < 3)
    {
        return;
    }
    for (std::int32_t index = 1; index < count - 1; ++index)
    {
        const float push = radomMaxPushAwayFromEdge > pushAwayFromEdge
                               ? Random::Range(pushAwayFromEdge, radomMaxPushAwayFromEdge)
                               : pushAwayFromEdge;
        NavMeshHit edge;
        // A corner with more room than the push is left alone; one with no edge found still goes
        // through the push.
        if (NavMesh::FindClosestEdge(m_Corners[index], edge, NavMesh::AllAreas) && edge.distance > push)
        {
            continue;
        }
        Vector3 candidate;
        // Corner index - 1 has already been handled, so the bend is measured from its pushed
        // position if it moved.
        SmoothPosition(m_Corners[index - 1], m_Corners[index], m_Corners[index + 1], push, candidate);
        NavMeshHit onSurface;
        // With four corners, index 1 tests only the leg from corner 0, while index 2 also tests
        // the leg to corner 3, the fixed end. The sampled point serves only as a test; the
        // candidate itself is stored.
        const bool isAccepted =
            NavMesh::SamplePosition(candidate, onSurface, NavPath::SampleRange, NavMesh::AllAreas) &&
            !IsBlocked(m_Corners[index - 1], candidate) &&
            (index != count - 2 || !IsBlocked(candidate, m_Corners[count - 1]));
        if (isAccepted)
        {
            m_Corners[index] = candidate;
        }
    }
}

bool NavMeshPathEx::MoveToNextNode(Vector3& nextPos)
{
    // Corner 0 is the start and is never handed out: three corners give 1, then 2, then false.
    // With no corners the limit is -1, so the answer is false at once.
    if (m_NodeIndex < m_totalNum - 1)
    {
        if (static_cast<std::size_t>(m_NodeIndex) + 1 < m_Corners.size())
        {
            ++m_NodeIndex;
            nextPos = m_Corners[m_NodeIndex];
            return true;
        }
        PmrDebug::LogError(Format("NavMeshPathEx MoveToNextNode 越界,index:{0}", m_NodeIndex + 1));
    }
    nextPos = Vector3::zero;
    return false;
}

Vector3 NavMeshPathEx::TerrainPosition(Vector3 position, bool& isTerrain)
{
    return NavPath::TerrainHeight(position, isTerrain, areaMask);
}

bool NavMeshPathEx::GetEnNavPositionOnDirection(Vector3 position, Vector3 direction, Vector3& result, float distance)
{
    const Vector3 target = position + direction * distance;
    NavMeshHit hit;
    if (NavMesh::Raycast(position, target, hit, areaMask))
    {
        result = hit.position;
        return true;
    }
    if (hit.mask == 0)
    {
        result = position;
        return false;
    }
    result = target;
    return true;
}

AvoidResult NavMeshPathEx::AvoidObstacleOnDirection(Vector3 position, Vector3 direction, Vector3& result,
                                                    float distance)
{
    const Vector3 target = position + direction * distance;
    NavMeshHit hit;
    // True here means the ray's end lies in an allowed area, the reverse sense of
    // NavMesh::Raycast, where true means blocked.
    if (NavigationRaycast(position, target, hit))
    {
        result = target;
        return AvoidResult::eOK;
    }
    // On level ground, a hit 2 ahead gives a point 1.8 ahead. At exactly 0.5 or nearer the move is
    // turned along the edge instead.
    if (Vector3::Distance(position, hit.position) > minEdgeDistance)
    {
        result = hit.position - UnitOrZero(direction) * edgeSafetyOffset;
        return AvoidResult::eOK;
    }
    return AvoidObstacle(hit, position, direction, result);
}

void NavMeshPathEx::SetDirectPath(Vector3 source, Vector3 target)
{
    m_Corners.clear();
    m_Corners.push_back(source);
    m_Corners.push_back(target);
    m_totalNum = 2;
    m_NodeIndex = 0;
    // Keeps SmoothPath off these two corners, as m_path still holds the corners of an earlier
    // query.
    MarkSmoothed();
}

bool NavMeshPathEx::SampleCanMove(Vector3& vec3)
{
    bool isTerrain = false;
    vec3 = NavPath::TerrainHeight(vec3, isTerrain, NavMesh::AllAreas);
    return isTerrain;
}

bool NavMeshPathEx::SmoothPosition(Vector3 p0, Vector3 p1, Vector3 p2, float pushDistance, Vector3& newPos)
{
    const Vector3 d1 = UnitOrZero(p1 - p0);
    const Vector3 d2 = UnitOrZero(p2 - p1);
    // Averages the horizontal perpendiculars of both legs, giving a line across the bend. Legs
    // that run straight back on each other cancel to zero, which leaves both probes at p1.
    const Vector3 side = UnitOrZero((Vector3::Cross(d1, Vector3::up) + Vector3::Cross(d2, Vector3::up)) / 2);
    Vector3 a = p1 + side * pushDistance;
    Vector3 b = p1 - side * pushDistance;
    float distA = pushDistance;
    float distB = pushDistance;
    NavMeshHit hit;
    if (NavMesh::Raycast(p1, a, hit, areaMask))
    {
        a = hit.position;
        distA = hit.distance;
    }
    if (NavMesh::Raycast(p1, b, hit, areaMask))
    {
        b = hit.position;
        distB = hit.distance;
    }
    // The cap of 0.5 picks the middle of the free width. With a push of 2 and an edge 0.5 away on
    // one side, the ends lie 2.5 apart, 2 / 2.5 = 0.8 is cut to 0.5, and the corner lands 1.25
    // from each end, 0.75 from p1. With both sides open it stays at p1.
    const float t = std::clamp(std::min(pushDistance / (a - b).magnitude(), 0.5f), 0.0f, 1.0f);
    newPos = distA < distB ? a + (b - a) * t : b + (a - b) * t;
    bool isTerrain = false;
    newPos = NavPath::TerrainHeight(newPos, isTerrain, NavMesh::AllAreas);
    return true;
}

void NavMeshPathEx::CopyToRuntimeCorners(const std::vector<Vector3>& cornersSource, std::int32_t cornersSourceLength)
{
    m_Corners.clear();
    const auto count = std::min(static_cast<std::size_t>(std::max(cornersSourceLength, 0)), cornersSource.size());
    m_Corners.insert(m_Corners.end(), cornersSource.begin(),
                     cornersSource.begin() + static_cast<std::ptrdiff_t>(count));
}

AvoidResult NavMeshPathEx::AvoidObstacle(const NavMeshHit& hit, Vector3 pos, Vector3 direction, Vector3& result)
{
    const Vector3 normal = hit.normal;
    if (normal.sqrMagnitude() < k_ZeroNormalSqr)
    {
        result = Vector3::zero;
        return AvoidResult::eStop;
    }
    // A horizontal line along the edge; its sign is arbitrary until the dot product below settles
    // it.
    Vector3 along = UnitOrZero(Vector3::Cross(normal, Vector3::up));
    const float dot = direction.x * along.x + direction.z * along.z;
    // A move straight into the edge favours neither side, so it stops.
    if (dot == 0.0f)
    {
        result = Vector3::zero;
        return AvoidResult::eStop;
    }
    if (dot < 0.0f)
    {
        along = -along;
    }
    // Aims one unit along the edge and 0.1 off it, so the ray does not run on the edge itself. For
    // normal (0, 0, -1) and direction (-0.6, 0, 0.8), the tangent (1, 0, 0) gives dot -0.6 and is
    // flipped, so the probe is the hit plus (-1, 0, -0.1).
    const Vector3 probe = hit.position + normal * k_ProbeOffEdge + along;
    NavMeshHit probeHit;
    if (NavigationRaycast(pos, probe, probeHit))
    {
        // Takes where the ray ended, which may be short of the probe.
        result = probeHit.position;
        return AvoidResult::eRedirect;
    }
    result = Vector3::zero;
    return AvoidResult::eStop;
}

bool NavMeshPathEx::NavigationRaycast(Vector3 srcPos, Vector3 targetPos, NavMeshHit& hit)
{
    // The blocked flag is dropped on purpose of the mask test below; callers read the end point
    // from hit.
    NavMesh::Raycast(srcPos, targetPos, hit, areaMask);
    // The end's area must be one of the mask's.
    return (hit.mask & areaMask) != 0;
}

void NavMeshPathEx::MarkSmoothed()
{
    m_IsSmoothed = true;
}

} // namespace Palomir
