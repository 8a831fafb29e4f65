#pragma once

#include "Base/Objects/Object.h"
#include "Engine/Maths/Vector3.h"

#include <memory>
#include <span>
#include <vector>

namespace Palomir
{

enum class KDTreeVisibleState
{
    None = 0, ///< Never seen.
    Visible = 1,
    Invisible = 2,
};

/// An area of interest: tells which points of a fixed set entered or left a sphere since the last query. Once its lists
/// have grown, a query does not allocate. Main thread only.
class KDTreeRadiusQuery
{
public:
    KDTreeRadiusQuery();
    KDTreeRadiusQuery(const KDTreeRadiusQuery&) = delete;
    KDTreeRadiusQuery& operator=(const KDTreeRadiusQuery&) = delete;
    ~KDTreeRadiusQuery();

    /// Copies the points, none of which has been seen yet. Raises `ArgumentError` for one that is not finite.
    void Build(std::span<const Vector3> points, int maxPointsPerLeafNode);

    /// Appends, in ascending order, the indices of the points that entered the sphere and of those that left it. The
    /// surface counts as inside. Raises `InvalidOperationError` before `Build`.
    void Query(Vector3 position, float radius, std::vector<int>& visibleList, std::vector<int>& invisibleList);

private:
    class Tree;

    std::unique_ptr<Tree> m_KDTree;
    std::vector<int> m_QueryIndexes;   ///< Inside at this query; ascending.
    std::vector<int> m_VisibleIndexes; ///< Inside at the last query; ascending.
    std::vector<KDTreeVisibleState> m_LastQueryData;
};

/// The area of interest over things of type `T`, which the caller keeps in the order of their points.
template <class T>
class KDTreeRadiusQueryAOI : public KDTreeRadiusQuery
{
};

} // namespace Palomir
