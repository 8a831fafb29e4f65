/*
 * Finds ground heights by casting rays down onto colliders and caches each answer in chunks made
 * on first use. A sample passes from the map's Get, which checks the bounds, through GetFromChunk
 * to the chunk's own Get, which casts through the map passed to it as the sampler. Two marker
 * heights in the cells hold the sampling state, so reading the map can change it. Bilinear
 * sampling reads the cells directly when all four corners are already known to have ground.
 */
#include "SceneSystem/Runtime/GridMap/PmrColliderHeightMap.h"

#include "Base/Errors.h"
#include "Base/Text/Format.h"
#include "Core/Runtime/Pools/ArrayPool.h"
#include "Core/Runtime/SceneObjects/PhysicsUtils.h"
#include "Engine/DebugDrawing/Gizmos.h"
#include "Engine/Maths/Maths.h"
#include "SceneSystem/Runtime/GridMap/PmrHeightMapUtils.h"

#include <limits>

namespace Palomir
{

namespace
{

constexpr float k_NoGround = static_cast<float>(PmrColliderHeightChunkMap::k_InvalidHeightValue);
constexpr float k_NotSampled = static_cast<float>(PmrColliderHeightChunkMap::k_NoneHeightValue);
constexpr float k_BoxHeight = 0.1f;
// Both marks, -4000 and -5000, lie below this, so one comparison recognises a cached height.
// Ground at or below -3990 takes the slower checks instead.
constexpr float k_ClearlySampled = -3990.0f;

} // namespace

bool PmrColliderHeightMapBase::IsVaild(std::int32_t x, std::int32_t y)
{
    // Asking counts as sampling: on a chunk map this can make a chunk and cast a ray, and the
    // answer stays cached.
    HeightChunkMap record;
    return Get(x, y, record);
}

bool PmrColliderHeightMapBase::GetRaycastYPosition(float x, float z, float& floatData) const
{
    Vector3 point;
    // With the default length of 4000 the ray spans the heights 2000 down to -2000, and ground
    // outside that span is not found.
    const Ray ray({x, PmrPhysicsConst::s_HalfRayLength, z}, Vector3::down);
    if (PhysicsUtils::GetRaycastHitPoint(ray, PmrPhysicsConst::s_RayLength, point, PmrPhysicsConst::s_TouchLayerMask,
                                         PmrPhysicsConst::s_QueryTriggerInteraction))
    {
        floatData = point.y;
        return true;
    }
    floatData = 0.0f;
    return false;
}

Ref<PmrColliderHeightChunkMap::TiledChunk> PmrColliderHeightChunkMap::TiledChunk::Get(std::int32_t tileSize)
{
    const auto chunk = New<TiledChunk>();
    chunk->OnCreate(tileSize);
    return chunk;
}

void PmrColliderHeightChunkMap::TiledChunk::OnCreate(std::int32_t tileSize)
{
    m_TileSize = tileSize;
    m_DataSize = tileSize * tileSize;
    m_Data = ArrayPool::Get<HeightChunkMap>(m_DataSize, false);
    // A cell left at 0 would read as ground at height 0 and never be sampled, so every cell must
    // start with the not-sampled mark.
    std::ranges::fill(m_Data, HeightChunkMap{0, 0, k_NotSampled});
}

bool PmrColliderHeightChunkMap::TiledChunk::Get(std::int32_t x, std::int32_t z, std::int32_t worldX,
                                                std::int32_t worldZ, const PmrColliderHeightMapBase& sampler,
                                                HeightChunkMap& record)
{
    // Computed in 64 bits so that the product cannot overflow before the range check.
    const std::int64_t index = x + static_cast<std::int64_t>(z) * m_TileSize;
    if (index < 0 || index >= std::ssize(m_Data))
    {
        record = HeightChunkMap::Default;
        return false;
    }
    HeightChunkMap& cell = m_Data[static_cast<size_t>(index)];
    record = cell;
    // Far above both marks no approximate comparison can match them: the tolerance there is below 0.01.
    if (cell.height > k_ClearlySampled)
    {
        return true;
    }
    if (Maths::Approximately(cell.height, k_NoGround))
    {
        return false;
    }
    if (!Maths::Approximately(cell.height, k_NotSampled))
    {
        return true;
    }
    float height = 0.0f;
    constexpr float k_HalfCell = 0.5f;
    // The ray needs world coordinates, not the chunk's local ones: world cell (3, 7) is sampled at
    // (3.5, 7.5).
    if (sampler.GetRaycastYPosition(static_cast<float>(worldX) + k_HalfCell, static_cast<float>(worldZ) + k_HalfCell,
                                    height))
    {
        // The cell keeps the height for later calls. The record needs it too, because it was
        // copied while the cell still held the mark.
        cell.height = height;
        record.height = height;
        return true;
    }
    // Caches the miss as well, so empty ground does not cast a ray on every call.
    cell.height = k_NoGround;
    return false;
}

void PmrColliderHeightChunkMap::TiledChunk::Recycle()
{
    // The storage is moved out, so the chunk must not be sampled afterwards.
    ArrayPool::Recycle(std::move(m_Data));
}

PmrColliderHeightChunkMap::PmrColliderHeightChunkMap(std::int32_t chunkCount, std::int32_t tileSize)
    : m_ChunkCount(chunkCount), m_TileSize(tileSize)
{
    // The products are formed in 64 bits and tested before narrowing: 65536 chunks of 32768 cells
    // give 2147483648, one more than an int32 holds. The tile's square is tested too, since
    // OnCreate computes it as an int32; 46340 is the largest tile size that passes.
    const std::int64_t side = static_cast<std::int64_t>(chunkCount) * tileSize;
    if (chunkCount < 0 || tileSize < 0 || side > std::numeric_limits<std::int32_t>::max() ||
        static_cast<std::int64_t>(tileSize) * tileSize > std::numeric_limits<std::int32_t>::max())
    {
        throw RangeError(Format("A chunk map cannot be {0} chunks of {1} cells", chunkCount, tileSize));
    }
    m_ChunkTileSize = static_cast<std::int32_t>(side);
    m_Chunk2D.resize(static_cast<size_t>(chunkCount) * static_cast<size_t>(chunkCount));
}

bool PmrColliderHeightChunkMap::Get(std::int32_t x, std::int32_t y, HeightChunkMap& record)
{
    // The y here is the grid's z. A side of 0, from a zero size or after Release, rejects every
    // cell, so this path never divides by a zero tile size or indexes the cleared grid.
    if (x < 0 || y < 0 || x >= m_ChunkTileSize || y >= m_ChunkTileSize)
    {
        record = {0, 0, k_NoGround};
        return false;
    }
    return GetFromChunk(x, y, record);
}

bool PmrColliderHeightChunkMap::GetFromChunk(std::int32_t x, std::int32_t z, HeightChunkMap& record)
{
    // The caller keeps (x, z) inside the square, so the chunk lies inside it too.
    const std::int32_t chunkX = x / m_TileSize;
    const std::int32_t chunkZ = z / m_TileSize;
    // Held by reference, so that a chunk made below is stored in the grid.
    Ref<TiledChunk>& chunk = m_Chunk2D[static_cast<size_t>(chunkX) + static_cast<size_t>(chunkZ) * m_ChunkCount];
    if (!chunk)
    {
        chunk = TiledChunk::Get(m_TileSize);
    }
    // Passes local and world coordinates together: with 32-cell tiles, x = 70 lies in chunk 2 as
    // local cell 6, while the ray still uses 70.
    return chunk.Get()->Get(x - chunkX * m_TileSize, z - chunkZ * m_TileSize, x, z, *this, record);
}

bool PmrColliderHeightChunkMap::GetBilinear(float x, float y, HeightChunkMap& record)
{
    // Where all four corners lie in one chunk and have been sampled with ground, they are read straight from its cells,
    // as `Get` would give them; anywhere else the general sampling asks for each corner, casting rays as needed.
    PmrHeightMapUtils::Cell cell;
    // The blend also reads the cells at x0 + 1 and z0 + 1, so the last row and column of the map
    // are left to the general sampling.
    if (PmrHeightMapUtils::CellAt(x, y, cell) && cell.x0 >= 0 && cell.z0 >= 0 && cell.x0 < m_ChunkTileSize - 1 &&
        cell.z0 < m_ChunkTileSize - 1)
    {
        const std::int32_t chunkX = cell.x0 / m_TileSize;
        const std::int32_t chunkZ = cell.z0 / m_TileSize;
        const std::int32_t localX = cell.x0 - chunkX * m_TileSize;
        const std::int32_t localZ = cell.z0 - chunkZ * m_TileSize;
        const TiledChunk* chunk =
            m_Chunk2D[static_cast<size_t>(chunkX) + static_cast<size_t>(chunkZ) * m_ChunkCount].Get();
        // The same holds inside a chunk: with 32-cell tiles, local cell 31 has its neighbour in
        // the next chunk. This path makes no chunk itself.
        if (chunk != nullptr && localX < m_TileSize - 1 && localZ < m_TileSize - 1)
        {
            const std::vector<HeightChunkMap>& cells = chunk->data();
            // The corners at z0 are near and near + 1; far and far + 1 lie one row on, at z0 + 1.
            const size_t near = static_cast<size_t>(localX) + static_cast<size_t>(localZ) * m_TileSize;
            const size_t far = near + static_cast<size_t>(m_TileSize);
            if (far + 1 < cells.size() && cells[near].height > k_ClearlySampled &&
                cells[near + 1].height > k_ClearlySampled && cells[far].height > k_ClearlySampled &&
                cells[far + 1].height > k_ClearlySampled)
            {
                PmrHeightMapUtils::BlendGround(cell, cells[near], cells[near + 1], cells[far], cells[far + 1], x, y,
                                               record);
                return true;
            }
        }
    }
    return PmrHeightMapUtils::GetBilinear_Internal(*this, x, y, record);
}

void PmrColliderHeightChunkMap::Release()
{
    for (const Ref<TiledChunk>& chunk : m_Chunk2D)
    {
        if (chunk)
        {
            chunk->Recycle();
        }
    }
    // m_ChunkCount keeps its value, which is why chunk and OnDrawGizmos test for an empty grid
    // themselves.
    m_Chunk2D.clear();
    m_ChunkTileSize = 0;
}

Ref<PmrColliderHeightChunkMap::TiledChunk> PmrColliderHeightChunkMap::chunk(std::int32_t chunkX,
                                                                            std::int32_t chunkZ) const
{
    if (chunkX < 0 || chunkZ < 0 || chunkX >= m_ChunkCount || chunkZ >= m_ChunkCount || m_Chunk2D.empty())
    {
        return nullptr;
    }
    return m_Chunk2D[static_cast<size_t>(chunkX) + static_cast<size_t>(chunkZ) * m_ChunkCount];
}

void PmrColliderHeightChunkMap::OnDrawGizmos(const Ref<Transform>& debugTransform)
{
    const Vector3 offset = debugTransform ? debugTransform->position() : Vector3::zero;
    const float tile = static_cast<float>(m_TileSize);
    for (std::int32_t chunkZ = 0; chunkZ < m_ChunkCount && !m_Chunk2D.empty(); ++chunkZ)
    {
        for (std::int32_t chunkX = 0; chunkX < m_ChunkCount; ++chunkX)
        {
            const Ref<TiledChunk> created = chunk(chunkX, chunkZ);
            if (!created)
            {
                continue;
            }
            const Vector3 corner(static_cast<float>(chunkX) * tile, 0.0f, static_cast<float>(chunkZ) * tile);
            Gizmos::color = Color::white;
            Gizmos::DrawWireCube(offset + corner + Vector3(tile / 2.0f, 0.0f, tile / 2.0f), {tile, k_BoxHeight, tile});
            Gizmos::color = Color::green;
            for (std::int32_t index = 0; index < m_TileSize * m_TileSize; ++index)
            {
                // Reads the cached cells directly, so drawing casts no rays and shows only what
                // has been sampled.
                const float height = created->data()[static_cast<size_t>(index)].height;
                if (Maths::Approximately(height, k_NoGround) || Maths::Approximately(height, k_NotSampled))
                {
                    continue;
                }
                // Undoes the x + z × tileSize order: with 32-cell tiles, index 70 is cell (6, 2),
                // centred at (6.5, 2.5) from the chunk's corner.
                const Vector3 cell(static_cast<float>(index % m_TileSize) + 0.5f, height,
                                   static_cast<float>(index / m_TileSize) + 0.5f);
                Gizmos::DrawWireCube(offset + corner + cell, {1.0f, k_BoxHeight, 1.0f});
            }
        }
    }
}

} // namespace Palomir
