/*
 * Turns source meshes into a Detour navigation mesh in the background. UpdateNavMeshDataAsync
 * copies the triangles into plain arrays on the calling thread, and a job then runs them through
 * Recast and packs the polygons for Detour. At the start of each frame CompleteFinishedBuilds
 * hands finished results to their data, resets what queries remember, reports errors or an empty
 * surface, and tells the listeners. The worker touches only its BuildJob, which the main thread
 * reads again once the handle is complete. Builds of the same data are delivered in the order they
 * were started.
 */
#include "Engine/Navigation/NavMeshBuilder.h"

#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Text/Format.h"
#include "Engine/Frame/FrameLoop.h"
#include "Engine/Frame/Time.h"
#include "Engine/Jobs/JobSystem.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{

namespace Detail
{
BuiltNavMesh::~BuiltNavMesh()
{
    // The query refers to the mesh, so it goes first. Both calls accept null, as when setup
    // stopped halfway.
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}
} // namespace Detail

namespace
{

// Each area takes one bit of a polygon's 16-bit flags, so areas run from 0 to 15.
constexpr int k_MaxAreas = 16;
// Detour's own limit per polygon; it refuses to create data with more.
constexpr int k_MaxVertsPerPoly = 6;
constexpr int k_MinRegionSize = 8;    ///< Cells across; smaller islands are dropped.
constexpr int k_MergeRegionSize = 20; ///< Cells across; smaller regions join a neighbour.
// In cells: how far a simplified outline may stray from the voxel border.
constexpr float k_MaxSimplificationError = 1.3f;
// In world units; MakeConfig turns it into cells, so 12 at a voxel size of 0.25 becomes 48.
constexpr float k_MaxEdgeLength = 12.0f;
constexpr float k_DetailSampleCells = 6.0f;
// The search nodes of one query. A path search that uses them up ends with the best way found so
// far, which arrives as a partial path.
constexpr int k_QueryNodes = 4096;
// The largest value of an unsigned 16-bit number.
constexpr int k_MaxGridCells = 0xFFFF; ///< Along one side of the box.

/// What a worker builds from: plain values only.
struct BuildInput
{
    NavMeshBuildSettings settings;
    Vector3 min;
    Vector3 max;
    std::vector<float> vertices; ///< World positions, three floats each.
    std::vector<int> triangles;
    std::vector<unsigned char> areas;     ///< One per triangle: the source's area.
    std::vector<std::string> sourceNames; ///< For the warning of a build that finds nothing walkable.
};

// Shared by the pending entry and the worker's closure, so it lives until both are done with it.
// At most one of result and error is set; with neither, the build found no surface.
struct BuildJob
{
    BuildInput input;
    std::shared_ptr<Detail::BuiltNavMesh> result;
    std::string error;
    std::string emptyReason; ///< Why sources were given and yet nothing is walkable.
};

/// Owns Recast's intermediate products for one build.
struct RecastParts
{
    RecastParts() = default;
    // The destructor frees raw pointers, so a copy would free them twice.
    RecastParts(const RecastParts&) = delete;
    RecastParts& operator=(const RecastParts&) = delete;

    ~RecastParts()
    {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polygons);
        rcFreePolyMeshDetail(detail);
    }

    // Allocated with the object and freed by its destructor, so a build that throws or stops early
    // still releases all five.
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polygons = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
};

rcConfig MakeConfig(const BuildInput& input)
{
    const NavMeshBuildSettings& settings = input.settings;
    rcConfig config{};
    config.cs = settings.voxelSize;
    config.ch = settings.voxelHeight;
    config.walkableSlopeAngle = settings.agentSlope;
    // Headroom rounds up and climb rounds down, so neither grants the agent more than it can do:
    // with cells 0.3 high, a height of 2 needs 7 cells and a climb of 0.75 allows 2.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / config.ch));
    // Rounded to the nearest cell, since a radius that is a whole number of cells comes out a hair above it.
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs - 1e-3f));
    config.maxEdgeLen = static_cast<int>(k_MaxEdgeLength / config.cs);
    config.maxSimplificationError = k_MaxSimplificationError;
    // Recast wants areas in cells, hence the squares: 64 and 400.
    config.minRegionArea = k_MinRegionSize * k_MinRegionSize;
    config.mergeRegionArea = k_MergeRegionSize * k_MergeRegionSize;
    config.maxVertsPerPoly = k_MaxVertsPerPoly;
    config.detailSampleDist = k_DetailSampleCells * config.cs;
    config.detailSampleMaxError = config.ch;
    config.bmin[0] = input.min.x;
    config.bmin[1] = input.min.y;
    config.bmin[2] = input.min.z;
    config.bmax[0] = input.max.x;
    config.bmax[1] = input.max.y;
    config.bmax[2] = input.max.z;
    // The grid's cells are counted in 16 bits in the polygons Recast makes, so a longer side would wrap; the count is
    // taken in double so that a box without finite corners or of a huge size is caught before it becomes an int.
    const double width = (static_cast<double>(input.max.x) - input.min.x) / config.cs + 0.5;
    const double height = (static_cast<double>(input.max.z) - input.min.z) / config.cs + 0.5;
    // The negated comparison also catches NaN, which fails every comparison. Infinite x and z
    // corners show up in the width and height; y is in neither and needs its own test.
    if (!std::isfinite(input.min.y) || !std::isfinite(input.max.y) || !(std::abs(width) < k_MaxGridCells) ||
        !(std::abs(height) < k_MaxGridCells))
    {
        throw RangeError("The build box is not finite, or is more than " + std::to_string(k_MaxGridCells) +
                         " cells across.");
    }
    // A box turned inside out gives a negative count, which becomes 0 and makes BuildPolygons stop
    // at once.
    config.width = std::max(0, static_cast<int>(width));
    config.height = std::max(0, static_cast<int>(height));
    return config;
}

/// Whether the walkable triangles left any surface once the agent's clearance was taken off.
bool HasPolygons(const BuildInput& input, const rcPolyMesh& polygons, std::string& emptyReason)
{
    // Earlier checks show only that some triangle faces up; eroding by the agent's radius or
    // filtering by its height can still remove everything.
    if (polygons.npolys > 0)
    {
        return true;
    }
    emptyReason = "their upward triangles leave no room for an agent of radius " + ToText(input.settings.agentRadius) +
                  " and height " + ToText(input.settings.agentHeight);
    return false;
}

/// Voxelises the triangles and turns the walkable voxels into polygons. False when nothing is walkable, with the
/// reason in `emptyReason` where the sources are to blame.
bool BuildPolygons(const BuildInput& input, const rcConfig& config, rcContext& context, RecastParts& parts,
                   std::string& emptyReason)
{
    const int vertexCount = static_cast<int>(input.vertices.size() / 3);
    const int triangleCount = static_cast<int>(input.triangles.size() / 3);
    // An empty box is the caller's choice and not the sources' doing, so no reason is set and no
    // warning follows.
    if (config.width <= 0 || config.height <= 0)
    {
        return false;
    }
    if (triangleCount == 0)
    {
        emptyReason = "they give no mesh triangle inside the build box";
        return false;
    }
    // Starts as not walkable, because Recast only marks the triangles within the slope and leaves
    // the rest as they were.
    std::vector<unsigned char> walkable(input.areas.size(), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, input.vertices.data(), vertexCount,
                            input.triangles.data(), triangleCount, walkable.data());
    if (std::ranges::all_of(walkable, [](unsigned char area) { return area == RC_NULL_AREA; }))
    {
        emptyReason = "none of their " + std::to_string(triangleCount) +
                      " triangles faces up within the agent's slope of " + ToText(config.walkableSlopeAngle) +
                      " degrees (a floor is wound clockwise seen from above)";
        return false;
    }
    for (std::size_t index = 0; index < walkable.size(); ++index)
    {
        // Recast's area 0 is "not walkable", so area n is kept as n + 1.
        if (walkable[index] != RC_NULL_AREA)
        {
            // Replaces Recast's general walkable mark by the source's own area: 0 becomes 1 and 15
            // becomes 16. Triangles that are too steep stay at 0, yet are still rasterised as
            // obstacles.
            walkable[index] = static_cast<unsigned char>(input.areas[index] + 1);
        }
    }
    if (!rcCreateHeightfield(&context, *parts.solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                             config.ch) ||
        !rcRasterizeTriangles(&context, input.vertices.data(), vertexCount, input.triangles.data(), walkable.data(),
                              triangleCount, *parts.solid, config.walkableClimb))
    {
        return false;
    }
    // This filter makes low steps walkable and would undo part of the ledge filter's work, so it
    // runs before it.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *parts.solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *parts.solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *parts.solid);
    // Each stage reads what the one before it made, and the chain stops at the first failure.
    // Erosion comes before the regions so that their borders already keep the agent's radius from
    // walls, and the regions need the distance field.
    return rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *parts.solid,
                                     *parts.compact) &&
           rcErodeWalkableArea(&context, config.walkableRadius, *parts.compact) &&
           rcBuildDistanceField(&context, *parts.compact) &&
           rcBuildRegions(&context, *parts.compact, 0, config.minRegionArea, config.mergeRegionArea) &&
           rcBuildContours(&context, *parts.compact, config.maxSimplificationError, config.maxEdgeLen,
                           *parts.contours) &&
           rcBuildPolyMesh(&context, *parts.contours, config.maxVertsPerPoly, *parts.polygons) &&
           rcBuildPolyMeshDetail(&context, *parts.polygons, *parts.compact, config.detailSampleDist,
                                 config.detailSampleMaxError, *parts.detail) &&
           HasPolygons(input, *parts.polygons, emptyReason);
}

std::shared_ptr<Detail::BuiltNavMesh> MakeDetourMesh(const BuildInput& input, const rcConfig& config,
                                                     RecastParts& parts)
{
    rcPolyMesh& polygons = *parts.polygons;
    for (int index = 0; index < polygons.npolys; ++index)
    {
        // A polygon's filter flag is its area's bit.
        const int area = polygons.areas[index];
        // Stored area 4 is our area 3 and gets flag 8, the same bit that an area mask uses for it.
        // Query filters compare these flags, not the areas.
        polygons.flags[index] = area == RC_NULL_AREA ? 0 : static_cast<unsigned short>(1u << (area - 1));
    }
    dtNavMeshCreateParams params{};
    // The parameters only point into Recast's products, so the parts must live until
    // dtCreateNavMeshData has copied them into its own block.
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = parts.detail->meshes;
    params.detailVerts = parts.detail->verts;
    params.detailVertsCount = parts.detail->nverts;
    params.detailTris = parts.detail->tris;
    params.detailTriCount = parts.detail->ntris;
    // World units here, unlike the cell counts in the Recast configuration.
    params.walkableHeight = input.settings.agentHeight;
    params.walkableRadius = input.settings.agentRadius;
    params.walkableClimb = input.settings.agentClimb;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    // A tree of polygon boxes, so that finding the polygons near a point need not test every one
    // in the tile.
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size))
    {
        throw InvalidOperationError("The navigation mesh has too many vertices for one tile.");
    }
    auto built = std::make_shared<Detail::BuiltNavMesh>();
    // Queries use these as the reach within which a point belongs to the surface.
    built->agentRadius = input.settings.agentRadius;
    built->agentHeight = input.settings.agentHeight;
    built->mesh = dtAllocNavMesh();
    // With this flag the mesh owns the block and frees it with its tile. Ownership passes only on
    // success, so the failure branch frees the block itself.
    if (dtStatusFailed(built->mesh->init(data, size, DT_TILE_FREE_DATA)))
    {
        dtFree(data);
        throw InvalidOperationError("The navigation mesh could not be set up.");
    }
    built->query = dtAllocNavMeshQuery();
    // The query keeps a pointer to the mesh, which is why one BuiltNavMesh owns both.
    built->query->init(built->mesh, k_QueryNodes);
    return built;
}

/// Runs on a worker thread.
void Build(BuildJob& job)
{
    // The exception is kept as text, so that it does not leave the job and the main thread can log
    // it.
    try
    {
        const rcConfig config = MakeConfig(job.input);
        // False turns off Recast's logging and timers.
        rcContext context(false);
        RecastParts parts;
        if (BuildPolygons(job.input, config, context, parts, job.emptyReason))
        {
            // Skipped when nothing is walkable: the result stays null, which queries treat as data
            // without a surface.
            job.result = MakeDetourMesh(job.input, config, parts);
        }
    }
    catch (const std::exception& error)
    {
        job.error = error.what();
    }
}

/// Appends a source's triangles in world space. Triangles that miss the box are left out.
void CopyTriangles(const NavMeshBuildSource& source, const Bounds& bounds, BuildInput& input)
{
    if (source.shape != NavMeshBuildSourceShape::Mesh || !source.sourceObject)
    {
        return;
    }
    // Checked before the area is narrowed to a byte. This runs while the build is being requested,
    // so the caller gets the error and no job starts.
    if (source.area < 0 || source.area >= k_MaxAreas)
    {
        throw RangeError("A build source's area must be from 0 to 15.");
    }
    const Mesh& mesh = *source.sourceObject;
    const std::vector<Vector3>& vertices = mesh.vertices();
    // Mesh indices start at 0 in each source, so they are shifted by the vertices already copied:
    // after 100 of them, corner 5 becomes 105.
    const int first = static_cast<int>(input.vertices.size() / 3);
    for (const Vector3 vertex : vertices)
    {
        // Every vertex is copied, even one whose triangles all miss the box, since leaving some
        // out would break that shift.
        const Vector3 world = source.transform.MultiplyPoint3x4(vertex);
        input.vertices.insert(input.vertices.end(), {world.x, world.y, world.z});
    }
    const auto vertexCount = static_cast<int>(vertices.size());
    // One or two indices left over at the end do not make a triangle and are ignored.
    for (std::size_t corner = 0; corner + 2 < mesh.triangles.size(); corner += 3)
    {
        const int a = mesh.triangles[corner];
        const int b = mesh.triangles[corner + 1];
        const int c = mesh.triangles[corner + 2];
        // Must come before the corners are looked up below, and also keeps bad indices from
        // reaching Recast.
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount)
        {
            throw RangeError("A mesh triangle names a vertex that the mesh does not have.");
        }
        // Begins as a box of no size at the first corner and grows over the others. It may meet
        // the build box where the triangle itself does not; such a triangle is kept, and Recast
        // clips it to the grid.
        Bounds box(source.transform.MultiplyPoint3x4(vertices[a]), {});
        box.Encapsulate(source.transform.MultiplyPoint3x4(vertices[b]));
        box.Encapsulate(source.transform.MultiplyPoint3x4(vertices[c]));
        if (box.Intersects(bounds))
        {
            input.triangles.insert(input.triangles.end(), {first + a, first + b, first + c});
            // Added together with its three indices, so that entry n always belongs to triangle n.
            input.areas.push_back(static_cast<unsigned char>(source.area));
        }
    }
}

/// How the warning of an empty build names a source.
std::string SourceName(const NavMeshBuildSource& source)
{
    if (source.shape != NavMeshBuildSourceShape::Mesh)
    {
        return "a source of shape " + std::to_string(static_cast<int>(source.shape)) + ", which is not built";
    }
    if (!source.sourceObject)
    {
        return "a source without a mesh";
    }
    const std::string& name = source.sourceObject->name();
    return name.empty() ? "an unnamed mesh" : "mesh '" + name + "'";
}

/// A build of given sources that found nothing walkable succeeds with an empty surface, which says why.
void WarnOfEmptySurface(const BuildJob& job)
{
    // Quiet when there is a surface, when an error was already logged, when the box was empty, or
    // when no sources were given.
    if (job.result || !job.error.empty() || job.emptyReason.empty() || job.input.sourceNames.empty())
    {
        return;
    }
    std::string names;
    for (const std::string& name : job.input.sourceNames)
    {
        // The separator goes before every name but the first, as in "mesh 'Floor', an unnamed
        // mesh".
        names += (names.empty() ? "" : ", ") + name;
    }
    EngineLog::Warning("The navigation mesh has no walkable surface: from " + names + ", " + job.emptyReason + ".");
}

struct PendingBuild
{
    Ref<NavMeshBuildOperation> operation;
    Ref<NavMeshData> data;
    Bounds bounds;
    std::shared_ptr<BuildJob> job;
    JobHandle handle;
    // Compared with the current frame so that a build is never delivered in the frame that started
    // it.
    int startFrame = 0;
};

// Kept in the order the builds were started, which WaitsForAnEarlierBuild depends on.
std::vector<PendingBuild>& Pending()
{
    return Immortal<std::vector<PendingBuild>, NavMeshBuilder>();
}

/// Whether an earlier build of the same data is still pending, which this one must wait for.
bool WaitsForAnEarlierBuild(std::size_t index)
{
    const std::vector<PendingBuild>& pending = Pending();
    for (std::size_t earlier = 0; earlier < index; ++earlier)
    {
        // Without this, a quick second build could be delivered first and then be replaced by the
        // older result of a slow first one.
        if (pending[earlier].data == pending[index].data)
        {
            return true;
        }
    }
    return false;
}

} // namespace

NavMeshBuildSettings NavMeshBuilder::GetSettingsByID(int agentTypeID)
{
    // Type 0 is the only one, and it has the default settings.
    if (agentTypeID != 0)
    {
        throw RangeError("There is no agent type " + std::to_string(agentTypeID) + ".");
    }
    return {};
}

Ref<NavMeshBuildOperation> NavMeshBuilder::UpdateNavMeshDataAsync(Ref<NavMeshData> data,
                                                                  const NavMeshBuildSettings& settings,
                                                                  std::span<const NavMeshBuildSource> sources,
                                                                  const Bounds& bounds)
{
    if (!data)
    {
        throw ArgumentError("UpdateNavMeshDataAsync needs the data to rebuild.");
    }
    // A local static is initialised once, so the frame handler is added on the first request and
    // not again for later ones.
    [[maybe_unused]] static const bool s_IsHooked = [] {
        FrameLoop::On(FrameStage::Begin) += [] { CompleteFinishedBuilds(); };
        return true;
    }();

    auto job = std::make_shared<BuildJob>();
    job->input.settings = settings;
    job->input.min = bounds.min();
    job->input.max = bounds.max();
    for (const NavMeshBuildSource& source : sources)
    {
        // Copied now, so the worker needs neither the meshes nor the caller's span. If a source is
        // refused, nothing has been scheduled or listed yet.
        CopyTriangles(source, bounds, job->input);
        job->input.sourceNames.push_back(SourceName(source));
    }
    auto operation = New<NavMeshBuildOperation>();
    // The closure holds its own reference to the job, so moving `job` into the list below does not
    // take it from the worker.
    JobHandle handle = JobSystem::Schedule([job] { Build(*job); });
    JobSystem::ScheduleBatchedJobs();
    Pending().push_back({operation, std::move(data), bounds, std::move(job), std::move(handle), Time::frameCount()});
    return operation;
}

void NavMeshBuilder::CompleteFinishedBuilds()
{
    std::vector<PendingBuild>& pending = Pending();
    // The index advances only past builds that stay; after an erase the next build has moved into
    // the same place.
    for (std::size_t index = 0; index < pending.size();)
    {
        const PendingBuild& build = pending[index];
        // A build started in frame 10 is delivered in frame 11 at the earliest, even if its job
        // ends at once, which leaves the caller time to attach a listener.
        if (build.startFrame >= Time::frameCount() || !build.handle.isCompleted() || WaitsForAnEarlierBuild(index))
        {
            ++index;
            continue;
        }
        // Taken out of the list before any listener runs, because a build started there may make
        // the vector reallocate and leave references into it dangling.
        PendingBuild done = std::move(pending[index]);
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(index));
        done.data->m_SourceBounds = done.bounds;
        // A null result, from a failed or empty build, also replaces the previous surface.
        done.data->m_Built = std::move(done.job->result);
        // Comes before the listeners, so that their queries already run on the new surface.
        NavMesh::OnDataChanged();
        if (!done.job->error.empty())
        {
            EngineLog::Error("The navigation mesh was not built: " + done.job->error);
        }
        WarnOfEmptySurface(*done.job);
        // Set first, so that a listener who looks at the operation finds it done.
        done.operation->m_IsDone = true;
        // A listener may start another build, which joins the end of the list.
        done.operation->completed(done.operation);
    }
}

} // namespace Engine
