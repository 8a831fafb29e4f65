#pragma once

#include "FileSystem/Runtime/BinaryData/PmrBinaryDataFile.h"
#include "SceneSystem/Runtime/AreaRegions/AreaRegion.h"

namespace Palomir
{

/// The scene editor's record of a scene's regions, saved as the area-region file: version, scene id and name, size, the
/// cells row by row, then three reserved texts and three reserved values. It rasterises region polygons into its cells.
class SEAreaRegionData : public virtual Object
{
public:
    /// The version that saving writes. Reading sets it to the version read and compares nothing.
    static inline std::int32_t FileVersion = 0;

    /// Raises FileNotFoundError or IOError for the file and FormatError for its content.
    static Ref<SEAreaRegionData> LoadFromFile(const std::string& fullPath);
    static Ref<SEAreaRegionData> LoadFromBytes(Bytes data);

    /// Raises FormatError, before allocating, when the size is negative, overflows or names more cells than bytes are
    /// left.
    void Read(PmrBinaryDataReader& file);
    void Write(PmrBinaryDataWritter& file) const;
    /// Writes the file beside its place and renames it over it, logging "SEAreaRegionData Saved to {0}".
    void SaveToFile(const std::string& fullPath) const;

    /// Writes the index into the cells of the polygon's bounding box whose corner point lies in the polygon. False,
    /// writing nothing, for fewer than 3 points. Raises RangeError when the cells do not match the size.
    bool Fill(std::span<const Vector2> points, std::int32_t idx);

    static bool IsPointInPolygon(std::span<const Vector2> points, Vector2 tp, float size)
    {
        return AreaRegion::IsPointInPolygon(points, tp, size);
    }
    static bool GetIntersection(Vector2 a1, Vector2 a2, Vector2 b1, Vector2 b2)
    {
        return AreaRegion::GetIntersection(a1, a2, b1, b2);
    }
    static bool Equals(float a, float b) { return AreaRegion::fequals(a, b); }
    static std::int32_t Double2Int(double d) { return AreaRegion::double2int(d); }

    std::int32_t sceneID = 0;
    std::string sceneName;
    std::int32_t sceneWidth = 0;
    std::int32_t sceneHeight = 0;
    std::vector<std::int32_t> regionIdxs;

private:
    static constexpr int k_ReservedCount = 3;
};

} // namespace Palomir
