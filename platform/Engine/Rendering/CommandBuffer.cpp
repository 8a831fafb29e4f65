/*
 * Records rendering work as a list of `RenderCommand` entries; recording draws nothing and changes
 * no shader state. Each recording method appends an entry through `Add` and fills the fields its
 * kind uses, and some fields carry a different meaning from kind to kind. `ApplyGlobals` later
 * walks the list and carries out only the global property and keyword commands, which
 * `Camera::ExecuteCommandBuffer` does before copying the list. Storage is recycled at two levels:
 * `Clear` keeps matrix arrays for later instanced draws, and the pool keeps whole buffers.
 */
#include "Engine/Rendering/CommandBuffer.h"

#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT_ENUM(RenderCommandKind, ClearRenderTarget, SetRenderTarget, DrawMesh, DrawMeshInstanced, DrawProcedural,
                 DrawShadows, DrawRenderers, Blit, ReadPixels, SetGlobalFloat, SetGlobalVector, SetGlobalMatrix,
                 SetGlobalMatrixArray, SetGlobalTexture, EnableShaderKeyword, DisableShaderKeyword,
                 SetViewProjectionMatrices, BeginSample, EndSample);

// Fields that the caller leaves alone keep the defaults of `RenderCommand`. Fill in the returned
// reference before adding another command, and do not keep it.
RenderCommand& CommandBuffer::Add(RenderCommandKind kind)
{
    RenderCommand& command = m_Commands.emplace_back();
    command.kind = kind;
    return command;
}

void CommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, Color backgroundColor, float depth)
{
    RenderCommand& command = Add(RenderCommandKind::ClearRenderTarget);
    command.clearDepth = clearDepth;
    command.clearColor = clearColor;
    // The colour travels in `vector` and the depth in `value`; both are stored even when their
    // clear flag is false.
    command.vector = Vector4(backgroundColor);
    command.value = depth;
}

void CommandBuffer::SetRenderTarget(const Ref<Texture>& target, int mipLevel)
{
    RenderCommand& command = Add(RenderCommandKind::SetRenderTarget);
    command.destination = target;
    // For this kind, `pass` holds the mip level.
    command.pass = mipLevel;
}

void CommandBuffer::DrawMesh(const Ref<Mesh>& mesh, const Matrix4x4& matrix, const Ref<Material>& material, int pass)
{
    RenderCommand& command = Add(RenderCommandKind::DrawMesh);
    command.mesh = mesh;
    command.matrix = matrix;
    command.material = material;
    command.pass = pass;
}

// Copies the matrices, so the caller may reuse or change its array as soon as this returns.
void CommandBuffer::DrawMeshInstanced(const Ref<Mesh>& mesh, const Ref<Material>& material, int pass,
                                      std::span<const Matrix4x4> matrices)
{
    RenderCommand& command = Add(RenderCommandKind::DrawMeshInstanced);
    command.mesh = mesh;
    command.material = material;
    command.pass = pass;
    // Starting from an array set aside by `Clear` lets `assign` reuse its capacity, which avoids
    // an allocation when it is large enough.
    if (!m_SpareMatrices.empty())
    {
        command.matrices = std::move(m_SpareMatrices.back());
        m_SpareMatrices.pop_back();
    }
    command.matrices.assign(matrices.begin(), matrices.end());
    command.count = static_cast<int>(matrices.size());
}

// Shares the array instead of copying it, which suits large sets. The command reads whatever the
// array holds at execution, so its owner should leave it unchanged until then. `count` may be
// lower than the array's size, such as 40 of 100.
void CommandBuffer::DrawMeshInstanced(const Ref<Mesh>& mesh, const Ref<Material>& material, int pass,
                                      std::shared_ptr<const std::vector<Matrix4x4>> matrices, int count)
{
    // Checked before `Add`, so a failed call leaves no half-filled command behind. A count of 0 or
    // exactly the array's size passes; a null array is refused even with a count of 0.
    if (!matrices || count < 0 || static_cast<size_t>(count) > matrices->size())
    {
        throw ArgumentError("CommandBuffer.DrawMeshInstanced: the count exceeds the shared matrices");
    }
    RenderCommand& command = Add(RenderCommandKind::DrawMeshInstanced);
    command.mesh = mesh;
    command.material = material;
    command.pass = pass;
    command.sharedMatrices = std::move(matrices);
    command.count = count;
}

void CommandBuffer::DrawMeshInstanced(const Ref<Mesh>& mesh, int submeshIndex, const Ref<Material>& material, int pass,
                                      std::span<const Matrix4x4> matrices, const Ref<MaterialPropertyBlock>& properties)
{
    DrawMeshInstanced(mesh, material, pass, matrices);
    // `back` is the command that the call above has just added, so nothing may be recorded between
    // the two.
    RenderCommand& command = m_Commands.back();
    command.submesh = submeshIndex;
    command.properties = properties;
}

// The submesh comes before the pass in this overload, while the shorter one takes only the pass as
// its integer; swapped arguments would still compile.
void CommandBuffer::DrawMesh(const Ref<Mesh>& mesh, const Matrix4x4& matrix, const Ref<Material>& material,
                             int subMeshIndex, int pass, const Ref<MaterialPropertyBlock>& properties)
{
    DrawMesh(mesh, matrix, material, pass);
    m_Commands.back().submesh = subMeshIndex;
    m_Commands.back().properties = properties;
}

// Empties the list but holds on to the matrix arrays that commands own. Arrays given as
// `sharedMatrices` are not collected; only this buffer's share in them is dropped.
void CommandBuffer::Clear()
{
    // In reverse, so that the same draws recorded again take back the arrays they had.
    for (auto command = m_Commands.rbegin(); command != m_Commands.rend(); ++command)
    {
        // Commands without an array of their own are passed over, so each spare entry brings some
        // capacity. Example: draws of 1000 and then 10 matrices are put aside as 10, 1000; the
        // next recording takes from the back and gets the 1000 array first again.
        if (command->matrices.capacity() > 0)
        {
            command->matrices.clear();
            m_SpareMatrices.push_back(std::move(command->matrices));
        }
    }
    m_Commands.clear();
}

void CommandBuffer::DrawProcedural(const Matrix4x4& matrix, const Ref<Material>& material, int pass, int vertexCount)
{
    RenderCommand& command = Add(RenderCommandKind::DrawProcedural);
    command.matrix = matrix;
    command.material = material;
    command.pass = pass;
    // `count` holds vertices here, where instanced draws keep their number of matrices in it.
    command.count = vertexCount;
}

void CommandBuffer::DrawShadows(const Matrix4x4& view, const Matrix4x4& projection, unsigned renderingLayerMask)
{
    RenderCommand& command = Add(RenderCommandKind::DrawShadows);
    // The mask is stored as an int with its bits unchanged, so a reader casts it back to unsigned.
    command.id = static_cast<int>(renderingLayerMask);
    command.matrix = view;
    command.projection = projection;
}

// Borrows general fields: `pass` holds the lower bound, `count` the upper bound and `id` the layer
// mask. Code that reads these fields must look at `kind` first.
void CommandBuffer::DrawRenderers(int lower, int upper, int layerMask)
{
    RenderCommand& command = Add(RenderCommandKind::DrawRenderers);
    command.pass = lower;
    command.count = upper;
    command.id = layerMask;
}

void CommandBuffer::Blit(const Ref<Texture>& source, const Ref<Texture>& destination, const Ref<Material>& material,
                         int pass, bool bilinear)
{
    RenderCommand& command = Add(RenderCommandKind::Blit);
    command.source = source;
    command.destination = destination;
    command.material = material;
    command.pass = pass;
    // A blit has no depth to clear, so this flag carries the choice of bilinear filtering.
    command.clearDepth = bilinear;
}

// As with the other global setters, the shader globals keep their old value until `ApplyGlobals`
// runs.
void CommandBuffer::SetGlobalFloat(int id, float value)
{
    RenderCommand& command = Add(RenderCommandKind::SetGlobalFloat);
    command.id = id;
    command.value = value;
}

void CommandBuffer::SetGlobalVector(int id, Vector4 value)
{
    RenderCommand& command = Add(RenderCommandKind::SetGlobalVector);
    command.id = id;
    command.vector = value;
}

void CommandBuffer::SetGlobalMatrix(int id, const Matrix4x4& value)
{
    RenderCommand& command = Add(RenderCommandKind::SetGlobalMatrix);
    command.id = id;
    command.matrix = value;
}

void CommandBuffer::SetGlobalMatrixArray(int id, std::span<const Matrix4x4> values)
{
    RenderCommand& command = Add(RenderCommandKind::SetGlobalMatrixArray);
    command.id = id;
    // The values are copied, so the span only has to stay valid during this call.
    command.matrices.assign(values.begin(), values.end());
}

void CommandBuffer::SetGlobalTexture(int id, const Ref<Texture>& value)
{
    RenderCommand& command = Add(RenderCommandKind::SetGlobalTexture);
    command.id = id;
    command.source = value;
}

void CommandBuffer::EnableShaderKeyword(std::string keyword)
{
    Add(RenderCommandKind::EnableShaderKeyword).text = std::move(keyword);
}

void CommandBuffer::DisableShaderKeyword(std::string keyword)
{
    Add(RenderCommandKind::DisableShaderKeyword).text = std::move(keyword);
}

// The choice is made at recording time: a later change to the caller's flag does not alter the
// recorded command.
void CommandBuffer::SetKeyword(std::string keyword, bool enabled)
{
    if (enabled)
    {
        EnableShaderKeyword(std::move(keyword));
    }
    else
    {
        DisableShaderKeyword(std::move(keyword));
    }
}

// Stays in the list for whoever reads the commands; `ApplyGlobals` does not act on it.
void CommandBuffer::SetViewProjectionMatrices(const Matrix4x4& view, const Matrix4x4& projection)
{
    RenderCommand& command = Add(RenderCommandKind::SetViewProjectionMatrices);
    command.matrix = view;
    command.projection = projection;
}

void CommandBuffer::BeginSample(std::string sampleName)
{
    Add(RenderCommandKind::BeginSample).text = std::move(sampleName);
}

void CommandBuffer::EndSample(std::string sampleName)
{
    Add(RenderCommandKind::EndSample).text = std::move(sampleName);
}

// Works in recording order, so the last write to an id wins: 1 and then 2 for the same id leaves
// 2. Draws in between are passed over, so globals end at their final values whatever was recorded
// around them. The buffer itself is unchanged and can be applied again on every turn.
void CommandBuffer::ApplyGlobals() const
{
    ShaderProperties& globals = Shader::globals();
    for (const RenderCommand& command : m_Commands)
    {
        switch (command.kind)
        {
        case RenderCommandKind::SetGlobalFloat:
            globals.SetFloat(command.id, command.value);
            break;
        case RenderCommandKind::SetGlobalVector:
            globals.SetVector(command.id, command.vector);
            break;
        case RenderCommandKind::SetGlobalMatrix:
            globals.SetMatrix(command.id, command.matrix);
            break;
        case RenderCommandKind::SetGlobalMatrixArray:
            Shader::SetGlobalMatrixArray(command.id, command.matrices);
            break;
        case RenderCommandKind::SetGlobalTexture:
            globals.SetTexture(command.id, command.source);
            break;
        case RenderCommandKind::EnableShaderKeyword:
            Shader::EnableKeyword(command.text);
            break;
        case RenderCommandKind::DisableShaderKeyword:
            Shader::DisableKeyword(command.text);
            break;
        // Draws, targets, blits, samples and view matrices have no global state to set here.
        default:
            break;
        }
    }
}

namespace
{

struct PooledBuffers
{
    std::vector<Ref<CommandBuffer>> spare;
};

} // namespace

// Hands out the most recently released buffer, or a new one when none is spare. A reused buffer
// needs only its new name, as `Release` has already emptied it.
Ref<CommandBuffer> CommandBufferPool::Get(std::string_view name)
{
    auto& spare = Immortal<PooledBuffers>().spare;
    if (spare.empty())
    {
        return New<CommandBuffer>(std::string(name));
    }
    Ref<CommandBuffer> buffer = std::move(spare.back());
    spare.pop_back();
    buffer->name = name;
    return buffer;
}

// Ignores an empty reference. The caller's own reference still points to the buffer, so it must
// stop using it here and release it only once: a buffer listed twice would be handed to two users.
void CommandBufferPool::Release(const Ref<CommandBuffer>& buffer)
{
    if (buffer)
    {
        // Clearing on release drops the references to meshes, materials and textures right away,
        // not when the buffer is next taken.
        buffer->Clear();
        Immortal<PooledBuffers>().spare.push_back(buffer);
    }
}

} // namespace Engine
