#include "BenchmarkSupport/Compare.h"
#include "Engine/Navigation/NavMeshBuilder.h"
#include "SceneSystem/Runtime/Navigation/NavMeshPathEx.h"
#include "TestSupport/Frames.h"
#include "TestSupport/Meshes.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <stdexcept>

namespace Palomir
{
namespace
{

using TestSupport::MakeBox;

constexpr float k_Side = 100.0f;
constexpr int k_QueryNodes = 4096;
constexpr int k_MaxPolygons = 4096;
const Vector3 k_Start(5, 0, 5);
const Vector3 k_End(95, 0, 95);

/// A floor of 100 by 100 crossed by eight walls that leave a gap at alternate ends, so that the path from one corner
/// to the other winds through all of them; short posts stand in the lanes between. The ground heights come from the
/// empty map manager, which leaves the shared sample at height 0: the floor's.
Ref<NavMeshData> WalledFloor()
{
    static const Ref<NavMeshData> s_Data = [] {
        std::vector<NavMeshBuildSource> sources{{.sourceObject = MakeBox({0, -1, 0}, {k_Side, 0, k_Side})}};
        for (int wall = 1; wall <= 8; ++wall)
        {
            const float x = wall * 11.0f;
            const bool isOpenAtTheFar = wall % 2 == 1;
            sources.push_back({.sourceObject = MakeBox({x, 0, isOpenAtTheFar ? 0.0f : 8.0f},
                                                       {x + 1, 3, isOpenAtTheFar ? 92.0f : k_Side})});
            for (int post = 1; post < 6; ++post)
            {
                const float z = post * 16.0f;
                sources.push_back({.sourceObject = MakeBox({x + 4, 0, z}, {x + 6, 3, z + 2})});
            }
        }
        auto data = New<NavMeshData>();
        const auto operation = NavMeshBuilder::UpdateNavMeshDataAsync(data, NavMeshBuilder::GetSettingsByID(0), sources,
                                                                      Bounds({50, 1, 50}, {102, 6, 102}));
        if (!TestSupport::StepUntil([&] { return operation->isDone(); }, 0.02f) || !data->hasMesh())
        {
            throw std::runtime_error("The benchmark's navigation mesh was not built.");
        }
        NavMesh::AddNavMeshData(data);
        return data;
    }();
    return s_Data;
}

template <bool DontSmooth>
void FindPath(benchmark::State& state)
{
    WalledFloor();
    const auto path = New<NavMeshPathEx>();
    for (auto _ : state)
    {
        path->FindPath(k_Start, k_End, DontSmooth);
        benchmark::DoNotOptimize(path->corners().data());
    }
    if (path->corners().size() < 10)
    {
        state.SkipWithError("The path does not wind through the walls.");
    }
}

/// Detour called directly on the same mesh: the two ends' polygons, the path and its straight corners, with the same
/// search box and node count as the navigation system.
void DetourPath(benchmark::State& state)
{
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    query->init(WalledFloor()->built()->mesh, k_QueryNodes);
    dtQueryFilter filter;
    const std::array<float, 3> extents{0.5f, 2.0f, 0.5f};
    const std::array<float, 3> start{k_Start.x, k_Start.y, k_Start.z};
    const std::array<float, 3> end{k_End.x, k_End.y, k_End.z};
    std::vector<dtPolyRef> polygons(k_MaxPolygons);
    std::vector<float> corners(3 * (k_MaxPolygons + 2));
    int cornerCount = 0;
    for (auto _ : state)
    {
        dtPolyRef startPolygon = 0;
        dtPolyRef endPolygon = 0;
        std::array<float, 3> startPoint{};
        std::array<float, 3> endPoint{};
        query->findNearestPoly(start.data(), extents.data(), &filter, &startPolygon, startPoint.data());
        query->findNearestPoly(end.data(), extents.data(), &filter, &endPolygon, endPoint.data());
        int polygonCount = 0;
        query->findPath(startPolygon, endPolygon, startPoint.data(), endPoint.data(), &filter, polygons.data(),
                        &polygonCount, k_MaxPolygons);
        query->findStraightPath(startPoint.data(), endPoint.data(), polygons.data(), polygonCount, corners.data(),
                                nullptr, nullptr, &cornerCount, k_MaxPolygons + 2);
        benchmark::DoNotOptimize(corners.data());
    }
    if (cornerCount < 10)
    {
        state.SkipWithError("The path does not wind through the walls.");
    }
    dtFreeNavMeshQuery(query);
}

PMR_COMPARE("NavMeshPathEx/FindPath", FindPath<false>, DetourPath, {.maxRatio = 4, .allocates = false});
PMR_COMPARE("NavMeshPathEx/FindPathDontSmooth", FindPath<true>, DetourPath, {.maxRatio = 1.5, .allocates = false});

} // namespace
} // namespace Palomir
