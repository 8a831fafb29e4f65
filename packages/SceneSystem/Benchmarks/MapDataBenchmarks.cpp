#include "BenchmarkSupport/Compare.h"
#include "Core/Runtime/Octree/BoundsOctree.h"
#include "Core/Runtime/Octree/PointOctree.h"
#include "Engine/Maths/Plane.h"
#include "Engine/Physics/BoxCollider.h"
#include "SceneSystem/Runtime/AreaRegions/SEAreaRegionData.h"
#include "SceneSystem/Runtime/GridMap/PmrColliderHeightMap.h"
#include "SceneSystem/Runtime/GridMap/PmrHeightMap.h"
#include "SceneSystem/Runtime/QuadTree/QuadTreeOnce.h"
#include "SceneSystem/Tests/QuadTree/LoadItem.h"
#include "TestSupport/AllocationCounter.h"

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <nanoflann.hpp>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <random>

namespace Palomir
{
namespace
{

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using Quadtree = SceneSystem::Quadtree::QuadTree<SceneSystem::Quadtree::LoadItem>;
using QuadtreeOnce = SceneSystem::Quadtree::QuadTreeOnce<SceneSystem::Quadtree::LoadItem>;
using SceneSystem::Quadtree::LoadItem;
using SceneSystem::Quadtree::QuadTreeNode;

constexpr std::uint32_t k_Seed = 20261229;

// ---------------------------------------------------------------------------------------------------------------
// Heights

constexpr int k_HeightSide = 1024;
constexpr int k_SamplePoints = 1000;

std::vector<Vector2> SamplePoints(float side)
{
    std::mt19937 random(k_Seed);
    std::uniform_real_distribution<float> coordinate(0.0f, side - 1.0f);
    std::vector<Vector2> points(k_SamplePoints);
    for (Vector2& point : points)
    {
        point = {coordinate(random), coordinate(random)};
    }
    return points;
}

float HeightAt(int x, int z)
{
    return static_cast<float>((x * 7 + z * 13) % 50);
}

/// The same sampling as the height maps, every corner known valid, over a plain array.
float PlainBilinear(const std::vector<float>& heights, int side, float x, float z)
{
    const float floorX = std::floor(x);
    const float floorZ = std::floor(z);
    const int x0 = static_cast<int>(floorX);
    const int z0 = static_cast<int>(floorZ);
    const size_t near = static_cast<size_t>(x0 + z0 * side);
    const size_t far = near + static_cast<size_t>(side);
    const float tx = std::clamp(x - floorX, 0.0f, 1.0f);
    const float tz = std::clamp(z - floorZ, 0.0f, 1.0f);
    const float a = heights[near] + tx * (heights[near + 1] - heights[near]);
    const float b = heights[far] + tx * (heights[far + 1] - heights[far]);
    return a + tz * (b - a);
}

void PlainArraySampling(benchmark::State& state, int side)
{
    std::vector<float> heights(static_cast<size_t>(side) * static_cast<size_t>(side));
    for (int z = 0; z < side; ++z)
    {
        for (int x = 0; x < side; ++x)
        {
            heights[static_cast<size_t>(x + z * side)] = HeightAt(x, z);
        }
    }
    const std::vector<Vector2> points = SamplePoints(static_cast<float>(side));
    for (auto _ : state)
    {
        float sum = 0.0f;
        for (const Vector2 point : points)
        {
            sum += PlainBilinear(heights, side, point.x, point.y);
        }
        benchmark::DoNotOptimize(sum);
    }
}

void SampleMap(benchmark::State& state, IHeightMap& map, float side)
{
    const std::vector<Vector2> points = SamplePoints(side);
    HeightChunkMap record;
    for (auto _ : state)
    {
        float sum = 0.0f;
        for (const Vector2 point : points)
        {
            map.GetBilinear(point.x, point.y, record);
            sum += record.height;
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BakedMapSampling(benchmark::State& state)
{
    const auto map = New<PmrHeightMap>();
    map->Build(k_HeightSide, k_HeightSide);
    for (int z = 0; z < k_HeightSide; ++z)
    {
        for (int x = 0; x < k_HeightSide; ++x)
        {
            map->Set(x, z, HeightAt(x, z));
        }
    }
    SampleMap(state, *map, k_HeightSide);
}

PMR_COMPARE("HeightMap/GetBilinear", BakedMapSampling,
            [](benchmark::State& state) { PlainArraySampling(state, k_HeightSide); },
            {.maxRatio = 4, .allocates = false});

constexpr int k_ChunkCount = 4;
constexpr int k_TileSize = 64;
constexpr int k_ChunkSide = k_ChunkCount * k_TileSize;

void ColliderMapSampling(benchmark::State& state)
{
    const auto ground = SceneObject::Create("Ground");
    ground->transform()->setPosition({k_ChunkSide / 2.0f, -1.0f, k_ChunkSide / 2.0f});
    ground->transform()->setLocalScale({k_ChunkSide * 2.0f, 2.0f, k_ChunkSide * 2.0f});
    ground->AddComponent<BoxCollider>();
    PmrPhysicsConst::setTouchLayerMask(1);
    const auto map = New<PmrColliderHeightChunkMap>(k_ChunkCount, k_TileSize);
    HeightChunkMap record;
    for (int z = 0; z < k_ChunkSide; ++z)
    {
        for (int x = 0; x < k_ChunkSide; ++x)
        {
            map->Get(x, z, record);
        }
    }
    SampleMap(state, *map, k_ChunkSide);
    map->Release();
    DestroyImmediate(ground);
}

PMR_COMPARE("ColliderHeightMap/GetBilinear", ColliderMapSampling,
            [](benchmark::State& state) { PlainArraySampling(state, k_ChunkSide); },
            {.maxRatio = 8, .allocates = false});

// ---------------------------------------------------------------------------------------------------------------
// Quadtrees against an R-tree

using RPoint = bg::model::point<float, 2, bg::cs::cartesian>;
using RBox = bg::model::box<RPoint>;
using RValue = std::pair<RBox, int>;
using RTree = bgi::rtree<RValue, bgi::quadratic<16>>;

constexpr int k_SquareCount = 10'000;
constexpr float k_TreeSide = 500.0f;
constexpr float k_QueryBox = 20.0f;
constexpr int k_QueryCount = 100;
/// The nodes' own default, which the builders keep: a 500 tree splits down to leaves of 3.9 a side.
constexpr int k_SmallestArea = 16;

struct Squares
{
    std::vector<Ref<LoadItem>> items;
    std::vector<RValue> boxes;
};

Squares MakeSquares()
{
    std::mt19937 random(k_Seed);
    std::uniform_real_distribution<float> size(0.5f, 4.0f);
    Squares squares;
    for (int index = 0; index < k_SquareCount; ++index)
    {
        const float side = size(random);
        std::uniform_real_distribution<float> place(0.0f, k_TreeSide - side - 0.01f);
        const Engine::Rect rect(place(random), place(random), side, side);
        squares.items.push_back(New<LoadItem>(rect, static_cast<std::uint32_t>(index)));
        // The R-tree's boxes are closed, so it also counts squares that only touch a query; with these sizes that is
        // rare and costs it nothing.
        squares.boxes.emplace_back(RBox({rect.xMin(), rect.yMin()}, {rect.xMax(), rect.yMax()}), index);
    }
    return squares;
}

std::vector<Engine::Rect> QueryBoxes()
{
    std::mt19937 random(k_Seed + 1);
    std::uniform_real_distribution<float> place(0.0f, k_TreeSide - k_QueryBox);
    std::vector<Engine::Rect> areas(k_QueryCount);
    for (Engine::Rect& area : areas)
    {
        area = {place(random), place(random), k_QueryBox, k_QueryBox};
    }
    return areas;
}

RBox ToBox(const Engine::Rect& area)
{
    return {{area.xMin(), area.yMin()}, {area.xMax(), area.yMax()}};
}

/// The tree's results are read and dropped before the next change, so they are borrowed pointers, as the R-tree's are
/// plain values.
void QuadTreeQuery(benchmark::State& state)
{
    const Squares squares = MakeSquares();
    QuadTreeNode<LoadItem>::smallestArea() = k_SmallestArea;
    const auto tree = New<Quadtree>(Engine::Rect(0, 0, k_TreeSide, k_TreeSide));
    for (const auto& item : squares.items)
    {
        tree->Insert(item);
    }
    const std::vector<Engine::Rect> areas = QueryBoxes();
    std::vector<const Ref<LoadItem>*> results;
    results.reserve(k_SquareCount);
    // The first query packs the tree for the queries after it; that is set-up, as building the R-tree is.
    tree->Query(areas.front(), results);
    for (auto _ : state)
    {
        size_t found = 0;
        for (const Engine::Rect& area : areas)
        {
            results.clear();
            tree->Query(area, results);
            found += results.size();
        }
        benchmark::DoNotOptimize(found);
    }
}

void RTreeQuery(benchmark::State& state)
{
    const Squares squares = MakeSquares();
    const RTree tree(squares.boxes.begin(), squares.boxes.end());
    const std::vector<Engine::Rect> areas = QueryBoxes();
    std::vector<RValue> results;
    results.reserve(k_SquareCount);
    for (auto _ : state)
    {
        size_t found = 0;
        for (const Engine::Rect& area : areas)
        {
            results.clear();
            tree.query(bgi::intersects(ToBox(area)), std::back_inserter(results));
            found += results.size();
        }
        benchmark::DoNotOptimize(found);
    }
}

PMR_COMPARE("QuadTree/Query", QuadTreeQuery, RTreeQuery, {.maxRatio = 2, .allocates = false});

// The quadtree beside the bulk-loaded R-tree on maps of 10k, 100k and 1M squares of the same density: the map's side
// grows with the count, so the bigger trees are deeper. Each set, tree and R-tree is made once per process, as a
// function is called many times.

constexpr float k_SquaresPerArea = k_SquareCount / (k_TreeSide * k_TreeSide);

struct SquareMap
{
    float side = 0.0f;
    Squares squares;
    Ref<Quadtree> tree;
    double treeBytes = 0; ///< What the tree itself holds: its nodes and their lists, not the items.
    std::optional<RTree> rtree;
};

Squares MakeSquares(int count, float side)
{
    std::mt19937 random(k_Seed);
    std::uniform_real_distribution<float> size(0.5f, 4.0f);
    Squares squares;
    squares.items.reserve(static_cast<size_t>(count));
    squares.boxes.reserve(static_cast<size_t>(count));
    for (int index = 0; index < count; ++index)
    {
        const float square = size(random);
        std::uniform_real_distribution<float> place(0.0f, side - square - 0.01f);
        const Engine::Rect rect(place(random), place(random), square, square);
        squares.items.push_back(New<LoadItem>(rect, static_cast<std::uint32_t>(index)));
        squares.boxes.emplace_back(RBox({rect.xMin(), rect.yMin()}, {rect.xMax(), rect.yMax()}), index);
    }
    return squares;
}

std::vector<Engine::Rect> Windows(float side, float window)
{
    std::mt19937 random(k_Seed + 2);
    std::uniform_real_distribution<float> place(0.0f, side - window);
    std::vector<Engine::Rect> areas(k_QueryCount);
    for (Engine::Rect& area : areas)
    {
        area = {place(random), place(random), window, window};
    }
    return areas;
}

template <class Tree>
Ref<Tree> FilledTree(const Squares& squares, float side)
{
    QuadTreeNode<LoadItem>::smallestArea() = k_SmallestArea;
    const auto tree = New<Tree>(Engine::Rect(0, 0, side, side));
    for (const auto& item : squares.items)
    {
        tree->Insert(item);
    }
    return tree;
}

SquareMap& MapOf(int count)
{
    // Kept to the end of the process and not destroyed at its exit: taking down a million items would cost a smoke
    // run, which measures each row in a process of its own, more than its one turn.
    static auto& maps = *new std::map<int, SquareMap>();
    SquareMap& map = maps[count];
    if (!map.tree)
    {
        map.side = std::sqrt(static_cast<float>(count) / k_SquaresPerArea);
        map.squares = MakeSquares(count, map.side);
        const TestSupport::AllocationCounter counter;
        map.tree = FilledTree<Quadtree>(map.squares, map.side);
        // Thin strips one unit apart reach every node without covering any, so that each node holding items makes
        // what it keeps for its queries before the memory is counted.
        std::vector<Ref<LoadItem>> results;
        for (float y = 0.5f; y < map.side; y += 1.0f)
        {
            results.clear();
            map.tree->Query(Engine::Rect(0, y, map.side, 0.01f), results);
        }
        results = {};
        map.treeBytes = static_cast<double>(counter.heldBytes());
        map.rtree.emplace(map.squares.boxes.begin(), map.squares.boxes.end());
    }
    return map;
}

/// The map's queries, each into a list of `Result` cleared before it.
template <class Result>
void MapQueryInto(benchmark::State& state, int count, float window)
{
    SquareMap& map = MapOf(count);
    const std::vector<Engine::Rect> areas = Windows(map.side, window);
    std::vector<Result> results;
    results.reserve(map.squares.items.size());
    for (auto _ : state)
    {
        size_t found = 0;
        for (const Engine::Rect& area : areas)
        {
            results.clear();
            map.tree->Query(area, results);
            found += results.size();
        }
        benchmark::DoNotOptimize(found);
    }
    results = {};
    state.counters[BenchmarkSupport::k_BytesPerItem] = map.treeBytes / count;
}

void MapQuery(benchmark::State& state, int count, float window)
{
    MapQueryInto<Ref<LoadItem>>(state, count, window);
}

/// The same queries with borrowed results: the rows read each query's results and drop them before the next one.
void MapQueryBorrowed(benchmark::State& state, int count, float window)
{
    MapQueryInto<const Ref<LoadItem>*>(state, count, window);
}

void MapRTreeQuery(benchmark::State& state, int count, float window)
{
    SquareMap& map = MapOf(count);
    const std::vector<Engine::Rect> areas = Windows(map.side, window);
    std::vector<RValue> results;
    results.reserve(map.squares.items.size());
    for (auto _ : state)
    {
        size_t found = 0;
        for (const Engine::Rect& area : areas)
        {
            results.clear();
            map.rtree->query(bgi::intersects(ToBox(area)), std::back_inserter(results));
            found += results.size();
        }
        benchmark::DoNotOptimize(found);
    }
}

// The tree answers with borrowed pointers (`MapQueryBorrowed`), as the rows drop each query's results before the next.
#define PMR_QUADTREE_ROW(name, count, window, limit)                                   \
    PMR_COMPARE(                                                                       \
        name, [](benchmark::State& state) { MapQueryBorrowed(state, count, window); }, \
        [](benchmark::State& state) { MapRTreeQuery(state, count, window); },          \
        {.maxRatio = limit, .allocates = false, .maxBytesPerItem = 64})

PMR_QUADTREE_ROW("QuadTree/QueryOf10kInWindow5", 10'000, 5.0f, 4);
PMR_QUADTREE_ROW("QuadTree/QueryOf10kInWindow20", 10'000, 20.0f, 4);
PMR_QUADTREE_ROW("QuadTree/QueryOf10kInWindow80", 10'000, 80.0f, 4);
PMR_QUADTREE_ROW("QuadTree/QueryOf100kInWindow5", 100'000, 5.0f, 4);
PMR_QUADTREE_ROW("QuadTree/QueryOf100kInWindow20", 100'000, 20.0f, 4);
PMR_QUADTREE_ROW("QuadTree/QueryOf100kInWindow80", 100'000, 80.0f, 4);
PMR_QUADTREE_ROW("QuadTree/QueryOf1MInWindow5", 1'000'000, 5.0f, 6);
PMR_QUADTREE_ROW("QuadTree/QueryOf1MInWindow20", 1'000'000, 20.0f, 6);
PMR_QUADTREE_ROW("QuadTree/QueryOf1MInWindow80", 1'000'000, 80.0f, 6);
PMR_QUADTREE_ROW("QuadTree/QueryOf1MInWindow320", 1'000'000, 320.0f, 6);

#undef PMR_QUADTREE_ROW

/// Counts what the R-tree allocates, to set its memory beside the tree's.
template <class Value>
struct CountingAllocator
{
    using value_type = Value;

    CountingAllocator(std::size_t* bytes) : bytes(bytes) {}
    template <class Other>
    CountingAllocator(const CountingAllocator<Other>& other) : bytes(other.bytes)
    {
    }

    Value* allocate(std::size_t count)
    {
        *bytes += count * sizeof(Value);
        return std::allocator<Value>().allocate(count);
    }
    void deallocate(Value* pointer, std::size_t count)
    {
        *bytes -= count * sizeof(Value);
        std::allocator<Value>().deallocate(pointer, count);
    }

    template <class Other>
    bool operator==(const CountingAllocator<Other>& other) const
    {
        return bytes == other.bytes;
    }

    std::size_t* bytes;
};

using CountedRTree =
    bgi::rtree<RValue, bgi::quadratic<16>, bgi::indexable<RValue>, bgi::equal_to<RValue>, CountingAllocator<RValue>>;

constexpr int k_BuildCount = 100'000;

/// Builds the 100k map's tree by insertion. Its memory is that of the map's own tree once queried.
void QuadTreeBuild(benchmark::State& state)
{
    SquareMap& map = MapOf(k_BuildCount);
    for (auto _ : state)
    {
        Ref<Quadtree> tree = FilledTree<Quadtree>(map.squares, map.side);
        benchmark::DoNotOptimize(tree);
        state.PauseTiming();
        tree = nullptr;
        state.ResumeTiming();
    }
    state.counters["index bytes an item"] = map.treeBytes / k_BuildCount;
}

void RTreeInsertion(benchmark::State& state)
{
    SquareMap& map = MapOf(k_BuildCount);
    for (auto _ : state)
    {
        // With the standard allocator: its memory is counted apart, by the row below.
        auto tree = std::make_unique<RTree>();
        for (const RValue& value : map.squares.boxes)
        {
            tree->insert(value);
        }
        benchmark::DoNotOptimize(tree);
        state.PauseTiming();
        tree.reset();
        state.ResumeTiming();
    }
}

PMR_COMPARE("QuadTree/BuildOf100k", QuadTreeBuild, RTreeInsertion, {.maxRatio = 2});

/// The R-tree's own memory, bulk-loaded and inserted one by one, beside the tree's; the row times only the bulk load.
void RTreeMemory(benchmark::State& state)
{
    SquareMap& map = MapOf(k_BuildCount);
    std::size_t bulkBytes = 0;
    std::size_t insertedBytes = 0;
    for (auto _ : state)
    {
        std::size_t held = 0;
        CountedRTree bulk(map.squares.boxes.begin(), map.squares.boxes.end(), bgi::quadratic<16>(),
                          bgi::indexable<RValue>(), bgi::equal_to<RValue>(), CountingAllocator<RValue>(&held));
        bulkBytes = held;
        benchmark::DoNotOptimize(bulk);
    }
    CountedRTree inserted{bgi::quadratic<16>(), bgi::indexable<RValue>(), bgi::equal_to<RValue>(),
                          CountingAllocator<RValue>(&insertedBytes)};
    for (const RValue& value : map.squares.boxes)
    {
        inserted.insert(value);
    }
    state.counters["bulk-loaded bytes an item"] = static_cast<double>(bulkBytes) / k_BuildCount;
    state.counters["inserted bytes an item"] = static_cast<double>(insertedBytes) / k_BuildCount;
}

PMR_MEASURE("QuadTree/RTreeMemoryOf100k", RTreeMemory);

/// The reveal-once tree with nothing frozen returns what the plain tree does; this is what its freezing costs.
void QuadTreeOnceNothingFrozen(benchmark::State& state, int count)
{
    SquareMap& map = MapOf(count);
    static std::map<int, Ref<QuadtreeOnce>> trees;
    Ref<QuadtreeOnce>& tree = trees[count];
    const std::vector<Engine::Rect> areas = Windows(map.side, k_QueryBox);
    std::vector<Ref<LoadItem>> results;
    results.reserve(map.squares.items.size());
    if (!tree)
    {
        tree = FilledTree<QuadtreeOnce>(map.squares, map.side);
        // The queries once before timing, as the reference's tree is queried as it is made: the first packs the tree,
        // which would otherwise be timed as the whole of the first sample and set the length of every later one.
        for (const Engine::Rect& area : areas)
        {
            results.clear();
            tree->Query(area, results);
        }
    }
    for (auto _ : state)
    {
        size_t found = 0;
        for (const Engine::Rect& area : areas)
        {
            results.clear();
            tree->Query(area, results);
            found += results.size();
        }
        benchmark::DoNotOptimize(found);
    }
}

PMR_COMPARE(
    "QuadTreeOnce/QueryOf10kNothingFrozen", [](benchmark::State& state) { QuadTreeOnceNothingFrozen(state, 10'000); },
    [](benchmark::State& state) { MapQuery(state, 10'000, k_QueryBox); }, {.maxRatio = 1.2, .allocates = false});
PMR_COMPARE(
    "QuadTreeOnce/QueryOf100kNothingFrozen", [](benchmark::State& state) { QuadTreeOnceNothingFrozen(state, 100'000); },
    [](benchmark::State& state) { MapQuery(state, 100'000, k_QueryBox); }, {.maxRatio = 1.2, .allocates = false});

/// A walk of the query box across the map, one unit a step, as a follow target moves.
std::vector<Engine::Rect> Walk()
{
    constexpr int k_Steps = 400;
    std::vector<Engine::Rect> walk;
    for (int step = 0; step < k_Steps; ++step)
    {
        const float along = static_cast<float>(step);
        walk.emplace_back(40.0f + along, 30.0f + along * 0.9f, k_QueryBox, k_QueryBox);
    }
    return walk;
}

void QuadTreeOnceWalk(benchmark::State& state)
{
    const Squares squares = MakeSquares();
    QuadTreeNode<LoadItem>::smallestArea() = k_SmallestArea;
    const auto tree = New<QuadtreeOnce>(Engine::Rect(0, 0, k_TreeSide, k_TreeSide));
    for (const auto& item : squares.items)
    {
        tree->Insert(item);
    }
    const std::vector<Engine::Rect> walk = Walk();
    std::vector<Ref<LoadItem>> results;
    results.reserve(k_SquareCount);
    // The first query packs the tree, which is set-up, as building the R-tree is; the reset then starts the walk over
    // a tree that has learned nothing.
    tree->Query(walk.front(), results);
    results.clear();
    tree->Reset();
    for (auto _ : state)
    {
        size_t found = 0;
        for (const Engine::Rect& area : walk)
        {
            results.clear();
            tree->Query(area, results);
            for (const Ref<LoadItem>& item : results)
            {
                item.Get()->Freeze();
            }
            found += results.size();
        }
        benchmark::DoNotOptimize(found);
        state.PauseTiming();
        tree->Reset();
        state.ResumeTiming();
    }
}

void RTreeWalk(benchmark::State& state)
{
    const Squares squares = MakeSquares();
    const RTree tree(squares.boxes.begin(), squares.boxes.end());
    const std::vector<Engine::Rect> walk = Walk();
    std::vector<bool> frozen(k_SquareCount);
    std::vector<RValue> results;
    results.reserve(k_SquareCount);
    for (auto _ : state)
    {
        size_t found = 0;
        for (const Engine::Rect& area : walk)
        {
            results.clear();
            tree.query(bgi::intersects(ToBox(area)), std::back_inserter(results));
            for (const RValue& value : results)
            {
                if (!frozen[static_cast<size_t>(value.second)])
                {
                    frozen[static_cast<size_t>(value.second)] = true;
                    ++found;
                }
            }
        }
        benchmark::DoNotOptimize(found);
        state.PauseTiming();
        std::fill(frozen.begin(), frozen.end(), false);
        state.ResumeTiming();
    }
}

PMR_COMPARE("QuadTreeOnce/Query", QuadTreeOnceWalk, RTreeWalk, {.maxRatio = 0.5, .allocates = false});

// ---------------------------------------------------------------------------------------------------------------
// Area regions

constexpr int k_RegionSide = 256;
constexpr int k_PolygonPoints = 40;

std::vector<Vector2> RegionPolygon()
{
    std::vector<Vector2> points;
    for (int index = 0; index < k_PolygonPoints; ++index)
    {
        const float angle = 2.0f * Maths::Pi * static_cast<float>(index) / k_PolygonPoints;
        const float radius = index % 2 == 0 ? 110.0f : 80.0f;
        points.emplace_back(std::round(128.0f + radius * std::cos(angle)),
                            std::round(128.0f + radius * std::sin(angle)));
    }
    return points;
}

void RegionFill(benchmark::State& state)
{
    const auto data = New<SEAreaRegionData>();
    data->sceneWidth = k_RegionSide;
    data->sceneHeight = k_RegionSide;
    data->regionIdxs.assign(static_cast<size_t>(k_RegionSide * k_RegionSide), 0);
    const std::vector<Vector2> polygon = RegionPolygon();
    for (auto _ : state)
    {
        data->Fill(polygon, 3);
        benchmark::DoNotOptimize(data->regionIdxs.data());
    }
}

void PlainEvenOdd(benchmark::State& state)
{
    std::vector<std::int32_t> cells(static_cast<size_t>(k_RegionSide * k_RegionSide));
    const std::vector<Vector2> polygon = RegionPolygon();
    for (auto _ : state)
    {
        for (int y = 0; y < k_RegionSide; ++y)
        {
            for (int x = 0; x < k_RegionSide; ++x)
            {
                const float px = static_cast<float>(x);
                const float py = static_cast<float>(y);
                bool inside = false;
                for (size_t index = 0, previous = polygon.size() - 1; index < polygon.size(); previous = index++)
                {
                    const Vector2 a = polygon[index];
                    const Vector2 b = polygon[previous];
                    if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x)
                    {
                        inside = !inside;
                    }
                }
                if (inside)
                {
                    cells[static_cast<size_t>(x + y * k_RegionSide)] = 3;
                }
            }
        }
        benchmark::DoNotOptimize(cells.data());
    }
}

PMR_COMPARE("SEAreaRegionData/Fill", RegionFill, PlainEvenOdd, {.maxRatio = 5, .allocates = false});

} // namespace
} // namespace Palomir
