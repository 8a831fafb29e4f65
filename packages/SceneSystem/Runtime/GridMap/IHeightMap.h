#pragma once

#include "Base/Objects/Ref.h"
#include "Engine/Scenes/Transform.h"

#include <cstdint>
#include <string>

namespace Palomir
{

class ASNodeInfoList;

/// One height sample of the ground grid. The maps store only `height` in their cells; only bilinear sampling fills the
/// position of its result.
struct HeightChunkMap
{
    std::int32_t posX = 0;
    std::int32_t posZ = 0;
    float height = 0.0f;

    static const HeightChunkMap Default; ///< All zeros.

    constexpr bool operator==(const HeightChunkMap&) const = default;
};

inline constexpr HeightChunkMap HeightChunkMap::Default{};

/// A map's walkable ground: a grid of one-unit cells, where cell (x, z) covers the square from (x, z) to (x + 1, z + 1)
/// of the ground plane. Whether a cell has ground is always the boolean answer; the height that marks a missing cell
/// belongs to the implementation.
class IHeightMap : public virtual Object
{
public:
    /// The grid's size in cells.
    virtual std::int32_t width() const = 0;
    virtual std::int32_t height() const = 0;

    /// Kept for debug drawing only.
    virtual float gizmosDepthScale() const = 0;
    virtual void setGizmosDepthScale(float scale) = 0;

    /// The cell's record; true when the cell has ground.
    virtual bool Get(std::int32_t x, std::int32_t y, HeightChunkMap& record) = 0;
    /// The height at a world position, interpolated between the four cells around it. False, with the record left as it
    /// was, when none of them has ground.
    virtual bool GetBilinear(float x, float z, HeightChunkMap& record) = 0;
    virtual bool IsVaild(std::int32_t x, std::int32_t y) = 0;

    /// Fills the map from a list of walkable nodes.
    virtual void ReadFrom(const ASNodeInfoList& nodeList) = 0;
    /// Writes the height-map file.
    virtual void WriteToFile(const std::string& filePath) = 0;
    /// Ends the use of the map.
    virtual void Release() = 0;
    /// Editor drawing, relative to the transform.
    virtual void OnDrawGizmos(const Ref<Transform>& debugTransform) = 0;
};

} // namespace Palomir
