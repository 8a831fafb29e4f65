#pragma once

#include "Base/IO/BinaryReader.h"
#include "SceneSystem/Runtime/GridMap/IHeightMap.h"

#include <vector>

namespace Palomir
{

struct HeightMapContentHeader;

/// The baked height map: a dense grid of cells, row-major (cell (x, z) at x + z × width), where a cell without ground
/// has the height -10000. Its storage is a square of `capacitySize` cells a side that grows in steps of 4 and is reused
/// through `PmrHeightMapPool`.
class PmrHeightMap : public IHeightMap
{
public:
    static constexpr std::int32_t GRIDUNIT = 1; ///< World units per cell.
    static constexpr std::int32_t c_DefaultSize = 256;
    static constexpr std::int32_t c_EnLargeSize = 4;
    static constexpr float k_InvaildValue = -10000.0f; ///< The height of a cell without ground.
    static inline std::int32_t k_NoneAttrAreaIdValue = -1;

    /// The heights of one column, collected by `WriteToFile`.
    struct ScanSegment
    {
        std::uint16_t z = 0; ///< The first row of the run.
        std::vector<float> heights;
    };

    struct ScanLine
    {
        std::vector<ScanSegment> segments;
    };

    /// 256 × 256 cells, all zero, and a size of 0.
    PmrHeightMap();

    std::int32_t width() const override { return m_Width; }
    std::int32_t height() const override { return m_Height; }
    float gizmosDepthScale() const override { return m_GizmosDepthScale; }
    void setGizmosDepthScale(float scale) override { m_GizmosDepthScale = scale; }

    /// Sizes the map and marks its cells as without ground, growing the storage when the larger side passes
    /// `capacitySize`. Raises RangeError for a negative side or a square that an int32 cannot count.
    void Build(std::int32_t inputWidth, std::int32_t inputHeight);

    /// (size + 4) / 4, rounded half to even, times 4: at least size + 2.
    static std::int64_t Enlarge(std::int64_t size);

    /// Stores the height of a cell and leaves its position as it is. Raises RangeError outside the grid.
    void Set(std::int32_t x, std::int32_t y, float height);

    bool Get(std::int32_t x, std::int32_t y, HeightChunkMap& record) override;
    bool GetBilinear(float fx, float fy, HeightChunkMap& record) override;
    bool IsVaild(std::int32_t x, std::int32_t y) override;

    /// Sizes the map to the list and sets a cell for each node. Raises RangeError for a node outside the list's grid.
    void ReadFrom(const ASNodeInfoList& nodeList) override;
    /// Sizes the map to the content header and reads its columns of runs. A column or a run outside the declared grid,
    /// or counts that the bytes left cannot hold, raise FormatError. `m_WalkableCount` is left as it was.
    void ReadFrom(const HeightMapContentHeader& fileHeader, BinaryReader& br);
    /// Writes the height-map file: only the runs of cells with ground, column by column.
    void WriteToFile(const std::string& filePath) override;
    /// A map goes back to the pool only through `PmrHeightMapPool::Recycle`.
    void Release() override {}
    void OnDrawGizmos(const Ref<Transform>& debugTransform) override {}

    std::int32_t capacitySize() const { return m_CapacitySize; }
    std::int32_t walkableCount() const { return m_WalkableCount; }

private:
    std::vector<HeightChunkMap> m_Data;
    std::int32_t m_Height = 0;
    std::int32_t m_WalkableCount = 0;
    std::int32_t m_Width = 0;
    std::int32_t m_CapacitySize = c_DefaultSize;
    float m_GizmosDepthScale = 0.0f;
};

} // namespace Palomir
