/*
 * Answers path, ray, edge and nearest-point queries by running Detour over each added data's built
 * mesh. A query sets the shared filter from its area mask, locates its start polygon, then
 * searches only the mesh that polygon came from; SamplePosition instead compares all data. The
 * added entries, the scratch buffers and a change counter live in one registry, and the last
 * located point is remembered until that counter moves. All of it is shared state without locks,
 * so queries must not overlap.
 */
#include "Engine/Navigation/NavMesh.h"

#include "Base/Collections/Lists.h"
#include "Base/Objects/Lifetime.h"
#include "Engine/Navigation/NavMeshData.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <vector>

namespace Engine
{

namespace
{

constexpr int k_MaxPathPolygons = 4096;
// Also the value Detour reports as the distance when it meets no wall, which FindClosestEdge
// relies on.
constexpr float k_EdgeSearchRadius = 1000.0f;
// Detour's polygon flags are 16 bits wide, so a mask is cut to its low 16 bits: -1 becomes 0xFFFF.
constexpr unsigned short k_AllFilterFlags = 0xFFFF;

struct AddedData
{
    int id = 0;
    Ref<NavMeshData> data;
};

/// The navigation system's state. Main thread only, like the scratch buffers that keep queries from allocating.
struct Registry
{
    std::vector<AddedData> added;
    // Raised before use, so the first id is 1 and 0 stays free for an instance that names nothing.
    int lastId = 0;
    std::vector<dtPolyRef> pathPolygons = std::vector<dtPolyRef>(k_MaxPathPolygons);
    // Three floats per corner. The room for two more corners than polygons matches the limit given
    // to findStraightPath; the two must change together.
    std::vector<float> straightPoints = std::vector<float>(3 * (k_MaxPathPolygons + 2));
    std::array<dtPolyRef, k_MaxPathPolygons> rayPolygons{};
    int generation = 0; ///< Moves whenever what is added, or what it holds, changes.
};

Registry& State()
{
    return Immortal<Registry, NavMesh>();
}

using Point = std::array<float, 3>;

Point ToPoint(Vector3 v)
{
    return {v.x, v.y, v.z};
}

Vector3 ToVector(const float* p)
{
    return {p[0], p[1], p[2]};
}

/// Only the include flags differ between filters, so one is kept and set for each query.
const dtQueryFilter& MakeFilter(int areaMask)
{
    static dtQueryFilter* const s_Filter = new dtQueryFilter();
    // A polygon passes when its flags share a bit with the mask: mask 5 takes areas 0 and 2, and
    // mask 0 takes none. The next call changes the same filter, so a returned reference holds its
    // mask only until then.
    s_Filter->setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & k_AllFilterFlags));
    s_Filter->setExcludeFlags(0);
    return *s_Filter;
}

/// Whether a query box can meet the surface at all: it is finite and overlaps the box of one of its tiles. Detour
/// walks the tiles a box covers by whole-number tile coordinates, which saturate for points far away or not finite;
/// on arm64 a saturated coordinate makes that walk loop without end, and a box that misses every tile finds nothing
/// anyway.
bool CanMeet(const dtNavMesh& mesh, const Point& center, const Point& extents)
{
    for (std::size_t axis = 0; axis < 3; ++axis)
    {
        if (!std::isfinite(center[axis]) || !std::isfinite(extents[axis]) || extents[axis] < 0.0f)
        {
            // A negative extent would turn the box inside out, so it counts as meeting nothing.
            return false;
        }
    }
    for (int index = 0; index < mesh.getMaxTiles(); ++index)
    {
        const dtMeshTile* tile = mesh.getTile(index);
        if (tile == nullptr || tile->header == nullptr)
        {
            // A tile slot without a header is empty and has no box to compare.
            continue;
        }
        bool overlaps = true;
        for (std::size_t axis = 0; axis < 3 && overlaps; ++axis)
        {
            // Boxes that only touch count as overlapping, so a point exactly at the reach of the
            // agent's size is still searched.
            overlaps = center[axis] - extents[axis] <= tile->header->bmax[axis] &&
                       center[axis] + extents[axis] >= tile->header->bmin[axis];
        }
        if (overlaps)
        {
            return true;
        }
    }
    return false;
}

/// The polygon of a point on one data's surface.
struct Located
{
    // Not an owner: it points into the data's built mesh and holds only while that mesh does.
    Detail::BuiltNavMesh* built = nullptr;
    dtPolyRef polygon = 0;
    Point point{};
};

Located LocateIn(Detail::BuiltNavMesh& built, Vector3 position, const dtQueryFilter& filter)
{
    const Point center = ToPoint(position);
    const Point extents{built.agentRadius, built.agentHeight, built.agentRadius};
    Located located{&built};
    // CanMeet has to come first, since the short circuit is what keeps an unsuitable box away from
    // Detour. Detour may also succeed without finding anything, and then the polygon stays 0.
    if (!CanMeet(*built.mesh, center, extents) ||
        dtStatusFailed(built.query->findNearestPoly(center.data(), extents.data(), &filter, &located.polygon,
                                                    located.point.data())))
    {
        located.polygon = 0;
    }
    return located;
}

/// The last point located, since queries often start several times from one point.
struct LastLocated
{
    // No registry ever has generation -1 at the start, so the first lookup cannot match the empty
    // record.
    int generation = -1;
    Vector3 position;
    unsigned short flags = 0;
    Located located;
};

/// The first added data whose surface the point belongs to.
Located Locate(Vector3 position, const dtQueryFilter& filter)
{
    static LastLocated* const s_Last = new LastLocated();
    Registry& state = State();
    // The position is compared exactly, and the flags too, because another mask may rule out the
    // polygon found before.
    if (s_Last->generation == state.generation && s_Last->position == position &&
        s_Last->flags == filter.getIncludeFlags())
    {
        return s_Last->located;
    }
    Located found;
    for (const AddedData& entry : state.added)
    {
        if (const auto& built = entry.data->built())
        {
            const Located located = LocateIn(*built, position, filter);
            if (located.polygon != 0)
            {
                found = located;
                // The order of adding decides, even if a later data has a nearer polygon.
                break;
            }
        }
    }
    *s_Last = {state.generation, position, filter.getIncludeFlags(), found};
    return found;
}

int MaskOf(const dtNavMesh& mesh, dtPolyRef polygon)
{
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusFailed(mesh.getTileAndPolyByRef(polygon, &tile, &poly)))
    {
        // No area bit, as for a polygon whose stored area is 0.
        return 0;
    }
    // Recast's area n + 1 is our area n.
    return poly->getArea() == 0 ? 0 : static_cast<int>(1u << ((poly->getArea() - 1) & 31));
}

/// The upward normal of the polygon's plane.
Vector3 NormalOf(const dtNavMesh& mesh, dtPolyRef polygon)
{
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusFailed(mesh.getTileAndPolyByRef(polygon, &tile, &poly)) || poly->vertCount < 3)
    {
        // Three corners are needed for a plane; straight up stands in when there are fewer or the
        // reference is stale.
        return Vector3::up;
    }
    const Vector3 a = ToVector(&tile->verts[poly->verts[0] * 3]);
    const Vector3 b = ToVector(&tile->verts[poly->verts[1] * 3]);
    const Vector3 c = ToVector(&tile->verts[poly->verts[2] * 3]);
    // Uses the first three corners only. The cross product's side depends on their winding, so a
    // normal that points down is flipped.
    Vector3 normal = Vector3::Cross(b - a, c - a).normalized();
    return normal.y < 0 ? -normal : normal;
}

/// The point's height on the polygon, or its own height when it is not over it.
float HeightOn(const Detail::BuiltNavMesh& built, dtPolyRef polygon, Vector3 point)
{
    const Point p = ToPoint(point);
    float height = point.y;
    return dtStatusSucceed(built.query->getPolyHeight(polygon, p.data(), &height)) ? height : point.y;
}

} // namespace

bool NavMeshDataInstance::valid() const
{
    // A default instance has id 0, which no entry carries, so it is never valid.
    return std::ranges::any_of(State().added, [&](const AddedData& entry) { return entry.id == m_Id; });
}

void NavMeshDataInstance::Remove() const
{
    NavMesh::RemoveNavMeshData(*this);
}

int NavMeshPath::GetCornersNonAlloc(std::span<Vector3> results) const
{
    // The smaller of the two sizes bounds the copy; an empty span gives 0.
    const std::size_t count = std::min(results.size(), m_Corners.size());
    std::copy_n(m_Corners.begin(), count, results.begin());
    return static_cast<int>(count);
}

void NavMeshPath::ClearCorners()
{
    // Clearing a vector keeps its capacity, so a reused path need not allocate again for a similar
    // number of corners.
    m_Corners.clear();
    m_Status = NavMeshPathStatus::PathInvalid;
}

NavMeshDataInstance NavMesh::AddNavMeshData(Ref<NavMeshData> data)
{
    NavMeshDataInstance instance;
    if (data)
    {
        // Each call makes an entry of its own, so data added twice must be removed twice. Null
        // data adds nothing and gives back id 0.
        instance.m_Id = ++State().lastId;
        State().added.push_back({instance.m_Id, std::move(data)});
        OnDataChanged();
    }
    return instance;
}

void NavMesh::RemoveNavMeshData(NavMeshDataInstance instance)
{
    std::erase_if(State().added, [&](const AddedData& entry) { return entry.id == instance.m_Id; });
    OnDataChanged();
}

void NavMesh::OnDataChanged()
{
    // The last located point keeps a raw pointer into a built mesh. Moving the counter is what
    // makes Locate drop it, so this must follow every change before the next query runs.
    ++State().generation;
}

bool NavMesh::CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path)
{
    // Cleared first, so each early return leaves no corners and the status PathInvalid.
    path.ClearCorners();
    const dtQueryFilter& filter = MakeFilter(areaMask);
    const Located start = Locate(source, filter);
    if (start.polygon == 0)
    {
        return false;
    }
    // The target is sought only in the start's data, as a path cannot cross from one mesh to
    // another: a target that lies on other data alone gives false.
    const Located end = LocateIn(*start.built, target, filter);
    if (end.polygon == 0)
    {
        return false;
    }
    Registry& state = State();
    dtNavMeshQuery& query = *start.built->query;
    int polygonCount = 0;
    const dtStatus found = query.findPath(start.polygon, end.polygon, start.point.data(), end.point.data(), &filter,
                                          state.pathPolygons.data(), &polygonCount, k_MaxPathPolygons);
    if (dtStatusFailed(found) || polygonCount == 0)
    {
        return false;
    }
    Point last = end.point;
    // When Detour cannot reach the end it returns the way to the polygon nearest to it, so a last
    // polygon other than the end's marks a partial path.
    const bool isPartial = state.pathPolygons[polygonCount - 1] != end.polygon;
    if (isPartial)
    {
        // The end point lies outside the last polygon reached, so the path is drawn to the closest
        // point on that polygon instead.
        query.closestPointOnPoly(state.pathPolygons[polygonCount - 1], end.point.data(), last.data(), nullptr);
    }
    int cornerCount = 0;
    // Pulls the polygon corridor tight into corner points, start and end included.
    query.findStraightPath(start.point.data(), last.data(), state.pathPolygons.data(), polygonCount,
                           state.straightPoints.data(), nullptr, nullptr, &cornerCount, k_MaxPathPolygons + 2);
    for (int index = 0; index < cornerCount; ++index)
    {
        path.m_Corners.push_back(ToVector(&state.straightPoints[3 * index]));
    }
    path.m_Status = isPartial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return cornerCount > 0;
}

bool NavMesh::Raycast(Vector3 source, Vector3 target, NavMeshHit& hit, int areaMask)
{
    // Resets every other field to its default, so nothing from an earlier query survives a failed
    // one.
    hit = {.position = source};
    const dtQueryFilter& filter = MakeFilter(areaMask);
    const Located start = Locate(source, filter);
    if (start.polygon == 0)
    {
        return false;
    }
    Registry& state = State();
    const Point end = ToPoint(target);
    float along = 0.0f;
    Point normal{};
    int polygonCount = 0;
    if (dtStatusFailed(start.built->query->raycast(start.polygon, start.point.data(), end.data(), &filter, &along,
                                                   normal.data(), state.rayPolygons.data(), &polygonCount,
                                                   k_MaxPathPolygons)) ||
        polygonCount == 0)
    {
        return false;
    }
    const dtPolyRef lastPolygon = state.rayPolygons[polygonCount - 1];
    const Vector3 from = ToVector(start.point.data());
    // Detour gives the fraction of the way at which a wall was met, and FLT_MAX when the ray
    // reached its end. A fraction of 0.25 towards a target 8 away stops 2 along.
    const bool isStopped = along <= 1.0f;
    Vector3 position = isStopped ? Vector3::LerpUnclamped(from, target, along) : target;
    // The ray is followed in the ground plane, so the height on the line between the two points
    // may lie off the surface; the last polygon crossed supplies the real one.
    position.y = HeightOn(*start.built, lastPolygon, position);
    hit.position = position;
    hit.distance = Vector3::Distance(from, position);
    hit.normal = isStopped ? ToVector(normal.data()) : Vector3::zero;
    hit.mask = isStopped ? 0 : MaskOf(*start.built->mesh, lastPolygon);
    hit.hit = isStopped;
    return isStopped;
}

bool NavMesh::FindClosestEdge(Vector3 source, NavMeshHit& hit, int areaMask)
{
    hit = {.position = source};
    const dtQueryFilter& filter = MakeFilter(areaMask);
    const Located start = Locate(source, filter);
    if (start.polygon == 0)
    {
        return false;
    }
    float distance = 0.0f;
    Point position{};
    Point normal{};
    // With no wall in reach the search still succeeds and reports the radius itself, so a distance
    // of 1000 means no edge.
    if (dtStatusFailed(start.built->query->findDistanceToWall(start.polygon, start.point.data(), k_EdgeSearchRadius,
                                                              &filter, &distance, position.data(), normal.data())) ||
        distance >= k_EdgeSearchRadius)
    {
        return false;
    }
    // The mask is that of the polygon under the source, not of one beside the edge.
    hit = {ToVector(position.data()), ToVector(normal.data()), distance, MaskOf(*start.built->mesh, start.polygon),
           true};
    return true;
}

bool NavMesh::SamplePosition(Vector3 source, NavMeshHit& hit, float range, int areaMask)
{
    hit = {.position = source};
    const dtQueryFilter& filter = MakeFilter(areaMask);
    const Point center = ToPoint(source);
    const Point extents{range, range, range};
    float nearest = FLT_MAX;
    for (const AddedData& entry : State().added)
    {
        const auto& built = entry.data->built();
        dtPolyRef polygon = 0;
        Point point{};
        // Data that is not built, is out of reach or has no polygon for the mask is passed over,
        // and the others are still tried.
        if (!built || !CanMeet(*built->mesh, center, extents) ||
            dtStatusFailed(
                built->query->findNearestPoly(center.data(), extents.data(), &filter, &polygon, point.data())) ||
            polygon == 0)
        {
            continue;
        }
        const float distance = Vector3::Distance(source, ToVector(point.data()));
        // Strictly nearer, so of two equally near points the one on the data added first wins.
        if (distance < nearest)
        {
            nearest = distance;
            hit = {ToVector(point.data()), NormalOf(*built->mesh, polygon), distance, MaskOf(*built->mesh, polygon),
                   true};
        }
    }
    return hit.hit;
}

} // namespace Engine
