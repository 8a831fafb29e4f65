/*
 * Records draws, blits and pixel reads in two shared command buffers: one that the frame's cameras
 * execute, and one for work done outside any camera. The immediate calls also share an active
 * target, which later mesh draws and pixel reads copy into their records, so a target must be set
 * before the calls meant for it.
 */
#include "Engine/Rendering/Graphics.h"

#include "Base/Objects/Lifetime.h"

namespace Engine
{

namespace
{

// The target stands beside the buffers rather than in them, so emptying a buffer does not reset
// it.
struct FrameCommands
{
    Ref<CommandBuffer> buffer = New<CommandBuffer>("Graphics");
    Ref<CommandBuffer> immediate = New<CommandBuffer>("Graphics immediate");
    Ref<RenderTexture> activeTarget;
};

} // namespace

CommandBuffer& Graphics::buffer()
{
    return *Immortal<FrameCommands>().buffer;
}

void Graphics::DrawMesh(const Ref<Mesh>& mesh, const Matrix4x4& matrix, const Ref<Material>& material, int pass)
{
    buffer().DrawMesh(mesh, matrix, material, pass);
}

void Graphics::DrawMeshInstanced(const Ref<Mesh>& mesh, const Ref<Material>& material, int pass,
                                 std::span<const Matrix4x4> matrices)
{
    buffer().DrawMeshInstanced(mesh, material, pass, matrices);
}

void Graphics::DrawMesh(const Ref<Mesh>& mesh, const Matrix4x4& matrix, const Ref<Material>& material, int layer,
                        int subMeshIndex, const Ref<MaterialPropertyBlock>& properties, bool castShadows,
                        bool receiveShadows)
{
    buffer().DrawMesh(mesh, matrix, material, subMeshIndex, 0, properties);
    // The buffer's own method takes no layer or shadow switches, so they are written into the
    // record it has just appended. The reference holds only until another command is recorded,
    // since the vector may then move its elements.
    RenderCommand& command = buffer().m_Commands.back();
    command.layer = layer;
    command.castShadows = castShadows;
    command.receiveShadows = receiveShadows;
}

void Graphics::DrawMeshInstanced(const Ref<Mesh>& mesh, int subMeshIndex, const Ref<Material>& material,
                                 std::span<const Matrix4x4> matrices, const Ref<MaterialPropertyBlock>& properties,
                                 bool castShadows, bool receiveShadows, int layer)
{
    // This overload takes neither a sub-mesh nor a block, so both are filled in on the new record.
    buffer().DrawMeshInstanced(mesh, material, -1, matrices);
    RenderCommand& command = buffer().m_Commands.back();
    command.submesh = subMeshIndex;
    command.properties = properties;
    command.layer = layer;
    command.castShadows = castShadows;
    command.receiveShadows = receiveShadows;
}

void Graphics::DrawProcedural(const Matrix4x4& matrix, const Ref<Material>& material, int pass, int vertexCount)
{
    buffer().DrawProcedural(matrix, material, pass, vertexCount);
}

void Graphics::Blit(const Ref<Texture>& source, const Ref<Texture>& destination, const Ref<Material>& material,
                    int pass)
{
    // The filter argument keeps its default, so these blits are recorded as bilinear.
    buffer().Blit(source, destination, material, pass);
}

const CommandBuffer& Graphics::frameCommands()
{
    return buffer();
}

CommandBuffer& Graphics::immediateBuffer()
{
    return *Immortal<FrameCommands>().immediate;
}

const Ref<RenderTexture>& Graphics::activeRenderTarget()
{
    return Immortal<FrameCommands>().activeTarget;
}

void Graphics::SetRenderTarget(const Ref<RenderTexture>& target)
{
    // Kept twice: here for the draws and reads that follow, and as a command so that the list
    // shows the change in its place.
    Immortal<FrameCommands>().activeTarget = target;
    immediateBuffer().SetRenderTarget(target);
}

void Graphics::DrawMeshNow(const Ref<Mesh>& mesh, const Matrix4x4& matrix, const Ref<Material>& material, int pass)
{
    RenderCommand& command = immediateBuffer().Add(RenderCommandKind::DrawMesh);
    command.mesh = mesh;
    command.matrix = matrix;
    command.material = material;
    command.pass = pass;
    // Copied at the time of the call, so a later change of target leaves this draw's record as it
    // was.
    command.destination = activeRenderTarget();
}

void Graphics::BlitNow(const Ref<Texture>& source, const Ref<RenderTexture>& destination, const Ref<Material>& material,
                       int pass)
{
    immediateBuffer().Blit(source, destination, material, pass);
    // No separate target command is recorded for this change; in the list, only the blit's own
    // destination shows it.
    Immortal<FrameCommands>().activeTarget = destination;
}

void Graphics::RecordReadPixels(Texture2D& texture, Rect source, int destX, int destY)
{
    RenderCommand& command = immediateBuffer().Add(RenderCommandKind::ReadPixels);
    command.source = activeRenderTarget();
    command.destination = Ref<Texture>(&texture);
    command.rect = Vector4(source.x, source.y, source.width, source.height);
    // The record has no fields of its own for the position written to: a read to (8, 16) stores 8
    // in the pass and 16 in the count.
    command.pass = destX;
    command.count = destY;
}

const CommandBuffer& Graphics::immediateCommands()
{
    return immediateBuffer();
}

} // namespace Engine
