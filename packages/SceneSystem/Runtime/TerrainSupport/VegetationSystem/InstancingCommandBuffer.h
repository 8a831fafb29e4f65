#pragma once

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/CommandBuffer.h"
#include "SceneSystem/Runtime/TerrainSupport/VegetationSystem/GrassTrunkData.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Terrain::VegetationSystem
{

/// The matrices of one instanced draw: at most 1020, in an array that starts at 255 and doubles up to that.
class InstancingBuffer : public virtual Object
{
public:
    static constexpr int maxInstanceCount = 1020;
    static constexpr int baseInstanceCount = 255;

    InstancingBuffer();

    /// Appends while the buffer holds fewer than 1020 matrices; answers whether it did.
    bool AddMatrix4x4(const Matrix4x4& matrix)
    {
        // The array has room below 1020 more often than not: one store. Its length never passes 1020 here.
        if (m_InstanceCount < m_Capacity)
        {
            m_Data[m_InstanceCount] = matrix;
            ++m_InstanceCount;
            return true;
        }
        if (m_InstanceCount >= maxInstanceCount)
        {
            return false;
        }
        AddMatrix4x4_Internal(matrix);
        return true;
    }
    /// The same with the matrix of a compact instance: its position, its turn about the vertical axis and its scale.
    bool AddVegetationTransfrom(const VegetationTransfrom& transform);
    /// Appends, growing the array to twice the count, at most 1020; the caller keeps the count below that.
    void AddMatrix4x4_Internal(const Matrix4x4& matrix)
    {
        if (m_Shared)
        {
            Unshare();
        }
        if (m_InstanceCount >= static_cast<int>(m_Matrix4x4Array->size()))
        {
            Grow(std::min(2 * m_InstanceCount, maxInstanceCount));
        }
        m_Data[m_InstanceCount] = matrix;
        ++m_InstanceCount;
    }
    /// Appends with doubling growth and no cap, for indirect drawing.
    void AddMatrix4x4ForIndirect(const Matrix4x4& matrix);

    /// The slots from the count up to the array's present length, at most 1020.
    std::span<Matrix4x4> FreeSlots()
    {
        if (m_Shared)
        {
            Unshare();
        }
        return {m_Data + m_InstanceCount, static_cast<size_t>(std::max(m_Capacity - m_InstanceCount, 0))};
    }

    /// The array for a recorded draw to keep by reference. While a recorded draw holds it, the next write copies it
    /// first, so what was recorded never changes; once the draws are cleared the array is written in place again.
    std::shared_ptr<const std::vector<Matrix4x4>> Share()
    {
        m_Shared = true;
        m_Capacity = 0; // Sends the next write through `Unshare`.
        return m_Matrix4x4Array;
    }

    /// Only the first `instanceCount` entries count.
    const std::vector<Matrix4x4>& matrix4x4Array() const { return *m_Matrix4x4Array; }
    int instanceCount() const { return m_InstanceCount; }
    void setInstanceCount(int value) { m_InstanceCount = value; }

private:
    void Grow(int length);
    /// Copies the array when a recorded draw still holds it, and opens the one-store path again.
    void Unshare();

    static inline Matrix4x4 s_SharedMat; ///< Scratch space for the matrix of a compact instance.

    std::shared_ptr<std::vector<Matrix4x4>> m_Matrix4x4Array;
    /// The array that a recorded draw held when the buffer last had to move on; once let go it takes the next move, so
    /// a camera that keeps the last frame's draws costs no allocation per rebuild.
    std::shared_ptr<std::vector<Matrix4x4>> m_SpareArray;
    bool m_Shared = false;       ///< Handed to a recorded draw since the last write.
    Matrix4x4* m_Data = nullptr; ///< The array's storage.
    int m_Capacity = 0;          ///< Where the one-store path ends: the array's length, at most 1020.
    int m_InstanceCount = 0;
};

/// A draw list of one mesh and material: a command buffer that a camera replays and a chain of matrix buffers of at
/// most 1020 each. Lists are pooled across grass components; a recycled list keeps its command buffer and buffers and
/// counts as dead until it is handed out again.
class InstancingCommandBuffer : public virtual Object
{
public:
    /// A list from the pool, or a new one, initialised with these.
    static Ref<InstancingCommandBuffer> Get(const Ref<Mesh>& mesh, const Ref<Material>& material, int commandOrder,
                                            std::string_view name);
    /// One empty block that every immediate and non-instanced draw shares.
    static const Ref<MaterialPropertyBlock>& emptyMaterialPropertyBlock();
    /// The lists waiting in the pool.
    static int pooledCount();

    /// When on, recording checks the mesh and material first.
    static bool safeMode();
    static void setSafeMode(bool value);

    InstancingCommandBuffer();

    void Initialize(const Ref<Mesh>& mesh, const Ref<Material>& material, int commandOrder, std::string_view name);
    /// Clears it, drops the mesh and material, marks it dead and puts it in the pool.
    void Recycle();
    /// Empties the command buffer and every matrix buffer; the buffers stay.
    void Clear();

    /// Appends to the buffer being filled, moving on to the next one, or a new one, when it is full.
    void AddMatrix4x4(const Matrix4x4& matrix)
    {
        if (!m_Filling->AddMatrix4x4(matrix))
        {
            AddToNextBuffer(matrix);
        }
    }
    void AddVegetationTransfrom(const VegetationTransfrom& transform);

    /// For appending many at once: the free slots of the buffer being filled, up to its array's present length. Fill
    /// some from the front, count them with `FillSlots` before anything else touches the list, and append the next
    /// with `AddMatrix4x4`, which grows or chains.
    std::span<Matrix4x4> FreeSlots() { return m_Filling->FreeSlots(); }
    void FillSlots(int count) { m_Filling->setInstanceCount(m_Filling->instanceCount() + count); }

    /// In safe mode: fails, logging once, for a dead list, and fails and dies for a missing mesh or material.
    bool SafeCheck();
    /// One instanced draw per filled buffer into the command buffer.
    void CommandBufferDrawMeshInstanced();
    /// One draw per matrix into the command buffer.
    void CommandBufferDrawMesh();
    /// One instanced draw per filled buffer for this frame's cameras.
    void GraphicsDrawMeshInstanced();
    /// One draw per matrix for this frame's cameras.
    void GraphicsDrawMesh();

    bool isDead() const { return m_Dead; }
    /// The matrices of every buffer.
    int instanceCount() const;

    int commandOrder = 0; ///< The level of detail; the lists are sorted by it.
    Ref<CommandBuffer> commandBuffer = New<CommandBuffer>();
    CameraEvent cameraEvent = CameraEvent::AfterForwardOpaque;
    Ref<Mesh> instanceMesh;
    Ref<Material> instanceMaterial;
    std::vector<Ref<InstancingBuffer>> instancingBufferList;
    int instancingBufferIndex = 0;
    int commandBufferDrawMeshInstancedCount = 0; ///< Draws recorded last.
    int graphicsDrawMeshInstancedCount = 0;      ///< Immediate draws issued last.

private:
    void AddToNextBuffer(const Matrix4x4& matrix);
    /// Calls the draw with each buffer in order, up to the first that holds no matrix.
    template <class Draw>
    void ForEachFilledBuffer(Draw draw) const;

    /// The buffer at `instancingBufferIndex`, which the list keeps alive.
    InstancingBuffer* m_Filling = nullptr;
    bool m_Dead = false;
    bool m_DeadErrorLogOnce = true;
};

} // namespace Terrain::VegetationSystem
