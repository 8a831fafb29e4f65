#pragma once

#include "Base/Numbers.h"
#include "Base/Objects/Ref.h"
#include "Engine/Maths/Vector2.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Palomir
{

class SEAreaRegionData;

/// The region index of each one-unit cell of a scene's ground, row-major (cell (x, y) at x + y × width; 0 where no
/// region was filled). The game code builds it from the area-region file, or empty, and asks it for the region of a
/// cell. The rasterisation tests are shared with `SEAreaRegionData`.
class AreaRegion : public virtual Object
{
public:
    /// A grid of zeros. Raises RangeError for a negative side or more cells than an int32 counts.
    AreaRegion(std::int32_t sceneID, std::int32_t width, std::int32_t height);
    /// The size and a copy of the cells of a loaded record; its scene id is 0.
    explicit AreaRegion(const SEAreaRegionData& data);

    /// -1 outside the grid.
    std::int32_t GetRegionIdx(std::int32_t x, std::int32_t y) const;

    /// Writes the index into every cell of the polygon's bounding box, clipped to the grid: the whole box, not only the
    /// polygon's inside. False, writing nothing, for fewer than 3 points. Points are in cells.
    bool Fill(std::span<const Vector2> points, std::int32_t idx);

    /// Whether the cell square at `tp` of side `size` touches the polygon: on a vertex, on a horizontal or vertical
    /// edge, crossing an edge shifted by half a cell, or inside by the even-odd rule. All comparisons are exact.
    static bool IsPointInPolygon(std::span<const Vector2> points, Vector2 tp, float size);
    /// Whether two segments meet at a point other than the first segment's ends.
    static bool GetIntersection(Vector2 a1, Vector2 a2, Vector2 b1, Vector2 b2);
    /// Equality: the difference is below the smallest positive float.
    static bool fequals(float a, float b);
    /// Nudged 0.000005 away from zero, then truncated: 2.9999951 gives 3.
    static std::int32_t double2int(double d);

    /// The cells of the polygon's bounding box, clipped to a grid, calling `write(x, y)` for each in column order.
    /// False for fewer than 3 points.
    template <class Write>
    static bool ForEachBoxCell(std::span<const Vector2> points, std::int32_t width, std::int32_t height, Write write)
    {
        constexpr size_t k_MinPoints = 3;
        if (points.size() < k_MinPoints)
        {
            return false;
        }
        // The minimum starts unset and the maximum at 0; both hold coordinates truncated toward zero. The first point
        // comes once more at the end, closing the ring.
        std::optional<std::int32_t> minX;
        std::optional<std::int32_t> minY;
        std::int32_t maxX = 0;
        std::int32_t maxY = 0;
        for (size_t index = 0; index <= points.size(); ++index)
        {
            const Vector2 point = points[index % points.size()];
            if (!minX || point.x < static_cast<float>(*minX))
            {
                minX = ToInt(point.x);
            }
            if (!minY || point.y < static_cast<float>(*minY))
            {
                minY = ToInt(point.y);
            }
            if (point.x > static_cast<float>(maxX))
            {
                maxX = ToInt(point.x);
            }
            if (point.y > static_cast<float>(maxY))
            {
                maxY = ToInt(point.y);
            }
        }
        maxX = std::min(maxX, width - 1);
        maxY = std::min(maxY, height - 1);
        for (std::int32_t x = std::max(*minX, 0); x <= maxX; ++x)
        {
            for (std::int32_t y = std::max(*minY, 0); y <= maxY; ++y)
            {
                write(x, y);
            }
        }
        return true;
    }

    std::int32_t width() const { return m_Width; }
    std::int32_t height() const { return m_Height; }
    std::int32_t sceneID() const { return m_SceneID; }

private:
    std::vector<std::int32_t> m_RegionIdxs;
    std::int32_t m_Width = 0;
    std::int32_t m_Height = 0;
    std::int32_t m_SceneID = 0;
};

} // namespace Palomir
