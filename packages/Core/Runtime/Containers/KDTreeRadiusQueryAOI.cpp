/*
 * Finds the points of a fixed set that lie within a sphere, using a nanoflann tree, and reports
 * only what changed since the previous query. Build copies the points and forgets earlier queries.
 * Query then searches the tree, compares the sorted hits with those kept from last time, and keeps
 * the new ones for the next call. The reported indices refer to the array given to Build.
 */
#include "Core/Runtime/Containers/KDTreeRadiusQueryAOI.h"

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"

#include <nanoflann.hpp>

#include <algorithm>
#include <cmath>

namespace Palomir
{

PMR_REFLECT_ENUM(KDTreeVisibleState, None, Visible, Invisible);

namespace
{

constexpr int k_Dimensions = 3;

/// The points, as nanoflann reads them.
struct PointCloud
{
    std::vector<Vector3> points;

    std::size_t kdtree_get_point_count() const { return points.size(); }
    float kdtree_get_pt(std::size_t index, std::size_t axis) const { return points[index].*Vector3::Components[axis]; }
    /// False leaves it to the tree to find the bounds.
    bool kdtree_get_bbox(auto&) const { return false; }
};

/// Takes every point that nanoflann offers: those whose squared distance is below the limit.
struct IndexCollector
{
    float squaredLimit;
    std::vector<int>& indexes;

    float worstDist() const { return squaredLimit; }
    bool full() const { return true; }

    bool addPoint(float, std::uint32_t index)
    {
        indexes.push_back(static_cast<int>(index));
        // True tells nanoflann to go on; false would end the search early.
        return true;
    }
};

bool IsFinite(Vector3 point)
{
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

} // namespace

class KDTreeRadiusQuery::Tree
{
public:
    Tree(std::span<const Vector3> points, int leafSize)
        : m_Cloud{{points.begin(), points.end()}},
          m_Index(k_Dimensions, m_Cloud, nanoflann::KDTreeSingleIndexAdaptorParams(leafSize))
    {
    }

    void FindWithin(Vector3 centre, float radius, std::vector<int>& indexes) const
    {
        indexes.clear();
        // A negative or NaN radius finds nothing. Without this test, squaring would make -2 behave
        // like 2.
        if (radius >= 0.0f)
        {
            const float coordinates[] = {centre.x, centre.y, centre.z};
            // nanoflann takes only distances strictly below the limit, so the limit is the next
            // float above the squared radius. With radius 2 it lies just above 4, and a point
            // exactly 2 away is found.
            IndexCollector collector{std::nextafter(radius * radius, std::numeric_limits<float>::infinity()), indexes};
            m_Index.findNeighbors(collector, coordinates, {});
            // The tree yields hits in its own order, but Query's binary search and its ascending
            // output need them sorted.
            std::ranges::sort(indexes);
        }
    }

private:
    // Declared before the index, which is constructed from this cloud and keeps referring to it.
    PointCloud m_Cloud;
    nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<float, PointCloud>, PointCloud, k_Dimensions>
        m_Index;
};

KDTreeRadiusQuery::KDTreeRadiusQuery() = default;
KDTreeRadiusQuery::~KDTreeRadiusQuery() = default;

void KDTreeRadiusQuery::Build(std::span<const Vector3> points, int maxPointsPerLeafNode)
{
    // Checked before any member changes, so a rejected set leaves the previous tree and its state
    // intact.
    if (!std::ranges::all_of(points, IsFinite))
    {
        throw ArgumentError("The points of a radius query must be finite.");
    }
    m_KDTree = std::make_unique<Tree>(points, std::max(maxPointsPerLeafNode, 1));
    // After a rebuild, points that were visible are not reported as leaving, and those inside the
    // sphere count as entering again.
    m_LastQueryData.assign(points.size(), KDTreeVisibleState::None);
    m_VisibleIndexes.clear();
}

void KDTreeRadiusQuery::Query(Vector3 position, float radius, std::vector<int>& visibleList,
                              std::vector<int>& invisibleList)
{
    if (!m_KDTree)
    {
        throw InvalidOperationError("A radius query must be built before it is asked.");
    }
    m_KDTree->FindWithin(position, radius, m_QueryIndexes);
    for (const int index : m_QueryIndexes)
    {
        // Marks the point visible and tests its former state in one step; None and Invisible both
        // count as entering.
        if (std::exchange(m_LastQueryData[index], KDTreeVisibleState::Visible) != KDTreeVisibleState::Visible)
        {
            visibleList.push_back(index);
        }
    }
    // If the last query found 1, 4, 7 and this one finds 4, 9, the loop above reports 9 as entered
    // and this one reports 1 and 7 as left.
    for (const int index : m_VisibleIndexes)
    {
        if (!std::ranges::binary_search(m_QueryIndexes, index))
        {
            m_LastQueryData[index] = KDTreeVisibleState::Invisible;
            invisibleList.push_back(index);
        }
    }
    m_VisibleIndexes = m_QueryIndexes;
}

} // namespace Palomir
