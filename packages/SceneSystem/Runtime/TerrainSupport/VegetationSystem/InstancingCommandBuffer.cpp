/*
 * Collects instance matrices for one mesh and material and turns them into draws, either recorded
 * in a command buffer or issued at once. Matrices go into the buffer being filled, and at 1020 the
 * list moves along its chain, so 2500 matrices end up as 1020, 1020 and 460. Recording hands over
 * a buffer's array by reference, which sends the buffer's next write through `Unshare`. Lists come
 * from a shared pool through `Get` and go back with `Recycle`; without a `Clear` in between, new
 * matrices follow the old ones.
 */
#include "SceneSystem/Runtime/TerrainSupport/VegetationSystem/InstancingCommandBuffer.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Text/Format.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Rendering/Graphics.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainGlobals.h"

#include <algorithm>
#include <span>
#include <utility>

namespace Terrain::VegetationSystem
{

namespace
{

/// Every pass of the material.
constexpr int k_AllPasses = -1;

// State common to all lists; the references in `free` keep the waiting lists alive.
struct Pool
{
    std::vector<Ref<InstancingCommandBuffer>> free;
    Ref<MaterialPropertyBlock> emptyBlock;
    bool safeMode = false;
};

Pool& pool()
{
    return Immortal<Pool, InstancingCommandBuffer>();
}

// A view into the buffer's live storage, cut to the count because the array is often longer: 300
// matrices sit in an array of 510. An append may move or replace that storage, so the view is for
// immediate use.
std::span<const Matrix4x4> Filled(const InstancingBuffer& buffer)
{
    return std::span(buffer.matrix4x4Array()).first(static_cast<size_t>(buffer.instanceCount()));
}

} // namespace

// The array starts with 255 default matrices and a count of 0, so the first 255 appends need no
// growth.
InstancingBuffer::InstancingBuffer() : m_Matrix4x4Array(std::make_shared<std::vector<Matrix4x4>>(baseInstanceCount))
{
    m_Data = m_Matrix4x4Array->data();
    m_Capacity = baseInstanceCount;
}

// Runs before the first write after `Share`. A use count of 1 means that no draw holds the array
// any more, and it is then written in place.
void InstancingBuffer::Unshare()
{
    if (m_Matrix4x4Array.use_count() > 1)
    {
        // A recorded draw still shows these matrices: it keeps them, and this buffer goes on in a copy of the ones
        // that count, in the spare array when nothing holds that any more.
        if (m_SpareArray && m_SpareArray.use_count() == 1)
        {
            std::vector<Matrix4x4>& spare = *m_SpareArray;
            // The spare may date from before a growth, 255 long against 510, and the copy needs
            // the current length.
            spare.resize(m_Matrix4x4Array->size()); // Within its capacity once it has been as long.
            std::copy_n(m_Matrix4x4Array->begin(), m_InstanceCount, spare.begin());
            std::swap(m_Matrix4x4Array, m_SpareArray);
        }
        else
        {
            // Without a free spare a new array is allocated, and the one just replaced becomes the
            // spare for a later move.
            m_SpareArray = std::exchange(m_Matrix4x4Array, std::make_shared<std::vector<Matrix4x4>>(*m_Matrix4x4Array));
        }
    }
    m_Shared = false;
    m_Data = m_Matrix4x4Array->data();
    // `Share` set this to 0; the real length reopens the one-store path.
    m_Capacity = std::min(static_cast<int>(m_Matrix4x4Array->size()), maxInstanceCount);
}

bool InstancingBuffer::AddVegetationTransfrom(const VegetationTransfrom& transform)
{
    // Tested up front because `AddMatrix4x4_Internal` has no cap: at a count of 1020, `Grow` would
    // make the array 1021 long.
    if (m_InstanceCount >= maxInstanceCount)
    {
        return false;
    }
    VegetationTransfrom turned = transform;
    turned.rotationX = 0;
    turned.rotationZ = 0;
    s_SharedMat = GrassTrunkData::ToMatrix4X4(turned);
    AddMatrix4x4_Internal(s_SharedMat);
    return true;
}

void InstancingBuffer::AddMatrix4x4ForIndirect(const Matrix4x4& matrix)
{
    if (m_Shared)
    {
        Unshare();
    }
    // Growth goes on past the cap, from 1020 to 2040 and beyond, while `m_Capacity` stops at 1020,
    // so `AddMatrix4x4` refuses from there on.
    if (m_InstanceCount >= static_cast<int>(m_Matrix4x4Array->size()))
    {
        Grow(std::max(2 * m_InstanceCount, 1));
    }
    m_Data[m_InstanceCount] = matrix;
    ++m_InstanceCount;
}

// Callers unshare first, since a resize in place would alter what a recorded draw holds. The
// length is at least one past the count, so the append that follows has its slot, and `m_Data` is
// read again because resizing can move the storage.
void InstancingBuffer::Grow(int length)
{
    m_Matrix4x4Array->resize(static_cast<size_t>(std::max(length, m_InstanceCount + 1)));
    m_Data = m_Matrix4x4Array->data();
    m_Capacity = std::min(static_cast<int>(m_Matrix4x4Array->size()), maxInstanceCount);
}

// Takes the list recycled last. `Recycle` has already emptied it, so `Initialize` need not clear;
// `cameraEvent` and the draw counters keep their earlier values.
Ref<InstancingCommandBuffer> InstancingCommandBuffer::Get(const Ref<Mesh>& mesh, const Ref<Material>& material,
                                                          int commandOrder, std::string_view name)
{
    std::vector<Ref<InstancingCommandBuffer>>& free = pool().free;
    if (free.empty())
    {
        const Ref list = New<InstancingCommandBuffer>();
        list->Initialize(mesh, material, commandOrder, name);
        return list;
    }
    const Ref<InstancingCommandBuffer> list = std::move(free.back());
    free.pop_back();
    list->Initialize(mesh, material, commandOrder, name);
    return list;
}

// Made on first use. A property set on this block would reach every draw that passes it, so it has
// to stay empty.
const Ref<MaterialPropertyBlock>& InstancingCommandBuffer::emptyMaterialPropertyBlock()
{
    Ref<MaterialPropertyBlock>& block = pool().emptyBlock;
    if (!block)
    {
        block = New<MaterialPropertyBlock>();
    }
    return block;
}

int InstancingCommandBuffer::pooledCount()
{
    return static_cast<int>(pool().free.size());
}

bool InstancingCommandBuffer::safeMode()
{
    return pool().safeMode;
}

void InstancingCommandBuffer::setSafeMode(bool value)
{
    pool().safeMode = value;
}

// The chain has a first buffer from the start, which `Clear` and index 0 rely on.
InstancingCommandBuffer::InstancingCommandBuffer()
{
    instancingBufferList.push_back(New<InstancingBuffer>());
    m_Filling = instancingBufferList[0].Get();
}

// Revives a dead list and rearms its one-time error message, but leaves matrices and recorded
// draws alone.
void InstancingCommandBuffer::Initialize(const Ref<Mesh>& mesh, const Ref<Material>& material, int order,
                                         std::string_view name)
{
    instanceMesh = mesh;
    instanceMaterial = material;
    commandOrder = order;
    commandBuffer->name = std::string(name);
    m_Dead = false;
    m_DeadErrorLogOnce = true;
}

// Call it once per `Get`: a list pooled twice would be handed to two owners.
void InstancingCommandBuffer::Recycle()
{
    Clear();
    instanceMesh = nullptr;
    instanceMaterial = nullptr;
    m_Dead = true;
    pool().free.push_back(Ref(this));
}

void InstancingCommandBuffer::Clear()
{
    commandBuffer->Clear();
    instancingBufferIndex = 0;
    for (const Ref<InstancingBuffer>& buffer : instancingBufferList)
    {
        buffer->setInstanceCount(0);
    }
    // Goes back together with the index, or appends would continue in a later buffer and the draws
    // would stop at the empty first one.
    m_Filling = instancingBufferList[0].Get();
}

void InstancingCommandBuffer::AddToNextBuffer(const Matrix4x4& matrix)
{
    ++instancingBufferIndex;
    // A buffer left from an earlier, longer fill is reused before a new one is made.
    if (instancingBufferIndex >= static_cast<int>(instancingBufferList.size()))
    {
        instancingBufferList.push_back(New<InstancingBuffer>());
    }
    m_Filling = instancingBufferList[static_cast<size_t>(instancingBufferIndex)].Get();
    // A buffer further on is only full when the index was moved back without a clear; the matrix is then dropped.
    m_Filling->AddMatrix4x4(matrix);
}

void InstancingCommandBuffer::AddVegetationTransfrom(const VegetationTransfrom& transform)
{
    // A full buffer refuses without writing, so the same transform can go to the next one.
    if (m_Filling->AddVegetationTransfrom(transform))
    {
        return;
    }
    ++instancingBufferIndex;
    if (instancingBufferIndex >= static_cast<int>(instancingBufferList.size()))
    {
        instancingBufferList.push_back(New<InstancingBuffer>());
    }
    m_Filling = instancingBufferList[static_cast<size_t>(instancingBufferIndex)].Get();
    m_Filling->AddVegetationTransfrom(transform);
}

// Sums the whole chain, while the draws stop at the first empty buffer; the two agree as long as
// buffers are filled in order.
int InstancingCommandBuffer::instanceCount() const
{
    int count = 0;
    for (const Ref<InstancingBuffer>& buffer : instancingBufferList)
    {
        count += buffer->instanceCount();
    }
    return count;
}

bool InstancingCommandBuffer::SafeCheck()
{
    // With safe mode off even a dead list passes.
    if (!safeMode())
    {
        return true;
    }
    if (m_Dead)
    {
        if (m_DeadErrorLogOnce)
        {
            m_DeadErrorLogOnce = false;
            EngineLog::Error("InstancingCommandBuffer is Dead");
        }
        return false;
    }
    if (!instanceMesh || !instanceMaterial)
    {
        EngineLog::Error(Format("InstancingCommandBuffer missing asset {0} {1}", instanceMesh, instanceMaterial));
        // The next check then logs the dead message once, and later ones fail silently until
        // `Initialize`.
        m_Dead = true;
        return false;
    }
    return true;
}

template <class Draw>
void InstancingCommandBuffer::ForEachFilledBuffer(Draw draw) const
{
    for (const Ref<InstancingBuffer>& buffer : instancingBufferList)
    {
        if (buffer->instanceCount() == 0)
        {
            break;
        }
        draw(*buffer);
    }
}

void InstancingCommandBuffer::CommandBufferDrawMeshInstanced()
{
    // Reset before the check, so a refused recording reports 0 draws.
    commandBufferDrawMeshInstancedCount = 0;
    if (!SafeCheck())
    {
        return;
    }
    // The command keeps the buffer's array rather than a copy; the buffer copies it before writing while it is held.
    for (const Ref<InstancingBuffer>& buffer : instancingBufferList)
    {
        if (buffer->instanceCount() == 0)
        {
            break;
        }
        commandBuffer->DrawMeshInstanced(instanceMesh, instanceMaterial, k_AllPasses, buffer->Share(),
                                         buffer->instanceCount());
        ++commandBufferDrawMeshInstancedCount;
    }
}

void InstancingCommandBuffer::CommandBufferDrawMesh()
{
    // Matrices are passed one by one, so no array is shared and
    // `commandBufferDrawMeshInstancedCount` stays as it was.
    ForEachFilledBuffer([&](const InstancingBuffer& buffer) {
        for (const Matrix4x4& matrix : Filled(buffer))
        {
            commandBuffer->DrawMesh(instanceMesh, matrix, instanceMaterial, 0, 0, emptyMaterialPropertyBlock());
        }
    });
}

void InstancingCommandBuffer::GraphicsDrawMeshInstanced()
{
    graphicsDrawMeshInstancedCount = 0;
    const int layer = Palomir::SceneSystem::TerrainGlobals::vegetationLayer;
    // Hands over a span and does not call `Share`, so later appends keep the one-store path.
    ForEachFilledBuffer([&](const InstancingBuffer& buffer) {
        Graphics::DrawMeshInstanced(instanceMesh, 0, instanceMaterial, Filled(buffer), emptyMaterialPropertyBlock(),
                                    false, false, layer);
        ++graphicsDrawMeshInstancedCount;
    });
}

void InstancingCommandBuffer::GraphicsDrawMesh()
{
    const int layer = Palomir::SceneSystem::TerrainGlobals::vegetationLayer;
    // One full buffer costs 1020 calls here, and neither draw counter changes.
    ForEachFilledBuffer([&](const InstancingBuffer& buffer) {
        for (const Matrix4x4& matrix : Filled(buffer))
        {
            Graphics::DrawMesh(instanceMesh, matrix, instanceMaterial, layer, 0, emptyMaterialPropertyBlock(), false,
                               false);
        }
    });
}

} // namespace Terrain::VegetationSystem
