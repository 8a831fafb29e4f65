/*
 * Times box, frustum and radius queries on two octrees against an R-tree, a plain loop and a
 * KD-tree. Boxes, points and queries are regenerated from fixed seeds in each benchmark, so both
 * sides of a comparison work on the same data. Each benchmark builds its index and reserves its
 * result list before entering the timed loop, which then only queries. The last two comparisons
 * also weigh the heap held by each index, and reuse the shared query loops and the peers from the
 * earlier ones.
 */
#include "BenchmarkSupport/Compare.h"
#include "Core/Runtime/Octree/BoundsOctree.h"
#include "Core/Runtime/Octree/PointOctree.h"
#include "Engine/Maths/Plane.h"
#include "TestSupport/AllocationCounter.h"

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <nanoflann.hpp>

#include <memory>
#include <random>

namespace Palomir
{
namespace
{

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

// Boxes add 2 to this and queries add 3, so the two sets come from separate random streams yet
// stay the same from run to run.
constexpr std::uint32_t k_Seed = 20261229;
// One pass of a box or radius benchmark runs all 100 queries, so its time is for the hundred and
// not for a single query.
constexpr int k_QueryCount = 100;

// ---------------------------------------------------------------------------------------------------------------
// Octrees

constexpr int k_OctreeCount = 100'000;
constexpr float k_WorldSize = 1000.0f;
/// The caller's settings: leaves of 62.5 a side, about 24 boxes each, loosened by a tenth. With a minimum of 4 and a
/// looseness of 1.25 the box query took 4.75 times the R-tree's time.
constexpr float k_OctreeMinNodeSize = 32.0f;
// Halving 1000 four times gives the 62.5, and a fifth halving would give 31.25, below the minimum
// of 32. Loosened by 1.1, such a leaf spans 68.75.
constexpr float k_OctreeLooseness = 1.1f;

using RPoint3 = bg::model::point<float, 3, bg::cs::cartesian>;
using RBox3 = bg::model::box<RPoint3>;
using RValue3 = std::pair<RBox3, int>;
using RTree3 = bgi::rtree<RValue3, bgi::quadratic<16>>;

// One size draw scales all three axes, so each box is a cube. Its position in the list is its
// identity in both the octree and the R-tree.
std::vector<Bounds> OctreeBoxes()
{
    std::mt19937 random(k_Seed + 2);
    std::uniform_real_distribution<float> place(-k_WorldSize / 2.0f, k_WorldSize / 2.0f);
    std::uniform_real_distribution<float> size(0.5f, 4.0f);
    std::vector<Bounds> boxes(k_OctreeCount);
    for (Bounds& box : boxes)
    {
        box = Bounds({place(random), place(random), place(random)}, Vector3::one * size(random));
    }
    return boxes;
}

// With boxes averaging 2.25 a side, a query of 40 meets those whose centre lies in a cube of about
// 42.25. That is 75,400 of the world's 1,000,000,000 cubic units, or seven to eight of the 100,000
// boxes.
std::vector<Bounds> OctreeQueries()
{
    std::mt19937 random(k_Seed + 3);
    std::uniform_real_distribution<float> place(-k_WorldSize / 2.0f, k_WorldSize / 2.0f);
    std::vector<Bounds> queries(k_QueryCount);
    for (Bounds& query : queries)
    {
        query = Bounds({place(random), place(random), place(random)}, Vector3::one * 40.0f);
    }
    return queries;
}

Ref<BoundsOctree<int>> FilledBoundsOctree(const std::vector<Bounds>& boxes)
{
    const auto tree = New<BoundsOctree<int>>(k_WorldSize, Vector3::zero, k_OctreeMinNodeSize, k_OctreeLooseness);
    for (size_t index = 0; index < boxes.size(); ++index)
    {
        tree->Add(static_cast<int>(index), boxes[index]);
    }
    return tree;
}

/// Runs every query box through the octree for each pass of `state`.
void RunOctreeColliding(benchmark::State& state, const Ref<BoundsOctree<int>>& tree)
{
    const std::vector<Bounds> queries = OctreeQueries();
    std::vector<int> results;
    // Room for every item, so that a query cannot make the list grow inside the timed loop, where
    // the comparison is declared not to allocate.
    results.reserve(k_OctreeCount);
    for (auto _ : state)
    {
        size_t found = 0;
        for (const Bounds& query : queries)
        {
            // Clearing drops the last query's hits but keeps the reserved capacity.
            results.clear();
            tree->GetColliding(results, query);
            found += results.size();
        }
        // Using the total keeps the compiler from discarding the queries as work without a result.
        benchmark::DoNotOptimize(found);
    }
}

void OctreeGetColliding(benchmark::State& state)
{
    // The tree is built while the argument is evaluated, before the timed loop starts.
    RunOctreeColliding(state, FilledBoundsOctree(OctreeBoxes()));
}

// Turns each box into the pair of corners that Boost.Geometry takes, paired with the same index
// that the octree stores.
std::vector<RValue3> RTreeValues(const std::vector<Bounds>& boxes)
{
    std::vector<RValue3> values;
    for (size_t index = 0; index < boxes.size(); ++index)
    {
        const Vector3 min = boxes[index].min();
        const Vector3 max = boxes[index].max();
        values.emplace_back(RBox3({min.x, min.y, min.z}, {max.x, max.y, max.z}), static_cast<int>(index));
    }
    return values;
}

void RTree3Colliding(benchmark::State& state)
{
    const std::vector<RValue3> values = RTreeValues(OctreeBoxes());
    const RTree3 tree(values.begin(), values.end());
    const std::vector<Bounds> queries = OctreeQueries();
    std::vector<RValue3> results;
    results.reserve(k_OctreeCount);
    for (auto _ : state)
    {
        size_t found = 0;
        for (const Bounds& query : queries)
        {
            // The query appends through the back inserter, so without this the count would include
            // the hits of earlier queries.
            results.clear();
            const Vector3 min = query.min();
            const Vector3 max = query.max();
            tree.query(bgi::intersects(RBox3({min.x, min.y, min.z}, {max.x, max.y, max.z})),
                       std::back_inserter(results));
            found += results.size();
        }
        benchmark::DoNotOptimize(found);
    }
}

PMR_COMPARE("BoundsOctree/GetColliding", OctreeGetColliding, RTree3Colliding, {.maxRatio = 2, .allocates = false});

/// A view from beyond one corner of the world looking along +x, narrow enough to see about 5 % of it.
FrustumPlanes FivePercentView()
{
    // The view starts at (-500, 0, 0) and ends at x = 500, where its half-width is 0.2 * 1000 =
    // 200. That pyramid holds 400 * 400 * 1000 / 3, about 53 million of the world's 1,000 million
    // cubic units, hence the 5 %.
    constexpr float k_Left = -500.0f;
    constexpr float k_Reach = 1000.0f;
    constexpr float k_Slope = 0.2f; // half-width of the view per unit ahead
    // The normals point into the view. The first plane keeps points where 0.2 * (x + 500) + z is
    // at least 0: at x = 0 that means z from -100 up, and its mirror image keeps z up to 100.
    return {Plane({k_Slope, 0, 1}, Vector3(k_Left, 0, 0)), Plane({k_Slope, 0, -1}, Vector3(k_Left, 0, 0)),
            Plane({k_Slope, 1, 0}, Vector3(k_Left, 0, 0)), Plane({k_Slope, -1, 0}, Vector3(k_Left, 0, 0)),
            Plane({1, 0, 0}, Vector3(k_Left, 0, 0)),       Plane({-1, 0, 0}, Vector3(k_Left + k_Reach, 0, 0))};
}

void OctreeFrustum(benchmark::State& state)
{
    const std::vector<Bounds> boxes = OctreeBoxes();
    const auto tree = FilledBoundsOctree(boxes);
    const FrustumPlanes planes = FivePercentView();
    std::vector<int> results;
    results.reserve(k_OctreeCount);
    for (auto _ : state)
    {
        results.clear();
        tree->GetWithinFrustum(planes, results);
        benchmark::DoNotOptimize(results.size());
    }
    // Read after the loop, so it describes the last pass. The cast comes before the division,
    // which would otherwise cut the share down to 0.
    state.counters["seen"] = static_cast<double>(results.size()) / k_OctreeCount;
}

// The baseline without an index: it tests every box against the planes on each pass, so its cost
// does not depend on how few are seen.
void PlainFrustumLoop(benchmark::State& state)
{
    const std::vector<Bounds> boxes = OctreeBoxes();
    const FrustumPlanes planes = FivePercentView();
    std::vector<int> results;
    results.reserve(k_OctreeCount);
    for (auto _ : state)
    {
        results.clear();
        for (size_t index = 0; index < boxes.size(); ++index)
        {
            if (TestPlanesAABB(planes, boxes[index]))
            {
                results.push_back(static_cast<int>(index));
            }
        }
        benchmark::DoNotOptimize(results.size());
    }
}

// A limit below 1 suits this pair, as the loop visits all 100,000 boxes while only about 5 % of
// the world is in view.
PMR_COMPARE("BoundsOctree/GetWithinFrustum", OctreeFrustum, PlainFrustumLoop, {.maxRatio = 0.2, .allocates = false});

/// The points, as nanoflann reads them.
struct PointCloud
{
    std::vector<Vector3> points;

    // nanoflann calls these three methods by name through its template parameter, so their names
    // and signatures must stay as they are.
    size_t kdtree_get_point_count() const { return points.size(); }
    // The axis picks a pointer to member, which reads the coordinate without a branch.
    float kdtree_get_pt(size_t index, size_t axis) const { return points[index].*Vector3::Components[axis]; }
    // Returning false tells nanoflann to work out the bounding box from the points itself.
    bool kdtree_get_bbox(auto&) const { return false; }
};

// A sphere of this radius holds about 33,500 cubic units, so a query well inside the world finds
// three or four of the 100,000 points.
constexpr float k_NearbyRadius = 20.0f;

// Takes the centres of the generated boxes, so the points are spread exactly as the boxes are.
std::vector<Vector3> OctreePoints()
{
    std::vector<Vector3> points;
    for (const Bounds& box : OctreeBoxes())
    {
        points.push_back(box.center);
    }
    return points;
}

Ref<PointOctree<int>> FilledPointOctree(const std::vector<Vector3>& points)
{
    const auto tree = New<PointOctree<int>>(k_WorldSize, Vector3::zero, 4.0f);
    for (size_t index = 0; index < points.size(); ++index)
    {
        tree->Add(static_cast<int>(index), points[index]);
    }
    return tree;
}

/// Looks around the centre of every query box in the point octree for each pass of `state`.
void RunPointOctreeNearby(benchmark::State& state, const Ref<PointOctree<int>>& tree)
{
    const std::vector<Bounds> queries = OctreeQueries();
    std::vector<int> nearBy;
    nearBy.reserve(k_OctreeCount);
    for (auto _ : state)
    {
        size_t found = 0;
        for (const Bounds& query : queries)
        {
            // Nothing in this loop clears the list between queries, so the count relies on the
            // call starting it afresh.
            tree->GetNearbyNonAlloc(query.center, k_NearbyRadius, nearBy);
            found += nearBy.size();
        }
        benchmark::DoNotOptimize(found);
    }
}

void PointOctreeNearby(benchmark::State& state)
{
    RunPointOctreeNearby(state, FilledPointOctree(OctreePoints()));
}

// Serves as both the tree's compile-time dimension and the one given to its constructor; the two
// must agree.
constexpr int k_Dimensions = 3;
using KDTree =
    nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<float, PointCloud>, PointCloud, k_Dimensions>;

void NanoflannRadius(benchmark::State& state)
{
    // The index keeps a reference to the cloud, not a copy, so the cloud must be declared first
    // and outlive it.
    const PointCloud cloud{OctreePoints()};
    const KDTree index(k_Dimensions, cloud, nanoflann::KDTreeSingleIndexAdaptorParams(10));
    const std::vector<Bounds> queries = OctreeQueries();
    std::vector<std::pair<size_t, float>> matches;
    matches.reserve(k_OctreeCount);
    for (auto _ : state)
    {
        size_t found = 0;
        for (const Bounds& query : queries)
        {
            matches.clear();
            const float centre[] = {query.center.x, query.center.y, query.center.z};
            // The L2 adaptor compares squared distances, so the radius goes in squared: 20 becomes
            // 400.
            nanoflann::RadiusResultSet<float, size_t> results(k_NearbyRadius * k_NearbyRadius, matches);
            index.findNeighbors(results, centre, nanoflann::SearchParams());
            found += matches.size();
        }
        benchmark::DoNotOptimize(found);
    }
}

PMR_COMPARE("PointOctree/GetNearbyNonAlloc", PointOctreeNearby, NanoflannRadius, {.maxRatio = 3, .allocates = false});

// ---------------------------------------------------------------------------------------------------------------
// Beside their peers: the same queries on the same data, and the memory of each index, reported by the subject as
// bytes an item for itself and for its peer.

/// The heap that making something holds on to, for each of `items`.
template <class Make>
auto HeldBytesPerItem(double& bytesPerItem, size_t items, Make make)
{
    // Counting starts just before the build and is read while the result is still alive, so memory
    // that the build has already released is left out.
    const TestSupport::AllocationCounter counter;
    auto made = make();
    bytesPerItem = static_cast<double>(counter.heldBytes()) / static_cast<double>(items);
    return made;
}

void OctreeGetCollidingBesideRTree(benchmark::State& state)
{
    const std::vector<Bounds> boxes = OctreeBoxes();
    double treeBytes = 0;
    const auto tree = HeldBytesPerItem(treeBytes, boxes.size(), [&] { return FilledBoundsOctree(boxes); });
    // Prepared between the two measurements, so that the R-tree is not charged for its input list.
    const std::vector<RValue3> values = RTreeValues(boxes);
    double peerBytes = 0;
    // The R-tree is discarded at the end of this statement, after its bytes are read. Making it on
    // the heap includes the tree object itself in the count.
    HeldBytesPerItem(peerBytes, boxes.size(), [&] { return std::make_unique<RTree3>(values.begin(), values.end()); });
    // Times the very tree that was weighed, so size and speed belong to the same index.
    RunOctreeColliding(state, tree);
    state.counters[BenchmarkSupport::k_BytesPerItem] = treeBytes;
    state.counters["bytes an item in the R-tree"] = peerBytes;
}

/// Boost.Geometry's R-tree, quadratic with 16 a node and bulk-loaded, over the same boxes.
PMR_COMPARE("BoundsOctree/GetCollidingBesideRTree", OctreeGetCollidingBesideRTree, RTree3Colliding,
            {.maxRatio = 1.5, .allocates = false, .maxBytesPerItem = 48});

void PointOctreeWithinRadiusBesideNanoflann(benchmark::State& state)
{
    const std::vector<Vector3> points = OctreePoints();
    double treeBytes = 0;
    const auto tree = HeldBytesPerItem(treeBytes, points.size(), [&] { return FilledPointOctree(points); });
    // Copied outside the measured call, so the KD-tree's figure covers its own structure without
    // the points it refers to.
    const PointCloud cloud{points};
    double peerBytes = 0;
    HeldBytesPerItem(peerBytes, points.size(), [&] {
        return std::make_unique<KDTree>(k_Dimensions, cloud, nanoflann::KDTreeSingleIndexAdaptorParams(10));
    });
    RunPointOctreeNearby(state, tree);
    state.counters[BenchmarkSupport::k_BytesPerItem] = treeBytes;
    state.counters["bytes an item in the KD-tree"] = peerBytes;
}

/// nanoflann's KD-tree of leaves of up to 10 over the same points, searched within the same radius.
PMR_COMPARE("PointOctree/WithinRadiusBesideNanoflann", PointOctreeWithinRadiusBesideNanoflann, NanoflannRadius,
            {.maxRatio = 1.2, .allocates = false, .maxBytesPerItem = 48});

} // namespace
} // namespace Palomir
