/*
 * Keeps a grid of region indices and holds the exact geometry tests that decide whether a cell
 * touches a polygon. Both constructors make sure that the cell count equals width × height, and
 * lookups and fills index the grid on that basis. Filling here takes the polygon's whole bounding
 * box; `IsPointInPolygon` is the finer test, built from `GetIntersection`, `fequals` and
 * `double2int`.
 */
#include "SceneSystem/Runtime/AreaRegions/AreaRegion.h"

#include "Base/Errors.h"
#include "Base/Numbers.h"
#include "Base/Text/Format.h"
#include "SceneSystem/Runtime/AreaRegions/SEAreaRegionData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Palomir
{

namespace
{

// Makes up for rounding in a computed edge crossing: one that lands just below a whole number
// would otherwise truncate to the cell before it.
constexpr double k_IntNudge = 0.000005;

std::vector<std::int32_t> ZeroCells(std::int32_t width, std::int32_t height)
{
    // Multiplied in 64 bits: 65536 × 65536 would wrap to 0 in 32 bits and pass the limit. The
    // sides are tested for sign on their own, as -2 × -3 gives a plausible 6.
    const std::int64_t cells = static_cast<std::int64_t>(width) * height;
    if (width < 0 || height < 0 || cells > std::numeric_limits<std::int32_t>::max())
    {
        throw RangeError(Format("An area region cannot be {0} × {1} cells", width, height));
    }
    return std::vector<std::int32_t>(static_cast<size_t>(cells));
}

/// Whether the sum of the absolute coordinate differences is 0.
bool IsPoint(Vector2 start, Vector2 end)
{
    return AreaRegion::fequals(std::abs(end.x - start.x) + std::abs(end.y - start.y), 0.0f);
}

bool IsBetween(float value, float a, float b)
{
    // The product is negative or 0 when the value lies between the two in either order, ends
    // included: 3 between 5 and 2 gives -2 × 1 = -2.
    return (value - a) * (value - b) <= 0.0f;
}

/// False only where `GetIntersection` of the segment with either diagonal of the square is false too: the meeting
/// point would have to lie within both boxes on each axis, and a point at least `k_Gap` / 2 outside one of them fails
/// its between test, as the product of two such offsets cannot round to 0.
bool MayMeet(Vector2 squareMin, Vector2 squareMax, Vector2 start, Vector2 end)
{
    constexpr float k_Gap = 1e-20f;
    return std::min(start.x, end.x) - squareMax.x <= k_Gap && squareMin.x - std::max(start.x, end.x) <= k_Gap &&
           std::min(start.y, end.y) - squareMax.y <= k_Gap && squareMin.y - std::max(start.y, end.y) <= k_Gap;
}

} // namespace

AreaRegion::AreaRegion(std::int32_t sceneID, std::int32_t width, std::int32_t height)
    : m_RegionIdxs(ZeroCells(width, height)), m_Width(width), m_Height(height), m_SceneID(sceneID)
{
}

AreaRegion::AreaRegion(const SEAreaRegionData& data)
    : m_RegionIdxs(data.regionIdxs), m_Width(data.sceneWidth), m_Height(data.sceneHeight)
{
    if (std::ssize(m_RegionIdxs) != static_cast<std::int64_t>(m_Width) * m_Height)
    {
        throw RangeError(Format("The record holds {0} cells for {1} × {2}", m_RegionIdxs.size(), m_Width, m_Height));
    }
}

std::int32_t AreaRegion::GetRegionIdx(std::int32_t x, std::int32_t y) const
{
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
    {
        return -1;
    }
    return m_RegionIdxs[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(m_Width)];
}

bool AreaRegion::Fill(std::span<const Vector2> points, std::int32_t idx)
{
    // The walk is clipped to the grid, so the index needs no check of its own.
    return ForEachBoxCell(points, m_Width, m_Height, [this, idx](std::int32_t x, std::int32_t y) {
        m_RegionIdxs[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(m_Width)] = idx;
    });
}

bool AreaRegion::IsPointInPolygon(std::span<const Vector2> points, Vector2 tp, float size)
{
    constexpr size_t k_MinPoints = 3;
    if (points.size() < k_MinPoints)
    {
        return false;
    }
    const float tx = tp.x;
    const float ty = tp.y;
    const float half = size / 2.0f;
    const Vector2 squareMin(tx, ty);
    const Vector2 squareMax(tx + size, ty + size);
    const Vector2 squareRightBottom(tx + size, ty);
    const Vector2 squareLeftTop(tx, ty + size);
    bool isInside = false;
    // The modulo closes the ring: with four points, the last round joins point 3 to point 0.
    for (size_t index = 1; index <= points.size(); ++index)
    {
        const Vector2 start = points[index - 1];
        const Vector2 end = points[index % points.size()];
        const float a = start.x;
        const float b = start.y;
        const float c = end.x;
        const float d = end.y;
        if (fequals(tx, a) && fequals(ty, b))
        {
            return true;
        }
        if (fequals(b, ty) && fequals(d, ty) && std::min(a, c) <= tx && tx <= std::max(a, c))
        {
            return true;
        }
        if (fequals(a, tx) && fequals(c, tx) && std::min(b, d) <= ty && ty <= std::max(b, d))
        {
            return true;
        }
        // Moving the edge by half a side, and not the square, has the effect of testing the
        // unmoved edge against a square centred on `tp`.
        const Vector2 shiftedStart(a + half, b + half);
        const Vector2 shiftedEnd(c + half, d + half);
        if (MayMeet(squareMin, squareMax, shiftedStart, shiftedEnd) &&
            (GetIntersection(squareMin, squareMax, shiftedStart, shiftedEnd) ||
             GetIntersection(squareRightBottom, squareLeftTop, shiftedStart, shiftedEnd)))
        {
            return true;
        }
        // The lower end is left out and the upper one counted, so a ray through a vertex between a
        // rising and a further rising edge flips once, not twice. The ray runs towards larger x:
        // for the edge (0, 0) to (8, 4) and ty = 2 the crossing is at 4, so tx = 3 flips and tx =
        // 5 does not.
        if (std::min(b, d) < ty && ty <= std::max(b, d) && tx <= std::max(a, c) && !fequals(b, d))
        {
            if (fequals(a, c) || tx <= static_cast<float>(double2int(a + (ty - b) * (c - a) / (d - b))))
            {
                isInside = !isInside;
            }
        }
    }
    return isInside;
}

bool AreaRegion::GetIntersection(Vector2 a1, Vector2 a2, Vector2 b1, Vector2 b2)
{
    if (IsPoint(a1, a2) || IsPoint(b1, b2))
    {
        return false;
    }
    const Vector2 along = a2 - a1;
    const Vector2 across = b2 - b1;
    // The cross product of the two directions. It is 0 for parallel segments, so overlapping ones
    // on the same line count as not meeting.
    const float determinant = along.x * across.y - along.y * across.x;
    if (fequals(determinant, 0.0f))
    {
        return false;
    }
    const Vector2 offset = b1 - a1;
    // How far along the first segment the lines cross. For (0, 0) to (2, 2) and (0, 2) to (2, 0)
    // it is -4 / -8 = 0.5, the point (1, 1). The range of `t` is not tested; the box checks below
    // do that for both segments.
    const float t = (offset.x * across.y - offset.y * across.x) / determinant;
    const float x = a1.x + t * along.x;
    const float y = a1.y + t * along.y;
    if (!IsBetween(x, a1.x, a2.x) || !IsBetween(x, b1.x, b2.x) || !IsBetween(y, a1.y, a2.y) ||
        !IsBetween(y, b1.y, b2.y))
    {
        return false;
    }
    const bool isA1 = fequals(x, a1.x) && fequals(y, a1.y);
    const bool isA2 = fequals(x, a2.x) && fequals(y, a2.y);
    return !isA1 && !isA2;
}

bool AreaRegion::fequals(float a, float b)
{
    // No positive float is smaller than this bound, so there is no tolerance. Two infinities of
    // the same sign differ by NaN and count as unequal.
    return std::abs(a - b) < std::numeric_limits<float>::denorm_min();
}

std::int32_t AreaRegion::double2int(double d)
{
    return ToInt(d > 0 ? d + k_IntNudge : d - k_IntNudge);
}

} // namespace Palomir
