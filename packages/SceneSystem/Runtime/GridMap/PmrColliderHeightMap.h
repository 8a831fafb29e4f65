#pragma once

#include "Engine/Physics/Physics.h"
#include "SceneSystem/Runtime/GridMap/IHeightMap.h"

#include <vector>

namespace Palomir
{

/// The rays that find ground heights: cast straight down from half their length onto the ground colliders. The game
/// code sets which layers are ground.
class PmrPhysicsConst
{
public:
    static std::int32_t touchLayerMask() { return s_TouchLayerMask; }
    static void setTouchLayerMask(std::int32_t mask) { s_TouchLayerMask = mask; }
    static float rayLength() { return s_RayLength; }
    /// Rays then start from half the length.
    static void setRayLength(float length)
    {
        s_RayLength = length;
        s_HalfRayLength = length / 2.0f;
    }
    static TriggerInteraction queryTriggerInteraction() { return s_QueryTriggerInteraction; }
    static void setQueryTriggerInteraction(TriggerInteraction mode) { s_QueryTriggerInteraction = mode; }

    static inline std::int32_t s_TouchLayerMask = 0;
    static inline float s_RayLength = 4000.0f;
    static inline float s_HalfRayLength = 2000.0f;
    static inline TriggerInteraction s_QueryTriggerInteraction = TriggerInteraction::UseGlobal;
};

/// A height source that finds heights by casting rays onto the scene's colliders, for maps without a baked height
/// file. Its size is 0 by 0: it knows no grid of its own.
class PmrColliderHeightMapBase : public IHeightMap
{
public:
    std::int32_t width() const override { return 0; }
    std::int32_t height() const override { return 0; }
    float gizmosDepthScale() const override { return m_GizmosDepthScale; }
    void setGizmosDepthScale(float scale) override { m_GizmosDepthScale = scale; }

    /// Whether `Get` finds ground there.
    bool IsVaild(std::int32_t x, std::int32_t y) override;
    /// A ray-cast map is never filled or written.
    void ReadFrom(const ASNodeInfoList& nodeList) override {}
    void WriteToFile(const std::string& filePath) override {}

    /// The height of the nearest ground below (x, z), or false and 0.
    bool GetRaycastYPosition(float x, float z, float& floatData) const;

private:
    float m_GizmosDepthScale = 0.0f;
};

/// A square of chunks of cached ray-cast heights, made only where the map is sampled. Each cell casts at most one ray
/// in the map's lifetime, at its centre: a cell reads -5000 until sampled, then its ground height or -4000 for none. A
/// real height of exactly -4000 or -5000 reads as no ground or as not sampled. Chunk storage comes from the array pool
/// and goes back with `Release`, after which the map is not usable.
class PmrColliderHeightChunkMap : public PmrColliderHeightMapBase
{
public:
    static constexpr std::int32_t k_InvalidHeightValue = -4000; ///< Sampled, and no ground.
    static constexpr std::int32_t k_NoneHeightValue = -5000;    ///< Not sampled yet.

    /// The cached samples of one chunk, cell (x, z) at x + z × tileSize.
    class TiledChunk : public virtual Object
    {
    public:
        /// A chunk of unsampled cells on a pooled array.
        static Ref<TiledChunk> Get(std::int32_t tileSize);

        /// The cell's record, sampling it first when it never was. An index outside the chunk gives the default
        /// record and false.
        bool Get(std::int32_t x, std::int32_t z, std::int32_t worldX, std::int32_t worldZ,
                 const PmrColliderHeightMapBase& sampler, HeightChunkMap& record);
        /// Gives the array back to the pool.
        void Recycle();

        const std::vector<HeightChunkMap>& data() const { return m_Data; }

    private:
        void OnCreate(std::int32_t tileSize);

        std::vector<HeightChunkMap> m_Data;
        std::int32_t m_DataSize = 0;
        std::int32_t m_TileSize = 0;
    };

    /// Raises RangeError for a negative size or a side that an int32 cannot hold.
    PmrColliderHeightChunkMap(std::int32_t chunkCount, std::int32_t tileSize);

    /// Outside the square: no ground, with the height -4000, and no chunk is made.
    bool Get(std::int32_t x, std::int32_t y, HeightChunkMap& record) override;
    bool GetFromChunk(std::int32_t x, std::int32_t z, HeightChunkMap& record);
    /// Every corner that it reads may cast a ray.
    bool GetBilinear(float x, float y, HeightChunkMap& record) override;
    void Release() override;
    /// A white box around each chunk made and a green one at each of its cells with ground.
    void OnDrawGizmos(const Ref<Transform>& debugTransform) override;

    /// The chunk, or empty when it was never made.
    Ref<TiledChunk> chunk(std::int32_t chunkX, std::int32_t chunkZ) const;

private:
    std::vector<Ref<TiledChunk>> m_Chunk2D; ///< chunkCount × chunkCount, chunk (cx, cz) at cx + cz × chunkCount.
    std::int32_t m_ChunkCount = 0;
    std::int32_t m_ChunkTileSize = 0;
    std::int32_t m_TileSize = 0;
};

} // namespace Palomir
