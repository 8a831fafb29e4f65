#include "Engine/Rendering/Graphics.h"

#include "Base/Objects/Lifetime.h"

namespace Engine
{

namespace
{

struct FrameCommands
{
    Ref<CommandBuffer> buffer = New<CommandBuffer>("Graphics");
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

void Graphics::DrawProcedural(const Matrix4x4& matrix, const Ref<Material>& material, int pass, int vertexCount)
{
    buffer().DrawProcedural(matrix, material, pass, vertexCount);
}

void Graphics::Blit(const Ref<Texture>& source, const Ref<Texture>& destination, const Ref<Material>& material,
                    int pass)
{
    buffer().Blit(source, destination, material, pass);
}

const CommandBuffer& Graphics::frameCommands()
{
    return buffer();
}

} // namespace Engine
